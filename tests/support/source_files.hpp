#pragma once
// The project's own C++ sources, for tests that hold the code to its house rules.
#include <filesystem>
#include <string>
#include <vector>

namespace sky::test {

struct SourceFile {
  std::string path;  // relative to the project root, with '/' separators
  std::string text;
};

// Every .cpp and .hpp file under `folder` (relative to the project root), in path order.
std::vector<SourceFile> source_files(const std::string& folder);

// `text` with its comments and the bodies of its raw strings blanked out (line breaks kept, so
// line numbers still hold); other string and character literals are left as they are.
std::string without_comments(const std::string& text);

}  // namespace sky::test
