/*
 * Derives game time from the engine's clock: capped deltas, running sums, and a conversion of each
 * delta into whole frames at the target rate. The sums move only in OnFrame, so they need a live
 * component, while deltas and frame counts are worked out on request. The first request for a
 * frame count in a frame computes both the scaled and the unscaled one, and later requests reuse
 * them.
 */
#include "kernel/time/GameTime.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

#include "engine/host/Engine.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/loading/ResourceManager.h"

namespace {
// The casts rely on the engine's keys having the values of SDL's key codes.
constexpr engine::Key PERIOD = static_cast<engine::Key>(SDLK_PERIOD);
constexpr engine::Key SLASH = static_cast<engine::Key>(SDLK_SLASH);

engine::Clock& EngineClock() { return engine::Engine::Get().clock(); }
}  // namespace

// A frame of 0.5 s counts as about 0.067 s.
float GameTime::DeltaTime() { return std::min(EngineClock().deltaTime(), MAX_DELTA_TIME); }
float GameTime::UnscaledDeltaTime() { return std::min(EngineClock().unscaledDeltaTime(), MAX_DELTA_TIME); }

void GameTime::OnFirstFrame() {
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue(RegisterDebugCommands, std::string(TYPE_NAME), false);
}

void GameTime::RegisterDebugCommands() {
  DebugConsole::AddCommand("slowdown", "Halves the timescale", SlowDown, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("speedup", "Doubles the timescale", SpeedUp, CONSOLE_NAMESPACE);
  // The shortcuts refer to the commands above by name, so the strings must match.
  DebugShortcuts::Add(PERIOD, "slowdown");
  DebugShortcuts::Add(SLASH, "speedup");
}

void GameTime::OnFrame() {
  realTime_ += UnscaledDeltaTime();
  time_ += DeltaTime();
  unscaledTime_ += UnscaledDeltaTime();
}

int32_t GameTime::FrameEquivalence() {
  UpdateFrameEquivalence();
  return frameEquivalence_;
}

int32_t GameTime::UnscaledFrameEquivalence() {
  UpdateFrameEquivalence();
  return unscaledFrameEquivalence_;
}

void GameTime::UpdateFrameEquivalence() {
  int64_t frame = EngineClock().frameCount();
  // The timers must take in each frame's delta once; without this test a second request in the
  // same frame would add it again.
  if (frame == lastFrameEquivalenceUpdateFrameNumber_) return;
  lastFrameEquivalenceUpdateFrameNumber_ = frame;
  float period = 1.0f / static_cast<float>(EngineClock().targetFrameRate());
  frameEquivalence_ = TakeWholeFrames(equivalenceTimer_, DeltaTime(), period);
  unscaledFrameEquivalence_ = TakeWholeFrames(unscaledEquivalenceTimer_, UnscaledDeltaTime(), period);
}

// Adds the delta to the timer, takes whole periods out and leaves the rest for the next frame. At
// 60 frames a second the period is about 0.0167 s: a timer of 0.04 s gives 2 frames and keeps
// about 0.0067 s.
int32_t GameTime::TakeWholeFrames(float& timer, float delta, float period) {
  timer += delta;
  // At least one frame is counted, so a timer below one period is emptied rather than carried.
  int32_t frames = std::max(1, static_cast<int32_t>(timer / period));
  timer = std::max(0.0f, timer - period * static_cast<float>(frames));
  return frames;
}

void GameTime::SlowDown() { EngineClock().SetTimeScale(EngineClock().timeScale() / 2); }
void GameTime::SpeedUp() { EngineClock().SetTimeScale(EngineClock().timeScale() * 2); }

void GameTime::ResetForTests() {
  equivalenceTimer_ = unscaledEquivalenceTimer_ = 0;
  realTime_ = time_ = unscaledTime_ = 0;
  // No frame has the number -1, so the next request computes the counts anew.
  lastFrameEquivalenceUpdateFrameNumber_ = -1;
  frameEquivalence_ = unscaledFrameEquivalence_ = 1;
}
