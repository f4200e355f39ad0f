#pragma once
// This machine's memory (read once, at construction) and the window's size; headless runs keep
// the 1280x720 reference size.
#include <optional>
#include <string_view>

#include "engine/platform/device_info.hpp"

namespace sky {

class LocalDeviceInfo final : public DeviceInfo {
 public:
  LocalDeviceInfo();

  int64_t system_memory_mb() const override { return memory_mb_; }
  ScreenSize screen_size() const override { return screen_; }

  // The window backend reports its size here; scenarios may also pin the memory size.
  void set_screen_size(int width, int height) { screen_ = ScreenSize{width, height}; }
  void set_system_memory_mb(int64_t mb) { memory_mb_ = mb; }

  // The physical memory in megabytes: sysconf first, /proc/meminfo as the fallback, 0 if neither.
  static int64_t detect_memory_mb();
  // "MemTotal:  16314280 kB" in a /proc/meminfo text, in megabytes.
  static std::optional<int64_t> parse_meminfo_total_mb(std::string_view meminfo);

 private:
  int64_t memory_mb_ = 0;
  ScreenSize screen_;
};

}  // namespace sky
