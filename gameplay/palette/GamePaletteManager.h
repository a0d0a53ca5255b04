#pragma once
// The level's own colours: a fixed palette on common level 1, a different random one after each
// win, fixed ones on bonus and challenge levels. It paints the sky (the clear colour of the
// background camera, the only one that shows), the track, both obstacle colours and the
// interface, and blends track and obstacles to the fever palette while fever lasts.
//
// Its initialisation listener must run after the world manager's (so the interface takes the
// palette's colour) and before fever mode's, which reads the sky it painted: the scene layout
// places it ahead of both "FeverMode" and "Environment".
//
// Every initialisation stops a fever blend and paints, even when the palette is the one shown:
// a restart during fever raises no fever end, and the world manager has just repainted the
// interface. With a single palette the draw after a win keeps it; with none nothing is painted.
//
// Data: "config": a file such as config/GamePalettes.json holding
//   { "startingPaletteIndex": 0, "palettes": [ { "uiColor": .., "backgroundColor": ..,
//     "trackColor": .., "firstObjectColor": .., "secondObjectColor": .. }, ... ],
//     "feverModePalette": {..}, "bonusPalette": {..}, "challengePalette": {..},
//     "trackMaterial": "materials/Track.json", "firstObjectMaterial": "..", "secondObjectMaterial": ".." }

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/FieldReader.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace gameplay {

struct GamePalette {
  glm::vec4 uiColor{1};
  glm::vec4 backgroundColor{1};
  glm::vec4 trackColor{1};
  glm::vec4 firstObjectColor{1};
  glm::vec4 secondObjectColor{0, 0, 0, 1};

  void ReadFields(const engine::FieldReader& fields);
  bool operator==(const GamePalette&) const = default;
};

struct GamePaletteConfig {
  int32_t startingPaletteIndex = 0;
  std::vector<GamePalette> palettes;
  GamePalette feverModePalette;
  GamePalette bonusPalette;
  GamePalette challengePalette;
  engine::MaterialPtr trackMaterial;
  engine::MaterialPtr firstObjectMaterial;
  engine::MaterialPtr secondObjectMaterial;

  void ReadFields(const engine::FieldReader& fields);
};

class GamePaletteManager : public engine::Component {
  COMPONENT_TYPE(GamePaletteManager)

 public:
  static constexpr float FEVER_MODE_CHANGE_COLOR_TIME = 0.4f;

  static engine::Handle<GamePaletteManager> instance;

  // Takes the palettes and materials; a starting index outside the list is logged and becomes 0.
  void SetConfig(GamePaletteConfig loaded);
  // The console's "palette": an index of the list shows that palette; any other is refused.
  void ForceSetPalette(int32_t index);
  void SetWorldColors();

  const GamePalette& GetCurrentPalette() const { return currentPalette; }
  int32_t GetCurrentPaletteIndex() const { return currentPaletteIndex; }
  const GamePaletteConfig& GetConfig() const { return config_; }

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnInit();
  void OnWon() { shouldChangePalette = true; }
  void ChooseNewPalette();
  void OnFeverModeActivated();
  void OnFeverModeDeactivated();
  void BlendMaterials(const GamePalette& palette);
  void KillBlend();

  std::string configPath_;
  GamePaletteConfig config_;
  int32_t overridePaletteIndex = -1;  // read by nothing; kept with the palette state
  bool shouldChangePalette = true;
  GamePalette currentPalette;
  int32_t currentPaletteIndex = 0;
};

}  // namespace gameplay
