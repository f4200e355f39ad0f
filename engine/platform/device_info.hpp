#pragma once
// Facts about the device the game runs on: its memory, for the graphics-quality report, and the
// screen size, which the window backend keeps current.
#include <cstdint>

namespace sky {

struct ScreenSize {
  int width = 1280;
  int height = 720;
  bool operator==(const ScreenSize&) const = default;
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual int64_t system_memory_mb() const = 0;
  virtual ScreenSize screen_size() const = 0;
};

}  // namespace sky
