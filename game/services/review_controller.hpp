#pragma once
// The store-review prompt: asks the review service for a flow and launches it. Whether a prompt
// is really shown is the service's decision; the game stores and checks nothing about it, and
// errors only reach the log.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/world_instance.hpp"
#include "engine/platform/review_service.hpp"

namespace sky {

class ReviewController : public Behaviour {
 public:
  static constexpr const char* kClassName = "ReviewController";
  // The first one enabled; not replaced while it lives.
  static inline WorldInstance<ReviewController> instance;

  static void bind(Binder<ReviewController>& b);
  void RequestReview();

  void on_enable() override;
  void on_destroy() override;

  int requestsStarted = 0;  // for scripts and tests

 private:
  Routine RequestReviewFlow();
  Routine LaunchReviewFlow();

  // The run's review service, or null when there is none.
  ReviewService* reviews() const;
  std::optional<ReviewInfo> reviewInfo_;
};

}  // namespace sky
