/*
 * Fills a StartMenuConfig from named fields.
 */
#include "ui/game/menus/StartMenuConfig.h"

#include "engine/data/FieldReader.h"

void StartMenuConfig::ReadFields(const engine::FieldReader& fields) {
  // TemplateOf indexes templates by the value of BottomButton, so the order of KEYS must follow
  // that enum.
  static constexpr const char* KEYS[BOTTOM_BUTTON_KIND_COUNT] = {
      "rateButtonTemplate",     "challengesButtonTemplate", "skinsButtonTemplate",   "idleButtonTemplate",
      "rouletteButtonTemplate", "rewardButtonTemplate",     "missionsButtonTemplate"};
  for (size_t i = 0; i < templates.size(); ++i) fields.Read(KEYS[i], templates[i]);
  fields.Read("DefaultUiMaterial", DefaultUiMaterial);
  fields.Read("GrayscaleUiMaterial", GrayscaleUiMaterial);
}
