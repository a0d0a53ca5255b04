#pragma once
// Hands out world-space texts to code under development, each for a life: `GetText(0)` for this
// frame, `GetText(2)` for two seconds of real time, `GetText(-1)` for the rest of the scene. The
// text keeps what its previous user set; the caller places it and sets its words.
//
// Data: "textTemplate": a prefab of a world-space canvas with a Text. Without one a plain text
// (a 2 x 0.5 m canvas, default font) is made, with one warning. Texts are made under the object
// given to Init, or under the manager's own object.

#include "devtools/DebugHandOut.h"
#include "engine/ui/Text.h"

namespace QInternal {

class TextUpdater final : public DebugUpdater<engine::Text> {
  COMPONENT_TYPE(TextUpdater)
};

class DebugTextManager final : public DebugHandOut<engine::Text, TextUpdater> {
  COMPONENT_TYPE(DebugTextManager)
 public:
  static engine::Handle<DebugTextManager> instance;

  engine::Text* GetText(float duration) { return HandOut(duration); }

  void ReadFields(engine::FieldReader& fields) override { ReadTemplate(fields, "textTemplate"); }

 protected:
  void OnFirstFrame() override;
  engine::Text& MakePlain(engine::GameObject& parent) override;
};

}  // namespace QInternal
