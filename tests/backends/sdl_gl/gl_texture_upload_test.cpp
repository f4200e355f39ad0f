#include "backends/sdl_gl/gl_texture_upload.hpp"

#include <gtest/gtest.h>

namespace sky {
namespace {

TEST(GlTextureUploadTest, EachLevelAveragesTwoByTwoRoundingDownTheSizeAsGlDoes) {
  // 3 x 2, one channel, becomes 1 x 1: the average of 10, 20, 30, 40.
  const std::vector<std::uint8_t> level0 = {10, 20, 50, 30, 40, 60};
  EXPECT_EQ(half_size_level(level0, 3, 2, 1), (std::vector<std::uint8_t>{25}));
  // A single row keeps its height of 1: the row counts twice.
  EXPECT_EQ(half_size_level({10, 20, 30, 40}, 4, 1, 1), (std::vector<std::uint8_t>{15, 35}));
  const std::vector<std::uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};  // 2 x 1: black, white
  EXPECT_EQ(half_size_level(rgba, 2, 1, 4), (std::vector<std::uint8_t>{128, 128, 128, 255}));
}

}  // namespace
}  // namespace sky
