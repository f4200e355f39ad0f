/*
 * Reads a file's bytes through a string stream in binary mode, so line endings stay untouched.
 */
#include "engine/core/text_file.hpp"

#include <fstream>
#include <sstream>

namespace sky {

std::optional<std::string> read_text_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace sky
