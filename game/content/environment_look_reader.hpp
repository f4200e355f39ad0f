#pragma once
// Reads the "look" of an environment record (sky, sun, fog and water colours) from its JSON.
// Every field is optional and keeps the engine's default when absent; a field of the wrong shape
// or out of range is an error naming it.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/render_list.hpp"

namespace sky {

// False with `error` set ("WHERE: field \"look.fog_density\": ...") on a bad field.
bool read_environment_look(const nlohmann::json& look, const std::string& where, EnvironmentLook& out,
                           std::string& error);

}  // namespace sky
