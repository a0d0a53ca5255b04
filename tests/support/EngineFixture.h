#pragma once
// A fresh engine per test, stepped at a fixed virtual frame time so that runs are repeatable.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"

namespace testing_support {

constexpr double FRAME_TIME = 1.0 / 60.0;

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineOptions options;
    options.headless = true;
    options.virtualFrameTime = FRAME_TIME;
    engine_ = std::make_unique<engine::Engine>(options);
  }
  void TearDown() override { engine_.reset(); }

 public:
  engine::Engine& engine() { return *engine_; }
  void RunFrames(int count) { engine_->RunFrames(count); }

 protected:
  engine::LogCapture log_;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
