#pragma once
// The store's in-app review service: ask for a review flow, then launch it. Whether a prompt is
// really shown is the service's decision; both steps finish later with success or an error code.
#include <memory>
#include <string>

#include "engine/core/async_operation.hpp"

namespace sky {

// What a successful request hands back; launching needs it.
struct ReviewInfo {
  std::string token;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<AsyncResult<ReviewInfo>> request_review_flow() = 0;
  virtual AsyncHandle launch_review_flow(const ReviewInfo& info) = 0;
};

}  // namespace sky
