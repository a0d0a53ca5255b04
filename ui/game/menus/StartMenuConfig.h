#pragma once
// The start menu's bottom-button templates, one prefab per kind of button, and the materials of
// unlocked and locked buttons.
#include <array>
#include <string>

#include "engine/ui/UiMesh.h"
#include "ui/game/common/CommonUiConfig.h"

namespace engine {
class FieldReader;
}

struct StartMenuConfig {
  static constexpr const char* ASSET_PATH = "config/StartMenuConfig.json";

  // rateButtonTemplate, challengesButtonTemplate, skinsButtonTemplate, idleButtonTemplate,
  // rouletteButtonTemplate, rewardButtonTemplate, missionsButtonTemplate: prefab paths.
  std::array<std::string, BOTTOM_BUTTON_KIND_COUNT> templates;
  engine::UiMaterial DefaultUiMaterial = engine::UiMaterial::Default;
  engine::UiMaterial GrayscaleUiMaterial = engine::UiMaterial::Grayscale;

  const std::string& TemplateOf(BottomButton kind) const { return templates[static_cast<size_t>(kind)]; }
  void ReadFields(const engine::FieldReader& fields);
};
