#pragma once
// Scenario lines about the frame description last handed to the renderer: what a player would
// see drawn, read headless (HUD items, meshes, the camera, the full-screen effect's keywords).
#include <string>
#include <vector>

namespace sky {

struct RenderList;

// `expect frame ...` (t holds the whole line, t[0] == "expect", t[1] == "frame").
bool expect_frame(const RenderList& frame, const std::vector<std::string>& t, std::string& error);
// One line: counts, camera, effect and keywords.
std::string describe_frame(const RenderList& frame);

}  // namespace sky
