/*
 * Calls are counted or noted at once, while their answers wait in private queues until Poll. The
 * errors are read when Poll runs, so a test may still change them after the call.
 */
#pragma once
// The in-app review flow for tests: each step answers at the next Poll with the scripted error.

#include <vector>

#include "engine/platform/InAppReview.h"

namespace engine {

class ScriptedInAppReview : public InAppReview {
 public:
  void RequestReviewFlow(RequestAnswer answer) override {
    ++requests;
    requestAnswers_.push_back(std::move(answer));
  }
  void LaunchReviewFlow(const ReviewInfo& info, LaunchAnswer answer) override {
    launchedTokens.push_back(info.token);
    launchAnswers_.push_back(std::move(answer));
  }
  void Poll() override {
    // Both queues are taken before any answer runs, so a launch made from a request's answer is
    // itself answered one Poll later.
    auto requests = std::move(requestAnswers_);
    requestAnswers_.clear();
    auto launches = std::move(launchAnswers_);
    launchAnswers_.clear();
    // The token is 42 even with a scripted error; finding 42 in launchedTokens shows that the
    // caller passed on the info it was given.
    for (auto& answer : requests) answer(requestError, {42});
    for (auto& answer : launches) answer(launchError);
  }

  Error requestError = Error::NO_ERROR;
  Error launchError = Error::NO_ERROR;
  int requests = 0;
  std::vector<int64_t> launchedTokens;

 private:
  std::vector<RequestAnswer> requestAnswers_;
  std::vector<LaunchAnswer> launchAnswers_;
};

}  // namespace engine
