#include "backends/sdl_gl/mapped_file.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace sky {
namespace {

std::string contents(const MappedFile& f) { return f.empty() ? std::string() : std::string(reinterpret_cast<const char*>(f.data()), f.size()); }

// A file's bytes as they are on disk; nothing for what is not a readable, non-empty file; and the
// bytes follow a move (the fonts are kept in objects that are assigned anew on each load).
TEST(MappedFileTest, GivesTheFileBytesOrNothing) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "mapped_file_test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "empty", std::ios::binary).close();
  const std::string bytes("font\0tables\xff", 12);
  std::ofstream(dir / "some", std::ios::binary) << bytes;

  EXPECT_TRUE(MappedFile((dir / "missing").string()).empty());
  EXPECT_TRUE(MappedFile((dir / "empty").string()).empty());
  EXPECT_EQ(MappedFile((dir / "empty").string()).data(), nullptr);
  EXPECT_TRUE(MappedFile(dir.string()).empty()) << "a folder";

  MappedFile f((dir / "some").string());
  EXPECT_EQ(contents(f), bytes);
  MappedFile g = std::move(f);
  EXPECT_TRUE(f.empty());
  EXPECT_EQ(contents(g), bytes);
  g = MappedFile((dir / "missing").string());
  EXPECT_TRUE(g.empty());
}

}  // namespace
}  // namespace sky
