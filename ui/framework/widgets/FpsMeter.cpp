/*
 * An endless routine counts frames and, at the end of each span, uses the rounded rate to pick a
 * ready string.
 */
#include "ui/framework/widgets/FpsMeter.h"

#include <algorithm>

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

int FpsMeter::FramesPerSecond(int frames, float seconds) {
  if (seconds <= 0) return 0;
  auto rate = static_cast<int>(static_cast<float>(frames) / seconds + 0.5f);
  // The clamp also keeps the result a valid index into cachedNumberStrings: 100 frames in 0.5 s
  // give 200, shown as 120.
  return std::clamp(rate, 0, MAX_CACHED_NUMBER);
}

void FpsMeter::OnFirstFrame() {
  // Filled before Count starts, since the routine reads the table.
  for (int i = 0; i <= MAX_CACHED_NUMBER; ++i) cachedNumberStrings[static_cast<size_t>(i)] = std::to_string(i);
  text = gameObject().GetComponent<engine::Text>();
  StartRoutine(Count());
}

engine::Routine FpsMeter::Count() {
  int frames = 0;
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame{};
    ++frames;
    elapsed += engine::Engine::Get().clock().unscaledDeltaTime();
    if (elapsed < UPDATE_INTERVAL) continue;
    if (text) text->text = cachedNumberStrings[static_cast<size_t>(FramesPerSecond(frames, elapsed))];
    frames = 0;
    elapsed = 0;
  }
}
