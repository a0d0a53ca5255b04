/*
 * Exercises the developer tools together in one scene. The first frame registers tuning rows and
 * log lines and asks for the longer-lived lines and texts. From then on the sliders write into the
 * fields spinSpeed, height and radius, and OnFrame reads those fields to move the cube and redraw
 * the ring, so a slider's change shows without further wiring. The managers are reached through
 * their `instance` handles, which they fill in their own first frame; where a handle is still
 * empty, that tool's part is skipped.
 */
#include "devtools/DevToolsGallery.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "devtools/DebugLineManager.h"
#include "devtools/DebugTextManager.h"
#include "devtools/DynamicLogManager.h"
#include "devtools/Tunable.h"
#include "devtools/TunableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "kernel/time/GameTime.h"

namespace {
constexpr int CIRCLE_SEGMENTS = 32;
}

void DevToolsGallery::OnFirstFrame() {
  cube = gameObject().Find("Cube");
  AddRows();
  DrawLines(2, 2.6f, {1, 0.6f, 0, 1});
  DrawLines(-1, 3.0f, {0.3f, 0.8f, 1, 1});
  if (QInternal::DebugTextManager* texts = QInternal::DebugTextManager::instance.Get()) {
    if (engine::Text* label = texts->GetText(-1)) {
      label->text = "for ever";
      label->transform().SetPosition({-1.6f, 0.3f, 2.6f});
    }
    if (engine::Text* label = texts->GetText(2)) {
      label->text = "two seconds";
      label->transform().SetPosition({1.6f, 0.3f, 2.2f});
    }
  }
}

void DevToolsGallery::AddRows() {
  if (TunableManager* tuning = TunableManager::instance.Get()) {
    // The field's present value is also the slider's start, so the row opens at 90 within 0 to
    // 360.
    tuning->AddTunable("Spin speed", [this](float value) { spinSpeed = value; }, spinSpeed, 0, 360);
    tuning->AddTunable("Height", [this](float value) { height = value; }, height, 0, 3);
    tuning->AddTunable("Circle radius", [this](float value) { radius = value; }, radius, 0.5f, 4);
  }
  if (QInternal::DynamicLogManager* log = QInternal::DynamicLogManager::instance.Get()) {
    log->AddLog([this] { return "Frame " + std::to_string(frames); });
    log->AddLog([] { return "Time " + Tunable::FormatFloat(GameTime::UnscaledTimeSinceStart()) + " s"; },
                {1, 0.85f, 0.3f, 1});
    log->AddLog([this] { return "Spin " + Tunable::FormatFloat(spinSpeed) + " deg/s"; }, {0.5f, 0.9f, 1, 1});
  }
}

void DevToolsGallery::OnFrame() {
  ++frames;
  if (cube) {
    engine::Transform& shape = cube->transform();
    glm::vec3 angles = shape.localEulerAngles();
    // Unscaled time keeps the cube turning whatever the game's time scale: at 90 degrees a second,
    // a frame of 0.02 s adds 1.8 degrees.
    angles.y += spinSpeed * GameTime::UnscaledDeltaTime();
    shape.SetLocalEulerAngles(angles);
    glm::vec3 position = shape.localPosition();
    position.y = height;
    shape.SetLocalPosition(position);
  }
  // A life of 0 ends once the updater's frame counter moves on, so the next frame can take the
  // same line again instead of making another.
  DrawLines(0, radius, {1, 1, 1, 1});
}

// A circle on the ground around the cube, from one line for the whole ring.
void DevToolsGallery::DrawLines(float duration, float ringRadius, const glm::vec4& colour) const {
  QInternal::DebugLineManager* lines = QInternal::DebugLineManager::instance.Get();
  engine::LineRenderer* line = lines ? lines->GetLine(duration) : nullptr;
  if (!line) return;
  line->useWorldSpace = true;
  line->loop = true;
  line->startWidth = line->endWidth = 0.05f;
  line->startColour = line->endColour = colour;
  // A reused line still holds its last user's points; without the clear the ring would grow by 32
  // points a frame.
  line->positions.clear();
  for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
    // Segment 8 of 32 is a quarter turn, giving the point (0, 0.02, ringRadius). The last segment
    // stops one step short of the start, and `loop` closes the gap.
    float angle = glm::two_pi<float>() * static_cast<float>(i) / CIRCLE_SEGMENTS;
    line->positions.push_back({std::cos(angle) * ringRadius, 0.02f, std::sin(angle) * ringRadius});
  }
}
