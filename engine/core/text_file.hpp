#pragma once
// Reading a whole file as text: data files, scripts, shaders, settings.
#include <filesystem>
#include <optional>
#include <string>

namespace sky {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> read_text_file(const std::filesystem::path& file);

}  // namespace sky
