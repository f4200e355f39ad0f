/*
 * Works out the machine's physical memory in megabytes once, when the object is built. The
 * constructor asks sysconf first, then searches the text of /proc/meminfo, and settles for 0 with
 * a log message when neither gives a figure, so a 0 means unknown and not an error.
 */
#include "engine/platform/local_device_info.hpp"

#include <charconv>
#include <string>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

namespace sky {

LocalDeviceInfo::LocalDeviceInfo() : memory_mb_(detect_memory_mb()) {}

int64_t LocalDeviceInfo::detect_memory_mb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  // Widened before the multiplication, so the byte count does not overflow where long has 32 bits.
  if (pages > 0 && page_size > 0) return static_cast<int64_t>(pages) * page_size / (1024 * 1024);
  if (auto mb = parse_meminfo_total_mb(read_text_file("/proc/meminfo").value_or(""))) return *mb;
  Log::once("device-memory", "cannot tell this machine's memory size: reporting 0 MB");
  return 0;
}

std::optional<int64_t> LocalDeviceInfo::parse_meminfo_total_mb(std::string_view meminfo) {
  constexpr std::string_view kField = "MemTotal:";
  size_t at = meminfo.find(kField);
  if (at == std::string_view::npos || (at != 0 && meminfo[at - 1] != '\n')) return std::nullopt;
  std::string_view rest = meminfo.substr(at + kField.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  int64_t kb = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), kb);
  if (ec != std::errc() || kb <= 0) return std::nullopt;
  rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  // Another unit is refused rather than misread. With " kB" in place, 16314280 gives 15931,
  // rounded down.
  if (rest.substr(0, 3) != " kB") return std::nullopt;
  return kb / 1024;
}

}  // namespace sky
