#pragma once
// Hands out line renderers to code under development, each for a life: `GetLine(0)` for this
// frame, `GetLine(2)` for two seconds of real time, `GetLine(-1)` for the rest of the scene. The
// line keeps what its previous user set; the caller sets its points, colours and widths.
//
// Data: "lineTemplate": a prefab of one object with a LineRenderer (unlit, vertex colour). Without
// one a plain line (the engine's default material) is made, with one warning. Lines are made
// under the object given to Init, or under the manager's own object.

#include "devtools/DebugHandOut.h"
#include "engine/render/LineRenderer.h"

namespace QInternal {

class LineUpdater final : public DebugUpdater<engine::LineRenderer> {
  COMPONENT_TYPE(LineUpdater)
};

class DebugLineManager final : public DebugHandOut<engine::LineRenderer, LineUpdater> {
  COMPONENT_TYPE(DebugLineManager)
 public:
  static engine::Handle<DebugLineManager> instance;

  engine::LineRenderer* GetLine(float duration) { return HandOut(duration); }

  void ReadFields(engine::FieldReader& fields) override { ReadTemplate(fields, "lineTemplate"); }

 protected:
  void OnFirstFrame() override;
  engine::LineRenderer& MakePlain(engine::GameObject& parent) override;
};

}  // namespace QInternal
