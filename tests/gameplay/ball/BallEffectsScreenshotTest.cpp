// The rolling ball drawn offscreen: its trail shows on the track behind it, and a waiting ball
// leaves none.
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "tests/gameplay/ball/BallEffectsFixture.h"
#include "tests/support/TestWindow.h"

namespace {

constexpr int WIDTH = 90;
constexpr int HEIGHT = 160;

class BallEffectsScreenshotTest : public BallEffectsFixture {
 protected:
  void SetUp() override {
    BallEffectsFixture::SetUp();
    ASSERT_NE(testing_support::SharedTestWindow(WIDTH, HEIGHT), nullptr);
    ASSERT_NE(engine::Renderer::Install(engine()), nullptr);
    camera_->backgroundColour = {0, 0, 0, 1};
    backgroundCamera_->SetEnabled(false);
  }
  // Brightness of the picture where `behind` units behind the ball's centre shows.
  int BrightnessBehindTheBall(float behind) {
    RunFrames(1);
    engine::ScreenImage image = engine::Screenshot::Capture(WIDTH, HEIGHT);
    glm::vec3 point = ball_->transform().position() - glm::vec3(0, 0, behind);
    glm::vec3 viewport = camera_->WorldToViewportPoint(point);
    auto pixel = image.At(static_cast<int>(viewport.x * WIDTH), HEIGHT - 1 - static_cast<int>(viewport.y * HEIGHT));
    return std::max({pixel[0], pixel[1], pixel[2]});
  }
};

TEST_F(BallEffectsScreenshotTest, TheTrailShowsBehindTheRollingBall) {
  Init();
  RunFrames(30);
  int waiting = BrightnessBehindTheBall(1);
  Tap();
  RunFrames(60);
  int rolling = BrightnessBehindTheBall(1);
  EXPECT_GT(rolling, waiting + 40) << "waiting " << waiting << ", rolling " << rolling;
  EXPECT_LT(BrightnessBehindTheBall(4), 16) << "the trail fades out within its short life";
}

}  // namespace
