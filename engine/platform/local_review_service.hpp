#pragma once
// The review prompt on the desktop: there is no store to rate in, so a request and a launch
// succeed at once and the launch is only counted and logged. Tests make either step fail.
#include <string>

#include "engine/platform/review_service.hpp"

namespace sky {

class LocalReviewService final : public ReviewService {
 public:
  static constexpr const char* kErrorInvalidRequest = "invalid_request";  // launch without a requested flow

  std::shared_ptr<AsyncResult<ReviewInfo>> request_review_flow() override;
  AsyncHandle launch_review_flow(const ReviewInfo& info) override;

  // A non-empty code makes every following request (or launch) fail with it; empty restores success.
  void set_request_error(std::string code) { request_error_ = std::move(code); }
  void set_launch_error(std::string code) { launch_error_ = std::move(code); }

  int requests() const { return requests_; }
  int launches() const { return launches_; }  // successful launches only

 private:
  std::string request_error_;
  std::string launch_error_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace sky
