/*
 * Gathers source text for tests that check the code itself. One function reads the files below a
 * folder into memory; the other walks a text once, character by character, keeping track of
 * whether it is in code, a comment or a literal, and overwrites what should not be searched with
 * spaces, so every position stays the same.
 */
#include "tests/support/source_files.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace sky::test {

std::vector<SourceFile> source_files(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path root(SKYREND_SOURCE_DIR);
  std::vector<SourceFile> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
  }
  // Directory iteration has no promised order; sorting makes results the same on every machine.
  std::sort(out.begin(), out.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return out;
}

std::string without_comments(const std::string& text) {
  std::string out = text;
  enum class In { Code, Line, Block, String, Char } in = In::Code;
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (in) {
      case In::Code:
        if (c == '/' && next == '/') in = In::Line, out[i] = ' ';
        else if (c == '/' && next == '*') in = In::Block, out[i] = ' ';
        else if (c == 'R' && next == '"' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(out[i - 1])) || out[i - 1] == '_'))) {
          // A raw string holds text, not code: its body is blanked whatever quotes it holds.
          const size_t open = out.find('(', i + 2);
          if (open == std::string::npos) return out;
          // The delimiter lies between the quote and the bracket: for R"x(a)x" the closing text is
          // )x", so a plain )" inside the body does not end it.
          const std::string close = ")" + out.substr(i + 2, open - i - 2) + "\"";
          const size_t end = out.find(close, open);
          if (end == std::string::npos) return out;
          for (size_t k = open + 1; k < end; ++k)
            if (out[k] != '\n') out[k] = ' ';
          // Lands on the closing quote; the loop's own step then moves past it, still in code.
          i = end + close.size() - 1;
        } else if (c == '"') in = In::String;
        else if (c == '\'') in = In::Char;
        break;
      case In::Line:
        if (c == '\n') in = In::Code;
        else out[i] = ' ';
        break;
      case In::Block:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          in = In::Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case In::String:
      case In::Char:
        // Skips the escaped character, so \" does not end a string.
        if (c == '\\') ++i;
        else if ((in == In::String && c == '"') || (in == In::Char && c == '\'')) in = In::Code;
        break;
    }
  }
  return out;
}

}  // namespace sky::test
