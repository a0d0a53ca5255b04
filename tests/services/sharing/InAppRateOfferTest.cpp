/*
 * Runs the in-app rating offer against a scripted review service, once per outcome: success, a
 * failed request and a failed launch. Each case sets the two results, shows the offer, steps
 * frames, and then checks the launches, the logged errors and that the temporary object is gone.
 */
#include "services/sharing/InAppRateOffer.h"

#include <gtest/gtest.h>

#include "engine/platform/ScriptedInAppReview.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Error = engine::InAppReview::Error;

struct ReviewCase {
  const char* name;
  Error request;
  // Has no effect when the request fails, since no launch follows.
  Error launch;
  int launches;
  const char* error;  // logged, or empty
};

// googletest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ReviewCase& c, std::ostream* os) { *os << c.name; }

class InAppRateOfferTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<ReviewCase> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::InAppReview::SetCurrent(&review_);
  }
  void TearDown() override {
    engine::InAppReview::SetCurrent(nullptr);
    EngineFixture::TearDown();
  }
  engine::ScriptedInAppReview review_;
};

TEST_P(InAppRateOfferTest, RequestsTwoFramesLaterLaunchesAndCleansUp) {
  const ReviewCase& c = GetParam();
  review_.requestError = c.request;
  review_.launchError = c.launch;
  // The failing cases log errors on purpose; this keeps them off the console while log_ still
  // collects them.
  engine::Log::SetStderrEnabled(false);
  Utils::InAppRateOffer::Show();
  RunFrames(1);
  EXPECT_EQ(review_.requests, 0);
  RunFrames(1);
  EXPECT_EQ(review_.requests, 1);
  RunFrames(6);
  engine::Log::SetStderrEnabled(true);
  // A launch that fails still counts as one, since the token was handed over.
  EXPECT_EQ(static_cast<int>(review_.launchedTokens.size()), c.launches);
  if (c.launches > 0) {
    EXPECT_EQ(review_.launchedTokens[0], 42);
  }
  std::vector<std::string> errors = log_.Texts(engine::LogLevel::Error);
  EXPECT_EQ(errors, *c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  EXPECT_EQ(engine().scenes().Find("Temp"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, InAppRateOfferTest,
    ::testing::Values(ReviewCase{"Rated", Error::NO_ERROR, Error::NO_ERROR, 1, ""},
                      ReviewCase{"RequestFails", Error::SERVICE_UNAVAILABLE, Error::NO_ERROR, 0,
                                 "Google Play rate error: SERVICE_UNAVAILABLE"},
                      ReviewCase{"LaunchFails", Error::NO_ERROR, Error::NETWORK_ERROR, 1,
                                 "Google Play rate error: NETWORK_ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
