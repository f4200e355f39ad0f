#pragma once
// The generated sounds. Every clip is synthesised at start-up, so a sound is named by id.
#include <cstdint>
#include <optional>
#include <string_view>

namespace sky {

enum class ClipId : std::uint16_t {
  None,
  EngineHum,      // jet turbine, loops
  Rotor,          // helicopter blades, loops
  Gun,            // one cannon shot
  Missile,        // launch and rocket motor
  Explosion,
  Click,          // UI button
  Coin,           // coins paid
  MusicLoop,      // background music, loops
  Warning,        // missile lock / low health beeps
  LevelComplete,  // short fanfare
  GameOver,       // falling tones
  SpinTick,       // the wheel passing a slice
  Count
};

inline constexpr int kClipCount = static_cast<int>(ClipId::Count);

std::string_view clip_name(ClipId id);
std::optional<ClipId> clip_from_name(std::string_view name);
// Whether the clip is made to loop seamlessly.
bool clip_loops(ClipId id);

}  // namespace sky
