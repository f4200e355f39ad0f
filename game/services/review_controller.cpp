#include "game/services/review_controller.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"

namespace sky {


void ReviewController::bind(Binder<ReviewController>& b) {
  b.op("RequestReview", &ReviewController::RequestReview);
  b.field("requestsStarted", &ReviewController::requestsStarted);
}

void ReviewController::on_enable() {
  // The first controller enabled holds the slot until it is destroyed; disabling it does not free
  // the slot.
  if (!instance) instance = this;
}

ReviewService* ReviewController::reviews() const { return world().services().review; }

void ReviewController::on_destroy() {
  if (instance == this) instance = nullptr;
}

void ReviewController::RequestReview() {
  // Counted even when no review service exists and the routine ends at once.
  ++requestsStarted;
  start_routine(RequestReviewFlow());
}

Routine ReviewController::RequestReviewFlow() {
  ReviewService* service = reviews();
  if (!service) co_return;
  std::shared_ptr<AsyncResult<ReviewInfo>> request = service->request_review_flow();
  co_await WaitFor(request);
  // A request can finish without an error and still carry no value, which must not be dereferenced
  // below.
  if (request->failed() || !request->value()) {
    Log::error("Error requesting review: " + (request->error().empty() ? std::string("no review flow") : request->error()));
    co_return;
  }
  reviewInfo_ = *request->value();
  start_routine(LaunchReviewFlow());
}

Routine ReviewController::LaunchReviewFlow() {
  ReviewService* service = reviews();
  if (!reviewInfo_ || !service) co_return;
  AsyncHandle launch = service->launch_review_flow(*reviewInfo_);
  co_await WaitFor(launch);
  // Dropped whether or not the launch worked, so another launch needs a fresh request.
  reviewInfo_.reset();
  if (launch->failed()) Log::error("Error launching review: " + launch->error());
  else Log::info("Review launched successfully");
}

}  // namespace sky
