/*
 * Runs the review flow as a routine on an object of its own, which lives as long as the flow does.
 * Each of the two steps is an asynchronous request whose callback fills a slot in a shared state,
 * and the routine waits until that slot has a value. Run destroys the object at the end, whatever
 * the outcome.
 */
#include "services/sharing/InAppRateOffer.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/InAppReview.h"
#include "engine/scene/GameObject.h"

namespace Utils {
namespace {
using engine::InAppReview;

// Results handed from the callbacks to the routine. An empty optional means no answer yet, and
// NO_ERROR is an answer too, so test has_value before reading the error.
struct ReviewState {
  std::optional<InAppReview::Error> requested;
  InAppReview::ReviewInfo info;
  std::optional<InAppReview::Error> launched;
};

// Called from the wait conditions, so the service is polled while the routine waits. The service
// is looked up anew each time and may be absent.
void PollReview() {
  if (InAppReview* review = InAppReview::Current()) review->Poll();
}

void LogError(InAppReview::Error error) {
  engine::Log::Error("Google Play rate error: " + std::string(InAppReview::ErrorName(error)));
}
}  // namespace

void InAppRateOffer::Show() {
  engine::GameObject& temp = engine::GameObject::Create("Temp");
  OsEmpty& host = temp.AddComponent<OsEmpty>();
  host.StartRoutine(Run(&temp));
}

engine::Routine InAppRateOffer::Run(engine::GameObject* temp) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Shared ownership lets a callback that comes late still write to valid memory, even if the
  // routine has ended.
  auto state = std::make_shared<ReviewState>();
  if (InAppReview* review = InAppReview::Current()) {
    review->RequestReviewFlow([state](InAppReview::Error error, InAppReview::ReviewInfo info) {
      state->requested = error;
      state->info = info;
    });
  } else {
    // Without a service no callback would ever come; storing the error here lets the wait below
    // end and the usual error path log it.
    state->requested = InAppReview::Error::SERVICE_UNAVAILABLE;
  }
  auto requested = [state] {
    PollReview();
    return state->requested.has_value();
  };
  co_await engine::WaitUntil{requested};
  if (*state->requested != InAppReview::Error::NO_ERROR) {
    LogError(*state->requested);
  } else {
    if (InAppReview* review = InAppReview::Current()) {
      // `info` comes from the successful request, so the launch must follow it and is skipped when
      // the request failed.
      review->LaunchReviewFlow(state->info, [state](InAppReview::Error error) { state->launched = error; });
    } else {
      state->launched = InAppReview::Error::SERVICE_UNAVAILABLE;
    }
    auto launched = [state] {
      PollReview();
      return state->launched.has_value();
    };
    co_await engine::WaitUntil{launched};
    if (*state->launched != InAppReview::Error::NO_ERROR) {
      LogError(*state->launched);
    } else {
      co_await engine::NextFrame{};
    }
  }
  engine::GameObject::Destroy(temp);
}

}  // namespace Utils
