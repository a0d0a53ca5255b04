#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/window/Window.h"
#include "kernel/console/ConsoleLogWindow.h"
#include "kernel/console/ConsoleOverlay.h"
#include "kernel/console/DebugConsole.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestWindow.h"

namespace {

// A real window on the offscreen driver, with the overlay as the host installs it.
class ConsoleOverlayTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    window_ = testing_support::SharedTestWindow(405, 900);
    if (!window_) GTEST_SKIP() << "no GL context";
    overlay_ = &engine().AddModule(std::make_unique<ConsoleOverlay>(engine(), window_->sdlWindow()));
    logWindow_ = &engine::GameObject::Create("Console").AddComponent<ConsoleLogWindow>();
  }
  void TearDown() override {
    EngineFixture::TearDown();  // the overlay goes with the engine
  }
  // A frame drawn on a black screen; the share of pixels the frame changed.
  double DrawnShare() {
    glViewport(0, 0, window_->width(), window_->height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    RunFrames(1);
    std::vector<unsigned char> pixels(static_cast<size_t>(window_->width() * window_->height() * 4));
    glReadPixels(0, 0, window_->width(), window_->height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    size_t drawn = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) drawn += (pixels[i] | pixels[i + 1] | pixels[i + 2]) != 0;
    return static_cast<double>(drawn) / static_cast<double>(pixels.size() / 4);
  }
  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
  }

  engine::Window* window_ = nullptr;  // shared for the whole program
  ConsoleOverlay* overlay_ = nullptr;
  ConsoleLogWindow* logWindow_ = nullptr;
};

TEST_F(ConsoleOverlayTest, TheToggleKeyOpensAndClosesTheLogWindow) {
  EXPECT_FALSE(overlay_->HandleEvent(Key(SDLK_r)));
  EXPECT_TRUE(overlay_->HandleEvent(Key(SDLK_BACKQUOTE)));
  EXPECT_TRUE(DebugConsole::IsVisible());
  EXPECT_TRUE(overlay_->HandleEvent(Key(SDLK_BACKQUOTE)));
  EXPECT_FALSE(DebugConsole::IsVisible());
}

TEST_F(ConsoleOverlayTest, OnlyTheOpenLogWindowIsDrawn) {
  EXPECT_EQ(DrawnShare(), 0.0);
  logWindow_->Open();
  engine::Log::Message("drawn text");
  DrawnShare();  // the first frame lays the window out
  EXPECT_GT(DrawnShare(), 0.2);
}

}  // namespace
