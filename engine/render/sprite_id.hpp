#pragma once
// The generated UI pictures. Each is a white shape on transparent ground (some with a second,
// darker tone for detail), tinted by the image's colour. None draws the plain rectangle.
#include <cstdint>
#include <optional>
#include <string_view>

namespace sky {

enum class SpriteId : std::uint16_t {
  None,
  Circle,       // filled disc
  Ring,         // circle outline
  SoftCircle,   // disc fading to the edge (glows, shadows)
  Coin,
  Diamond,
  Star,
  Lock,
  Heart,
  Gear,
  Pause,
  Play,
  Home,
  Restart,
  SoundOn,
  SoundOff,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  Crosshair,
  TargetBracket,
  MissileIcon,
  BulletIcon,
  HelicopterIcon,
  JetIcon,
  Trophy,
  Gift,
  Check,
  Cross,
  Count
};

inline constexpr int kSpriteCount = static_cast<int>(SpriteId::Count);

// Stable lower-case names for data files ("coin", "arrow_left", ...).
std::string_view sprite_name(SpriteId id);
std::optional<SpriteId> sprite_from_name(std::string_view name);

}  // namespace sky
