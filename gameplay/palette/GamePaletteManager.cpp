/*
 * Keeps the palette in use and writes its colours to the background camera, the materials and the
 * interface. OnFirstFrame loads the palettes and subscribes to events; after that OnInit picks
 * currentPalette and SetWorldColors paints it at once. Fever only tweens the three materials and
 * leaves currentPalette untouched, so the level's colours are still known when it ends. A win
 * merely sets shouldChangePalette, which the next ordinary initialisation uses up.
 */
#include "gameplay/palette/GamePaletteManager.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/MeshFromData.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "gameplay/worlds/InterfaceColour.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/GameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"

namespace gameplay {

engine::Handle<GamePaletteManager> GamePaletteManager::instance;

namespace {

// Cosmetic: the palette draw takes the engine's unseeded generator, not the shared random source.
int32_t DrawIndex(int32_t count) {
  static std::mt19937 generator{std::random_device{}()};
  // Both ends of the distribution are included, hence count - 1: a count of 4 draws 0 to 3. The
  // count must be at least 1, or the range would run backwards.
  return std::uniform_int_distribution<int32_t>(0, count - 1)(generator);
}

engine::MaterialPtr ReadMaterial(const engine::FieldReader& fields, std::string_view key) {
  std::string path;
  fields.Require(key, path);
  return engine::MaterialFromFile(path);
}

GamePalette ReadPalette(const engine::FieldReader& fields) {
  GamePalette palette;
  palette.ReadFields(fields);
  return palette;
}

}  // namespace

void GamePalette::ReadFields(const engine::FieldReader& fields) {
  fields.Read("uiColor", uiColor);
  fields.Read("backgroundColor", backgroundColor);
  fields.Read("trackColor", trackColor);
  fields.Read("firstObjectColor", firstObjectColor);
  fields.Read("secondObjectColor", secondObjectColor);
}

void GamePaletteConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("startingPaletteIndex", startingPaletteIndex);
  for (const engine::FieldReader& palette : fields.Children("palettes")) palettes.push_back(ReadPalette(palette));
  feverModePalette = ReadPalette(fields.Child("feverModePalette"));
  bonusPalette = ReadPalette(fields.Child("bonusPalette"));
  challengePalette = ReadPalette(fields.Child("challengePalette"));
  trackMaterial = ReadMaterial(fields, "trackMaterial");
  firstObjectMaterial = ReadMaterial(fields, "firstObjectMaterial");
  secondObjectMaterial = ReadMaterial(fields, "secondObjectMaterial");
}

void GamePaletteManager::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void GamePaletteManager::SetConfig(GamePaletteConfig loaded) {
  config_ = std::move(loaded);
  int32_t count = static_cast<int32_t>(config_.palettes.size());
  if (count == 0) engine::Log::Error("No game palettes: levels keep the colours they have", ToString());
  // max(count, 1) lets index 0 pass on an empty list, which has already been logged above. With 3
  // palettes, 0 to 2 pass, while 3 or -1 becomes 0.
  if (config_.startingPaletteIndex < 0 || config_.startingPaletteIndex >= std::max(count, 1)) {
    engine::Log::Error("Starting palette " + std::to_string(config_.startingPaletteIndex) + " is not one of the " +
                           std::to_string(count) + " palettes; level 1 takes palette 0",
                       ToString());
    config_.startingPaletteIndex = 0;
  }
}

void GamePaletteManager::OnFirstFrame() {
  // A second manager destroys its object and leaves before subscribing, so the events are not
  // answered twice.
  if (instance && instance.Get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
  // Loaded before the listeners are added, so the first OnInit already has its palettes. If
  // loading fails, config_ keeps its defaults, with an empty palette list.
  if (!configPath_.empty()) {
    if (std::optional<GamePaletteConfig> loaded = engine::LoadConfigAsset<GamePaletteConfig>(configPath_))
      SetConfig(std::move(*loaded));
  }
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Progression::Win>(this, [this] { OnWon(); });
  bus.AddListener<Events::Game::FeverActivated>(this, [this] { OnFeverModeActivated(); });
  bus.AddListener<Events::Game::FeverDeactivated>(this, [this] { OnFeverModeDeactivated(); });
  bus.AddListener<Events::Progression::Fail>(this, [this] { OnFeverModeDeactivated(); });
  // The console keeps the command and may call it after this component is gone, so it holds a
  // handle and tests it first.
  engine::Handle<GamePaletteManager> self(this);
  DebugConsole::AddCommand("palette", "Sets color palette", [self](int32_t index) {
    if (self) self->ForceSetPalette(index);
  });
}

void GamePaletteManager::OnDestroy() { KillBlend(); }

void GamePaletteManager::OnInit() {
  KillBlend();
  // Challenge comes before bonus, and neither clears shouldChangePalette or touches
  // currentPaletteIndex. A win followed by a bonus level therefore still brings a new palette on
  // the next ordinary level, and a replay without a win returns to the palette at the index.
  if (ChallengesManager::instance && ChallengesManager::instance->IsAnyChallengeActive()) {
    currentPalette = config_.challengePalette;
  } else if (LevelManager::instance && LevelManager::instance->bonusActivated) {
    currentPalette = config_.bonusPalette;
  } else if (shouldChangePalette) {
    ChooseNewPalette();
    shouldChangePalette = false;
    return;
  } else {
    if (config_.palettes.empty()) return;
    currentPalette = config_.palettes[static_cast<size_t>(currentPaletteIndex)];
  }
  SetWorldColors();
}

void GamePaletteManager::ChooseNewPalette() {
  int32_t count = static_cast<int32_t>(config_.palettes.size());
  if (count == 0) return;
  int32_t index = 0;
  if (LevelManager::instance && LevelManager::instance->commonLevelNumber == 1) {
    index = config_.startingPaletteIndex;
  } else if (count > 1) {
    // Redraws until the index differs: with 4 palettes and index 2 current, it ends on 0, 1 or 3.
    // The count > 1 test lets the loop end, since a single palette could only give 0 again.
    do index = DrawIndex(count);
    while (index == currentPaletteIndex);
  }
  currentPaletteIndex = index;
  currentPalette = config_.palettes[static_cast<size_t>(index)];
  SetWorldColors();
}

void GamePaletteManager::ForceSetPalette(int32_t index) {
  int32_t count = static_cast<int32_t>(config_.palettes.size());
  if (index < 0 || index >= count) {
    engine::Log::Error("No palette " + std::to_string(index) + ": there are " + std::to_string(count), ToString());
    return;
  }
  // A running blend would overwrite the forced colours on its next step.
  KillBlend();
  currentPaletteIndex = index;
  currentPalette = config_.palettes[static_cast<size_t>(index)];
  SetWorldColors();
}

// Each target is optional: a missing camera or material is passed over and the rest is still
// painted. Colours are set on the material objects themselves, so whatever shares a material
// changes with it.
void GamePaletteManager::SetWorldColors() {
  if (engine::Camera* main = engine::Camera::main()) {
    engine::GameObject* background = main->gameObject().Find("BackgroundCamera");
    if (engine::Camera* camera = background ? background->GetComponent<engine::Camera>() : nullptr)
      camera->backgroundColour = currentPalette.backgroundColor;
  }
  if (config_.trackMaterial) config_.trackMaterial->colour = currentPalette.trackColor;
  if (config_.firstObjectMaterial) config_.firstObjectMaterial->colour = currentPalette.firstObjectColor;
  if (config_.secondObjectMaterial) config_.secondObjectMaterial->colour = currentPalette.secondObjectColor;
  PaintInterfaceColour(currentPalette.uiColor);
}

void GamePaletteManager::OnFeverModeActivated() { BlendMaterials(config_.feverModePalette); }

void GamePaletteManager::OnFeverModeDeactivated() { BlendMaterials(currentPalette); }

void GamePaletteManager::BlendMaterials(const GamePalette& palette) {
  KillBlend();
  // Each tween starts from the colour the material has at that moment, so a fever that ends during
  // the 0.4 second blend turns back without a jump. SetTarget(this) is what lets KillBlend find
  // these tweens.
  auto blend = [this](const engine::MaterialPtr& material, const glm::vec4& colour) {
    if (!material) return;
    engine::Tween::To<glm::vec4>([material] { return material->colour; },
                                 [material](glm::vec4 value) { material->colour = value; }, colour,
                                 FEVER_MODE_CHANGE_COLOR_TIME)
        .SetTarget(this);
  };
  blend(config_.trackMaterial, palette.trackColor);
  blend(config_.firstObjectMaterial, palette.firstObjectColor);
  blend(config_.secondObjectMaterial, palette.secondObjectColor);
}

void GamePaletteManager::KillBlend() { engine::Tween::KillAll(this); }

}  // namespace gameplay
