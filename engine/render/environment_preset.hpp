#pragma once
// The look of each environment: sky, sun, fog and water that suit its ground.
#include "engine/render/render_list.hpp"

namespace sky {

EnvironmentLook environment_preset(EnvironmentKind kind);

}  // namespace sky
