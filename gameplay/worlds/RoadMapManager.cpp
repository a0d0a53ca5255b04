/*
 * Picks a world for the level and spreads its colours over camera, materials and interface. The
 * first frame queues Initialize and loads the configuration; Initialize then listens for the Init
 * event, and each such event runs OnInitWorld, which chooses the world and paints it. Console
 * commands and shortcuts do not repaint directly: they set overrideWorldIndex and restart the game
 * scene, and the choice is made when the event comes again. currentWorld points into this object's
 * own worlds, so replacing or resizing the list leaves it dangling unless it is reset.
 */
#include "gameplay/worlds/RoadMapManager.h"

#include <SDL2/SDL_keycode.h>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "gameplay/worlds/InterfaceColour.h"
#include "kernel/app/Singleton.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/scenes/SceneTransitionManager.h"

namespace gameplay {

engine::Handle<RoadMapManager> RoadMapManager::instance;

namespace {

constexpr engine::Key SEMICOLON = static_cast<engine::Key>(SDLK_SEMICOLON);
constexpr engine::Key QUOTE = static_cast<engine::Key>(SDLK_QUOTE);

// Without a message manager the answer is no, so a level then counts as a common one.
bool AskBool(const char* query) { return MessageManager::instance && MessageManager::instance->AskBool(query); }

void RestartGameScene() {
  if (SceneTransitionManager* transitions = SceneTransitionManager::instance.Get()) transitions->RestartGameScene();
}

// Matches by the end of the type name, so any component type whose name ends in "Collider" is
// disabled in the pooled decorations.
bool IsColliderType(std::string_view type) { return type.ends_with("Collider"); }

}  // namespace

void RoadMapManager::ReadFields(engine::FieldReader& fields) {
  ObjectPool::ReadFields(fields);
  fields.Read("config", configPath_);
}

void RoadMapManager::OnCreate() { Singleton::SetInstance(this, instance); }

void RoadMapManager::OnFirstFrame() {
  // The queued step holds a handle, not a bare pointer, so it does nothing if the manager is gone
  // when its turn comes.
  engine::Handle<RoadMapManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Initialize(); }, std::string(TYPE_NAME), false);
  if (std::optional<RoadMapConfig> loaded = engine::LoadConfigAsset<RoadMapConfig>(configPath_))
    SetConfig(std::move(*loaded));
  else
    engine::Log::Error("No worlds: the road-map configuration \"" + configPath_ + "\" did not load", ToString());
  // The base class runs after the configuration is set, because the pools made in Init are built
  // from its worlds and chunk template.
  ObjectPool::OnFirstFrame();
}

void RoadMapManager::SetConfig(RoadMapConfig loaded) {
  // Checked before the moves below, which empty the loaded configuration.
  for (const std::string& problem : loaded.Check()) engine::Log::Error(problem, ToString());
  overrideWorldIndex = -1;
  worlds = std::move(loaded.worlds);
  bonusWorld = std::move(loaded.bonusWorld);
  challengeWorld = std::move(loaded.challengeWorld);
  editorWorld = std::move(loaded.editorWorld);
  backgroundMaterials = std::move(loaded.backgroundMaterials);
  extraMaterials = std::move(loaded.extraMaterials);
  roadMapChunkTemplate = std::move(loaded.roadMapChunkTemplate);
  // The old pointer may refer to a world that the assignment above has just replaced. Until the
  // next choice there is no current world, and SetWorldColors does nothing.
  currentWorld = nullptr;
  currentWorldIndex = 0;
}

void RoadMapManager::Initialize() {
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Core::Init>(this, [this] { OnInitWorld(); });
  engine::Handle<RoadMapManager> self(this);
  auto setEnvironment = [self](int32_t index) {
    if (self) self->SetEnvironmentCommand(index);
  };
  DebugConsole::AddCommand("environment", "Sets the current environment", setEnvironment, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("env", "Sets the current environment", setEnvironment, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("previousenv", "Loads previous environment", [self] {
    if (self) self->_PreviousEnvironmentShortcut();
  }, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("nextenv", "Loads next environment", [self] {
    if (self) self->_NextEnvironmentShortcut();
  }, CONSOLE_NAMESPACE);
  DebugShortcuts::Add(SEMICOLON, "previousenv");
  DebugShortcuts::Add(QUOTE, "nextenv");
}

void RoadMapManager::Init() {
  for (World& world : worlds) _InitPoolForWorld(world);
  _InitPoolForWorld(bonusWorld);
  _InitPoolForWorld(challengeWorld);
  _InitPoolForWorld(editorWorld);
  if (roadMapChunkTemplate) InitPoolForTemplate(roadMapChunkTemplate, CHUNK_POOL_SIZE);
}

int32_t RoadMapManager::GetLevelNumber() {
  return MessageManager::instance ? MessageManager::instance->AskInt("CommonLevel") : 0;
}

// With three worlds, level 10 gives 9 / 10 = 0 and level 11 gives 1, but a bonus level asked for
// as 11 gives 9 / 10 = 0. Level 31 gives 3, which wraps to world 0. With no worlds the unwrapped
// number is returned, so it must not be used as an index then.
int32_t RoadMapManager::GetRepeatableWorldIndex(int32_t levelNumber) const {
  int32_t a = levelNumber - 1;
  // A bonus level played after level 10 belongs to the world of level 10, not of level 11.
  if (a % LEVELS_PER_WORLD == 0 && AskBool("IsBonusLevel")) a = levelNumber - 2;
  a /= LEVELS_PER_WORLD;
  if (worlds.empty()) return a;
  int32_t count = static_cast<int32_t>(worlds.size());
  // The remainder of a negative number is negative in C++, so count is added: level -10 gives -1,
  // which becomes 2 with three worlds.
  return ((a % count) + count) % count;  // a level number below 1 still lands in the list
}

const World* RoadMapManager::GetWorld(int32_t levelNumber) const {
  if (worlds.empty()) return nullptr;
  return &worlds[static_cast<size_t>(GetRepeatableWorldIndex(levelNumber))];
}

bool RoadMapManager::DoesCurrentWorldHaveDecoration() const {
  return currentWorld && currentWorld->decorationTemplate;
}

// Uses the pooled template, so it gives nothing until _InitPoolForWorld has run for this world,
// even if DoesCurrentWorldHaveDecoration says yes.
engine::GameObject* RoadMapManager::GetCurrentWorldDecorationInstance() {
  if (!currentWorld || !currentWorld->fixedDecorationTemplate) return nullptr;
  return GetObject(currentWorld->fixedDecorationTemplate, nullptr);
}

engine::GameObject* RoadMapManager::GetChunkInstance() { return GetObject(roadMapChunkTemplate, nullptr); }

void RoadMapManager::_InitPoolForWorld(World& world) {
  // A world keeps its first template and pool: a second call must not grow the pool again.
  if (!world.decorationTemplate || world.fixedDecorationTemplate) return;
  // The copies are pooled under this derived template, so GetObject must be given the same one,
  // not decorationTemplate.
  world.fixedDecorationTemplate = world.decorationTemplate->WithComponentsDisabled(IsColliderType);
  InitPoolForTemplate(world.fixedDecorationTemplate, DECORATION_POOL_SIZE);
}

// Challenge is asked before bonus and so wins if both hold. Neither special world looks at the
// override or changes currentWorldIndex.
void RoadMapManager::OnInitWorld() {
  if (AskBool("IsChallengeLevel")) {
    currentWorld = &challengeWorld;
  } else if (AskBool("IsBonusLevel")) {
    currentWorld = &bonusWorld;
  } else {
    SetAppropriateWorld();
    if (worlds.empty()) return;  // logged at load
  }
  SetWorldColors();
}

void RoadMapManager::SetAppropriateWorld() {
  if (worlds.empty()) return;
  if (overrideWorldIndex == -1) {
    currentWorldIndex = GetRepeatableWorldIndex(GetLevelNumber());
  } else {
    // Used as an index without a check here; SetEnvironmentCommand and StepOverride keep it within
    // the list.
    currentWorldIndex = overrideWorldIndex;
  }
  currentWorld = &worlds[static_cast<size_t>(currentWorldIndex)];
}

// Materials are shared by file, so a colour set here shows on every renderer using them. Each
// colour is computed from the world's own value, not the material's last one, so repeated calls do
// not compound the brightness, which scales alpha as well.
void RoadMapManager::SetWorldColors() {
  if (!currentWorld) return;
  const World& world = *currentWorld;
  if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColour = world.backgroundColor;
  for (const BackgroundMaterialInfo& info : backgroundMaterials)
    if (info.material) info.material->colour = world.backgroundColor * info.brightness;
  if (extraMaterials) {
    for (const ExtraMaterialInfo& info : *extraMaterials) {
      // A world with too few extra colours leaves the material as the previous world painted it.
      bool known = info.index >= 0 && static_cast<size_t>(info.index) < world.extraColors.size();
      if (info.material && known) info.material->colour = world.extraColors[static_cast<size_t>(info.index)] * info.brightness;
    }
  }
  PaintInterfaceColour(world.uiColor);
}

void RoadMapManager::SetEnvironmentCommand(int32_t index) {
  if (!SceneTransitionManager::CanRestartGameScene()) return;
  int32_t count = static_cast<int32_t>(worlds.size());
  // With three worlds, -1 to 2 pass. A refused index changes nothing and causes no restart.
  if (index < -1 || index >= count) {
    engine::Log::Error("No world " + std::to_string(index) + ": give -1 (the level's own world) or 0 to " +
                           std::to_string(count - 1),
                       ToString());
    return;
  }
  overrideWorldIndex = index;
  RestartGameScene();
}

void RoadMapManager::_PreviousEnvironmentShortcut() { StepOverride(-1); }
void RoadMapManager::_NextEnvironmentShortcut() { StepOverride(1); }

void RoadMapManager::StepOverride(int32_t step) {
  if (!SceneTransitionManager::CanRestartGameScene()) return;
  int32_t count = static_cast<int32_t>(worlds.size());
  if (count == 0) {
    engine::Log::Error("No worlds to step through", ToString());
    return;
  }
  // Without an override, stepping starts from the last common world chosen. With three worlds, one
  // step back from 0 gives (-1 + 3) % 3 = 2, so the result is a list index and not the -1 that
  // clears the override.
  int32_t from = overrideWorldIndex == -1 ? currentWorldIndex : overrideWorldIndex;
  overrideWorldIndex = ((from + step) % count + count) % count;
  RestartGameScene();
}

}  // namespace gameplay
