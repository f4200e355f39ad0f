/*
 * Answers both review steps on the spot: each call returns an operation that is already finished,
 * so a caller never waits here. A successful request hands out a numbered token, and a launch
 * needs a non-empty one.
 */
#include "engine/platform/local_review_service.hpp"

#include "engine/core/log.hpp"

namespace sky {

std::shared_ptr<AsyncResult<ReviewInfo>> LocalReviewService::request_review_flow() {
  auto op = std::make_shared<AsyncResult<ReviewInfo>>();
  ++requests_;
  if (!request_error_.empty()) {
    op->finish(request_error_);
  } else {
    op->finish_with(ReviewInfo{"local-review-" + std::to_string(requests_)});
  }
  return op;
}

AsyncHandle LocalReviewService::launch_review_flow(const ReviewInfo& info) {
  auto op = std::make_shared<AsyncOperation>();
  // Checked before the forced error, so an empty token reports an invalid request even when a
  // launch error is set.
  if (info.token.empty()) {
    op->finish(kErrorInvalidRequest);
  } else if (!launch_error_.empty()) {
    op->finish(launch_error_);
  } else {
    ++launches_;
    Log::info("review prompt: no store to rate in on this platform, nothing shown");
    op->finish();
  }
  return op;
}

}  // namespace sky
