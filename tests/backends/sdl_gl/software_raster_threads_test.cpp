/*
 * Checks which thread count SoftwareRasterThreads::limit writes to LP_NUM_THREADS for a given core
 * count, and that a value already present is left alone. The variable belongs to the whole
 * process, so the fixture saves and clears it before the test body and puts it back afterwards.
 */
#include "backends/sdl_gl/software_raster_threads.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace sky {
namespace {

// Puts LP_NUM_THREADS back as it was, so the rest of the program's tests see the same driver.
class RasterThreadsEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("LP_NUM_THREADS")) saved_ = v;
    unsetenv("LP_NUM_THREADS");
  }
  void TearDown() override {
    if (saved_)
      setenv("LP_NUM_THREADS", saved_->c_str(), 1);
    else
      unsetenv("LP_NUM_THREADS");
  }
  std::optional<std::string> saved_;
};

TEST_F(RasterThreadsEnvironment, AFewThreadsUnlessThePlayerChoseANumber) {
  struct Case {
    unsigned cores;
    unsigned chosen;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{15, 3}, Case{0, 3}}) {
    // The previous pass left the variable set; without clearing it, limit would take that as the
    // player's choice and return nullopt.
    unsetenv("LP_NUM_THREADS");
    EXPECT_EQ(SoftwareRasterThreads::limit(c.cores), c.chosen) << c.cores << " cores";
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_EQ(std::string(std::getenv("LP_NUM_THREADS")), std::to_string(c.chosen));
  }
  setenv("LP_NUM_THREADS", "12", 1);
  EXPECT_EQ(SoftwareRasterThreads::limit(15), std::nullopt);
  EXPECT_EQ(std::string(std::getenv("LP_NUM_THREADS")), "12");
}

}  // namespace
}  // namespace sky
