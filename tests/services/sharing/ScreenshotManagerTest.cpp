/*
 * Covers the naming of screenshots and their capture from request to file. Naming is tested on its
 * own, with a predicate that plays the part of the disk. A capture waits until its frame has been
 * drawn, then the pixels are taken, and the outcome reaches the manager at the start of a later
 * frame. HostFrame repeats that order, and RunUntilIdle steps it until no capture is left.
 */
#include "services/sharing/ScreenshotManager.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "kernel/utils/QFile.h"
#include "tests/kernel/save/SaveFixture.h"
#include "tests/support/TestWindow.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

struct FreeNameCase {
  const char* name;
  std::set<int> present;
  const char* expected;
};

void PrintTo(const FreeNameCase& c, std::ostream* os) { *os << c.name; }

// Both ends are included, so Range(1, 30, {12}) holds 29 numbers.
std::set<int> Range(int first, int last, std::set<int> without = {}) {
  std::set<int> numbers;
  for (int n = first; n <= last; ++n)
    if (!without.contains(n)) numbers.insert(n);
  return numbers;
}

class FreeNames : public ::testing::TestWithParam<FreeNameCase> {};

TEST_P(FreeNames, FollowTheNumbersInUse) {
  const FreeNameCase& c = GetParam();
  // Receives the full path with folder and extension, although the function under test returns the
  // bare file name.
  auto taken = [&](const std::string& path) {
    for (int n : c.present)
      if (path == "Screenshots/Screenshot-" + std::to_string(n) + ".png") return true;
    return false;
  };
  EXPECT_EQ(ScreenshotManager::GetNextOutputFileName("Screenshots", "Screenshot-", ".png", taken), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeNames,
    ::testing::Values(FreeNameCase{"None", {}, "Screenshot-1.png"},
                      FreeNameCase{"OneToNine", Range(1, 9), "Screenshot-10.png"},
                      FreeNameCase{"OneToTen", Range(1, 10), "Screenshot-11.png"},
                      FreeNameCase{"OneToTwentyThree", Range(1, 23), "Screenshot-24.png"},
                      // A gap in an earlier chunk is not looked for.
                      FreeNameCase{"OneToThirtyWithoutTwelve", Range(1, 30, {12}), "Screenshot-31.png"}),
    [](const auto& info) { return std::string(info.param.name); });

class ScreenshotManagerTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    manager_ = &engine::GameObject::Create("Services").AddComponent<ScreenshotManager>();
    RunFrames(1);
  }
  void TearDown() override {
    // Captures still running are ended before the fixture beneath them is torn down.
    engine::ScreenCapture::Finish();
    SaveFixture::TearDown();
  }
  // One frame as the host runs it: outcomes delivered, the frame, then the waiting captures.
  void HostFrame(bool drawn) {
    // Delivered before the frame, so what is taken at the end of one call reaches the manager in
    // the next call at the earliest.
    engine::ScreenCapture::DeliverFinished();
    RunFrames(1);
    if (drawn) {
      engine::ScreenCapture::TakeWaiting(SIZE, SIZE);
    } else {
      engine::ScreenCapture::FailWaiting("no window");
    }
  }
  void RunUntilIdle(bool drawn) {
    // Bounded, so a capture that never ends fails the test; generous, since a loaded disk is slow.
    for (int frame = 0; frame < 20000 && manager_->IsCapturing(); ++frame) {
      HostFrame(drawn);
      // Gives the file write time to proceed; 20000 rounds of 500 microseconds allow at least ten
      // seconds.
      usleep(500);
    }
    EXPECT_FALSE(manager_->IsCapturing());
  }
  static bool Exists(int n) {
    return std::filesystem::exists(Utils::QFile::GetPersistentDataPath("Screenshots/Screenshot-" + std::to_string(n) + ".png"));
  }

  static constexpr int SIZE = 64;
  ScreenshotManager* manager_ = nullptr;
};

TEST_F(ScreenshotManagerTest, TwoCapturesAtOnceWriteTwoFilesOfTheDrawnFrame) {
  ASSERT_NE(testing_support::SharedTestWindow(SIZE, SIZE), nullptr);
  glViewport(0, 0, SIZE, SIZE);
  glClearColor(0.2f, 0.6f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);

  manager_->Capture();
  // Requested before the first file exists, so the name Screenshot-1 must already count as taken.
  manager_->Capture();
  EXPECT_TRUE(manager_->IsCapturing());
  RunUntilIdle(true);

  ASSERT_TRUE(Exists(1));
  ASSERT_TRUE(Exists(2));
  EXPECT_FALSE(Exists(3));
  // The current one is whichever write ended last.
  EXPECT_THAT(manager_->GetLastScreenshotPath(),
              ::testing::AnyOf(Utils::QFile::GetPersistentDataPath("Screenshots/Screenshot-1.png"),
                               Utils::QFile::GetPersistentDataPath("Screenshots/Screenshot-2.png")));
  int width = 0, height = 0, channels = 0;
  // Asking for four channels fixes the layout, so the first three bytes are red, green and blue
  // whatever the PNG stores.
  stbi_uc* pixels = stbi_load(manager_->GetLastScreenshotPath().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, SIZE);
  EXPECT_EQ(height, SIZE);
  // The clear colour scaled to bytes: 0.2 * 255 is 51 and 0.6 * 255 is 153, with 2 allowed either
  // way. The frame is one colour, so the first pixel is enough.
  EXPECT_NEAR(pixels[0], 51, 2);
  EXPECT_NEAR(pixels[1], 153, 2);
  EXPECT_EQ(pixels[2], 255);
  stbi_image_free(pixels);

  manager_->Capture();
  RunUntilIdle(true);
  EXPECT_TRUE(Exists(3));
}

TEST_F(ScreenshotManagerTest, AFailedCaptureIsLoggedAndKeepsTheLastScreenshot) {
  // Set by hand, so that any change made by the failed capture would show.
  manager_->currentScreenshotPath = "/earlier/Screenshot-7.png";
  manager_->Capture();
  RunUntilIdle(false);
  EXPECT_EQ(manager_->GetLastScreenshotPath(), "/earlier/Screenshot-7.png");
  EXPECT_FALSE(Exists(1));
  std::string expected = "The screenshot " + Utils::QFile::GetPersistentDataPath("Screenshots/Screenshot-1.png") +
                         " was not written";
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, expected));
}

}  // namespace
