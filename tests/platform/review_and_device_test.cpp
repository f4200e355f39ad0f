#include <gtest/gtest.h>

#include "engine/platform/local_device_info.hpp"
#include "engine/platform/local_review_service.hpp"

namespace sky {
namespace {

TEST(LocalReviewService, ARequestedFlowLaunchesSuccessfully) {
  LocalReviewService review;
  auto request = review.request_review_flow();
  ASSERT_TRUE(request->done());
  ASSERT_FALSE(request->failed());
  ASSERT_TRUE(request->value().has_value());
  AsyncHandle launch = review.launch_review_flow(*request->value());
  ASSERT_TRUE(launch->done());
  EXPECT_FALSE(launch->failed());
  EXPECT_EQ(review.launches(), 1);
}

TEST(LocalReviewService, TestsCanMakeEitherStepFailWithAnErrorCode) {
  LocalReviewService review;
  review.set_request_error("-2");
  auto request = review.request_review_flow();
  ASSERT_TRUE(request->failed());
  EXPECT_EQ(request->error(), "-2");
  EXPECT_FALSE(request->value().has_value());

  review.set_request_error("");
  review.set_launch_error("-100");
  AsyncHandle launch = review.launch_review_flow(*review.request_review_flow()->value());
  EXPECT_EQ(launch->error(), "-100");
  // Only launches that succeed are counted, so the failed one leaves the count at zero.
  EXPECT_EQ(review.launches(), 0);

  // A launch with no requested flow behind it fails like the real service would.
  review.set_launch_error("");
  EXPECT_EQ(review.launch_review_flow(ReviewInfo{})->error(), LocalReviewService::kErrorInvalidRequest);
}

TEST(LocalDeviceInfo, ReportsThisMachinesMemoryAndAHeadlessScreenSize) {
  LocalDeviceInfo device;
  EXPECT_GT(device.system_memory_mb(), 64);
  EXPECT_EQ(device.screen_size(), (ScreenSize{1280, 720}));
  device.set_screen_size(1920, 1080);
  EXPECT_EQ(device.screen_size(), (ScreenSize{1920, 1080}));
  device.set_system_memory_mb(3072);
  EXPECT_EQ(device.system_memory_mb(), 3072);
}

TEST(LocalDeviceInfo, ReadsTheTotalFromAMeminfoText) {
  // The figure is in kB and the division by 1024 drops the remainder: 16314280 / 1024 is 15931.9,
  // which gives 15931.
  EXPECT_EQ(LocalDeviceInfo::parse_meminfo_total_mb("MemTotal:       16314280 kB\nMemFree: 1 kB\n"), 15931);
  EXPECT_EQ(LocalDeviceInfo::parse_meminfo_total_mb("MemFree: 1 kB\nMemTotal: 3145728 kB\n"), 3072);
  // The number needs its kB unit, and the label must match from its first letter, so XMemTotal is
  // not taken for MemTotal.
  for (const char* bad : {"", "MemTotal:", "MemTotal: lots kB", "MemTotal: 1024", "XMemTotal: 1024 kB"}) {
    EXPECT_FALSE(LocalDeviceInfo::parse_meminfo_total_mb(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace sky
