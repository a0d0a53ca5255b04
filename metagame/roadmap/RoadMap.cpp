/*
 * Decides whether a scrolling map of levels covers the game, and runs that map until the current
 * level's button is tapped. OnInit is the entry: Show sets the camera limit, rebuilds the chunks
 * around the level and places the tap target and markers; OnFrame then scrolls, swaps chunks and
 * tests taps. Chunks are borrowed from RoadMapManager and handed back when they leave the range
 * around the view. Positions run along z, one unit to a chunk, and a pair of occlusion events
 * tells listeners when the world is covered.
 */
#include "metagame/roadmap/RoadMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/window/Screen.h"
#include "gameplay/worlds/RoadMapManager.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/input/Input.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/time/GameTime.h"
#include "metagame/roadmap/RoadMapChunk.h"
#include "services/ads/AdManager.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuServices.h"

engine::Handle<RoadMap> RoadMap::instance;

namespace {

using engine::GameObject;
using engine::Tween;
using gameplay::RoadMapManager;

bool AskBool(const char* query) { return MessageManager::instance && MessageManager::instance->AskBool(query); }

template <class E>
void Raise() {
  if (EventManager::instance) EventManager::instance->Call<E>();
}

}  // namespace

// ---- Rules and positions ----

float RoadMap::LevelPosition(int32_t n) {
  // Levels count from 1. A chunk is centred on its index, hence the half unit taken off: level 1
  // lies at -0.5, and with ten levels to a chunk level 14 lies at 1 + 0.3 - 0.5 = 0.8.
  int32_t a = n - 1;
  return static_cast<float>(a / RoadMapChunk::LEVEL_COUNT) + static_cast<float>(a % RoadMapChunk::LEVEL_COUNT) * 0.1f -
         0.5f;
}

// Undoes the half-unit shift and truncates: 0.8 becomes 1.3, chunk 1. Positions before the first
// chunk give 0, so no negative index is asked for.
int32_t RoadMap::ChunkIndex(float position) { return std::max(0, static_cast<int32_t>(position + 0.5f)); }

bool RoadMap::IsRoadMapLevel(int32_t n) {
  // The first levels have their own pattern: 3 and 7, then 11, 15, 21, 25 and so on. Levels 1 and
  // 5 are left out although their last digit would match.
  if (n < 10) return n == 3 || n == 7;
  return n % 10 == 1 || n % 10 == 5;
}

// Without a message manager the level is 0, which is no road-map level, so the map stays hidden.
int32_t RoadMap::GetLevelNumber() { return MessageManager::instance ? MessageManager::instance->AskInt("CommonLevel") : 0; }

bool RoadMap::ShouldShowAdPanel() { return AdManager::AreAdsEnabled(); }

bool RoadMap::ShouldBeVisible() const {
  if (AskBool("IsBonusLevel") || AskBool("IsChallengeLevel")) return false;
  int32_t n = GetLevelNumber();
  // A level started again after its map was closed goes straight to the start menu.
  if (n == lastShowLevel && !IsVisible()) return false;
  return IsRoadMapLevel(n);
}

bool RoadMap::IsVisible() const { return gameObject().activeSelf(); }

// ---- Life ----

void RoadMap::OnCreate() {
  Singleton::SetInstance(this, instance);
  chunksParent = gameObject().Find("Chunks");
  GameObject* camera = gameObject().Find("Camera");
  cam = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  if (!chunksParent || !cam) engine::Log::Error("The road map needs \"Chunks\" and a \"Camera\" with a camera", ToString());
  // The ground plane y = 0, on which taps are located.
  yPlane = engine::Plane::Through({0, 1, 0}, glm::vec3(0));
}

void RoadMap::OnFirstFrame() {
  // Comes before OnInit, because Show resets the markers found here. The listeners are also added
  // first, so that worldOccluded follows the event Show raises.
  PreInitLostMarkers();
  if (EventManager* bus = EventManager::instance.Get()) {
    bus->AddListener<Events::Core::Init>(this, [this] { OnInit(); });
    bus->AddListener<Events::UI::WorldOccluded>(this, [this] { worldOccluded = true; });
    bus->AddListener<Events::UI::WorldNoLongerOccluded>(this, [this] { worldOccluded = false; });
    bus->AddListener<PaletteChanged>(this, [this] { OnPaletteChanged(); });
  }
  engine::Handle<RoadMap> self(this);
  OnInit();
  if (MessageManager::instance)
    MessageManager::instance->Listen("IsRoadMapVisible", [self] { return self && self->IsVisible(); });
}

void RoadMap::OnInit() {
  bool shown = ShouldBeVisible();
  gameObject().SetActive(shown);
  if (shown) {
    Show(GetLevelNumber());
  } else if (worldOccluded) {
    // Raised just when the world is still covered. The flag follows the events themselves, so this
    // also ends an occlusion announced elsewhere.
    Raise<Events::UI::WorldNoLongerOccluded>();
  }
}

// The order matters. shownLevel is handed to each new chunk, and cameraMinZ limits the camera in
// FocusOnLevel. Old chunks go first, so that those built by FocusOnLevel are initialised for this
// level; the tap target and the player marker then look up their button in them.
void RoadMap::Show(int32_t n) {
  lastShowLevel = n;
  shownLevel = n;
  Raise<Events::UI::WorldOccluded>();
  bool adPanel = ShouldShowAdPanel();
  cameraMinZ = adPanel ? CAMERA_MIN_Z_ADS : CAMERA_MIN_Z_NO_ADS;
  if (GameObject* bar = gameObject().Find("_Canvas/BottomBar")) bar->SetActive(adPanel);
  cameraSpeed = 0;
  RecycleChunks();
  FocusOnLevel(n);
  InitInputTargetTransform(n);
  InitPlayerMarker(n);
  InitLostMarkers();
}

void RoadMap::OnFrame() {
  // Friction follows the scroll, so a fling moves at full speed in its first frame. Chunks and
  // lost markers come after both and see this frame's camera position.
  UpdateCameraScroll();
  UpdateCameraFriction();
  UpdateChunks();
  UpdateRaycast();
  UpdateLostMarkers();
}

// ---- Camera and chunks ----

engine::Camera* RoadMap::GetCamera() const { return cam.Get(); }

float RoadMap::GetCameraZ() const { return cam ? cam->transform().localPosition().z : 0; }

void RoadMap::SetCameraZ(float z) {
  if (!cam) return;
  glm::vec3 position = cam->transform().localPosition();
  position.z = z;
  cam->transform().SetLocalPosition(position);
}

void RoadMap::FocusOnLevel(int32_t levelNumber) {
  float size = cam ? cam->orthographicSize : 0;
  // The camera's z is the near edge of the view, whose centre lies one orthographic size further.
  // A level at 4 with size 1.5 puts the camera at 2.5, unless cameraMinZ is higher.
  SetCameraZ(std::max(LevelPosition(levelNumber) - size, cameraMinZ));
  UpdateChunks();
}

void RoadMap::UpdateChunks() {
  float z = GetCameraZ();
  float h = cam ? cam->orthographicSize : 0;
  // Both ends are measured from the camera's lowest position. In z1 the two half depths cancel,
  // leaving the view's full height of 2h plus the margin; z0 reaches half a chunk and the margin
  // behind the view.
  float z0 = z - cameraMinZ - CHUNK_DEPTH / 2 - CHUNK_GENERATION_MARGIN;
  float z1 = z - cameraMinZ - CHUNK_DEPTH / 2 + 2 * h + CHUNK_DEPTH / 2 + CHUNK_GENERATION_MARGIN;
  if (GameObject* sphere = gameObject().Find("Sphere0")) sphere->transform().SetLocalPosition({0, 0, z0});
  if (GameObject* sphere = gameObject().Find("Sphere1")) sphere->transform().SetLocalPosition({0, 0, z1});
  int32_t first = ChunkIndex(z0);
  int32_t last = ChunkIndex(z1);
  RoadMapManager* pool = RoadMapManager::instance.Get();
  // Backwards, since erasing shifts just the entries already visited. Handles whose chunk is gone
  // are erased too. Recycling before the loop that adds chunks lets the pool hand the same objects
  // out again.
  for (size_t i = chunks.size(); i-- > 0;) {
    RoadMapChunk* chunk = chunks[i].Get();
    if (chunk && chunk->GetIndex() >= first && chunk->GetIndex() <= last) continue;
    if (chunk && pool) pool->Recycle(chunk->gameObject());
    chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (int32_t index = first; index <= last; ++index)
    if (!IsChunkPresent(index)) AddChunk(index);
}

bool RoadMap::IsChunkPresent(int32_t index) const { return GetChunk(index) != nullptr; }

// Null for a chunk outside the current range, so callers must focus on a level before looking for
// its button.
RoadMapChunk* RoadMap::GetChunk(int32_t index) const {
  for (const auto& chunk : chunks)
    if (chunk && chunk->GetIndex() == index) return chunk.Get();
  return nullptr;
}

void RoadMap::AddChunk(int32_t index) {
  RoadMapManager* pool = RoadMapManager::instance.Get();
  GameObject* object = pool ? pool->GetChunkInstance() : nullptr;
  RoadMapChunk* chunk = object ? object->GetComponent<RoadMapChunk>() : nullptr;
  if (!chunk) {
    // UpdateChunks asks again each frame while the chunk is absent; the flag keeps that from
    // filling the log.
    if (!missingChunkLogged)
      engine::Log::Error("No road-map chunk: the world manager has no segment template with a RoadMapChunk", ToString());
    missingChunkLogged = true;
    // An instance without the component goes back to the pool instead of being lost.
    if (object && pool) pool->Recycle(*object);
    return;
  }
  object->SetParent(chunksParent.Get(), false);
  object->transform().SetLocalPositionAndRotation({0, 0, static_cast<float>(index)}, glm::quat(1, 0, 0, 0));
  // The labels are seen through the map's own camera.
  for (engine::Canvas* canvas : object->GetComponentsInChildren<engine::Canvas>(true)) canvas->worldCamera = cam;
  // Kept sorted even when the range jumps down by more than one chunk at once.
  auto at = std::find_if(chunks.begin(), chunks.end(), [index](const auto& c) { return c && c->GetIndex() > index; });
  chunks.insert(at, engine::Handle<RoadMapChunk>(chunk));
  chunk->Init(index, shownLevel);
}

void RoadMap::RecycleChunks() {
  RoadMapManager* pool = RoadMapManager::instance.Get();
  for (const auto& chunk : chunks)
    if (chunk && pool) pool->Recycle(chunk->gameObject());
  chunks.clear();
}

// ---- Scrolling ----

float RoadMap::PixelsToWorld(float pixels) const {
  int height = engine::Screen::height();
  // Scaled by screen height, so a drag over a tenth of the screen scrolls equally far at any
  // resolution. A height of 0 gives no movement instead of a division by zero.
  return height > 0 ? pixels / static_cast<float>(height) * CAMERA_SCROLL_COEFFICIENT : 0;
}

// On unscaled time: the map is an interface, and a time scale of 0 must not make the fling
// infinite (nor 0.0001 make it ten thousand times too fast).
void RoadMap::UpdateCameraScroll() {
  float dt = GameTime::UnscaledDeltaTime();
  float z = GetCameraZ();
  if (Input::touchCount() > 0) {
    engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
      case engine::TouchPhase::Moved:
        lastTouchDeltaPosition = touch.deltaPosition.y;
        cameraSpeed = 0;
        // Subtracted, so the map follows the finger: an upward drag lowers the camera's z.
        z -= PixelsToWorld(lastTouchDeltaPosition);
        break;
      case engine::TouchPhase::Ended:
        // The fling continues the last movement. If that was worth 0.02 units and dt is 0.02, the
        // speed is -1 unit per second. A zero dt gives no fling.
        cameraSpeed = dt > 0 ? -PixelsToWorld(lastTouchDeltaPosition) / dt : 0;
        break;
      default:
        // Touching or holding still stops a running fling. Clearing the delta as well means that a
        // finger which rested before lifting starts none.
        cameraSpeed = 0;
        lastTouchDeltaPosition = 0;
        break;
    }
  }
  z += cameraSpeed * dt;
  // Just the lower end is bounded. Dropping the speed there keeps the fling from pushing on
  // against the limit.
  if (z < cameraMinZ) {
    z = cameraMinZ;
    cameraSpeed = 0;
  }
  SetCameraZ(z);
}

void RoadMap::UpdateCameraFriction() {
  float dt = GameTime::UnscaledDeltaTime();
  float speed = std::abs(cameraSpeed);
  // Takes off a share of the speed: 4 with a drag times dt of 0.1 becomes 3.6. A long frame can
  // make that share exceed the whole, and the floor of 0 then prevents a reversal.
  float m = std::max(0.0f, speed - speed * CAMERA_DRAG_COEFFICIENT * dt);
  // A proportional loss alone would leave an ever smaller creep; below the threshold the map
  // stops.
  if (m < CAMERA_STOP_THRESHOLD) m = 0;
  // The loss was worked out on the magnitude, so the direction is put back here.
  cameraSpeed = std::copysign(m, cameraSpeed);
}

// ---- The tap on the current level ----

void RoadMap::InitInputTargetTransform(int32_t levelNumber) {
  RoadMapChunk* chunk = GetChunk((levelNumber - 1) / RoadMapChunk::LEVEL_COUNT);
  GameObject* button = chunk ? chunk->GetButton(levelNumber) : nullptr;
  if (!button) {
    inputTargetRadius = 0;  // nothing to tap: the map cannot be closed, so say why
    engine::Log::Error("No button of level " + std::to_string(levelNumber) + " on the road map", ToString());
    return;
  }
  // Taken once per Show. It stays valid while scrolling because the camera moves and the chunks
  // stay where they were placed.
  glm::vec3 position = button->transform().position();
  inputTargetPosition = {position.x, position.z};
  // Half the button's world width, widened or narrowed by the multiplier.
  inputTargetRadius = button->transform().lossyScale().x * INPUT_TARGET_RADIUS_MULTIPLIER * 0.5f;
}

void RoadMap::UpdateRaycast() {
  if (!cam || !Input::GetMouseButtonDown(0)) return;
  engine::Ray ray = cam->ScreenPointToRay(Input::mousePosition());
  // The tap is projected onto the ground plane and compared with a circle, so the button needs no
  // collider. A ray that misses the plane is ignored.
  std::optional<float> enter = yPlane.Raycast(ray);
  if (!enter) return;
  if (HitsInputTarget(ray.PointAt(*enter))) Close();
}

bool RoadMap::HitsInputTarget(const glm::vec3& hit) const {
  // Strictly less, so a radius of 0 is not hit even at the exact centre. The height is left out of
  // the distance.
  return glm::distance(glm::vec2(hit.x, hit.z), inputTargetPosition) < inputTargetRadius;
}

// lastShowLevel is kept, which is how ShouldBeVisible knows not to reopen the map for the same
// level. The chunks also stay until the next Show recycles them.
void RoadMap::Close() {
  MenuServices::PlaySound("click");
  if (UiManagerBase* ui = UiManagerBase::main.Get()) ui->Invoke("OnRoadMapHide");
  Raise<Events::UI::WorldNoLongerOccluded>();
  gameObject().SetActive(false);
}

// ---- Markers ----

void RoadMap::InitPlayerMarker(int32_t levelNumber) {
  GameObject* marker = gameObject().Find("PlayerMarker");
  if (!marker) return;
  marker->SetActive(true);
  // The hover loops without end, so one left from an earlier Show would pull against the new one.
  Tween::KillAll(&marker->transform());
  RoadMapChunk* chunk = GetChunk((levelNumber - 1) / RoadMapChunk::LEVEL_COUNT);
  GameObject* button = chunk ? chunk->GetButton(levelNumber) : nullptr;
  if (!button) return;
  // Starts at the highest point of the hover; the tween goes down by the movement and back, so the
  // marker does not sink below the hover distance.
  glm::vec3 top = button->transform().position() +
                  glm::vec3(0, PLAYER_MARKER_HOVER_DISTANCE + PLAYER_MARKER_HOVER_MOVEMENT, 0);
  marker->transform().SetPosition(top);
  Tween::MoveY(marker->transform(), top.y - PLAYER_MARKER_HOVER_MOVEMENT, PLAYER_MARKER_HOVER_DURATION)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(engine::TimeMode::Unscaled);
}

// Runs once, on the first frame: a second call would add another click listener to each button. A
// marker that is not found leaves its slot null, and the later steps skip it.
void RoadMap::PreInitLostMarkers() {
  GameObject* markers = gameObject().Find("_Canvas/LostMarkers");
  for (auto [name, slot] : {std::pair{"Top", &topLostMarker}, std::pair{"Bottom", &bottomLostMarker}}) {
    GameObject* marker = markers ? markers->Find(name) : nullptr;
    *slot = marker ? marker->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!marker) continue;
    GameObject* buttonObject = marker->Find("Button");
    if (auto* button = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr) {
      engine::Handle<RoadMap> self(this);
      button->onClick.AddListener([self] {
        if (self) self->OnLostMarkerPressed();
      });
    }
    // Kept active from here on; showing and hiding work through alpha and blocksRaycasts.
    marker->SetActive(true);
  }
}

void RoadMap::InitLostMarkers() {
  for (engine::CanvasGroup* marker : {topLostMarker.Get(), bottomLostMarker.Get()}) {
    if (!marker) continue;
    // A fade still running would overwrite the alpha set below.
    Tween::KillAll(marker);
    marker->alpha = 0;
    marker->blocksRaycasts = false;
  }
  // Matches the hidden state just set, so UpdateLostMarkers starts a fade as soon as a marker is
  // due.
  topLostMarkerShowing = bottomLostMarkerShowing = false;
}

void RoadMap::UpdateLostMarkers() {
  GameObject* player = gameObject().Find("PlayerMarker");
  if (!player) return;
  LostMarkerSides due =
      LostMarkersFor(GetCameraZ(), cam ? cam->orthographicSize : 0, player->transform().localPosition().z);
  // Acts on a change alone. Starting the fade anew each frame would keep killing the previous one,
  // and it would hardly advance.
  if (due.bottom != bottomLostMarkerShowing && bottomLostMarker) {
    MakeLostMarkerAppear(*bottomLostMarker, due.bottom);
    bottomLostMarkerShowing = due.bottom;
  }
  if (due.top != topLostMarkerShowing && topLostMarker) {
    MakeLostMarkerAppear(*topLostMarker, due.top);
    topLostMarkerShowing = due.top;
  }
}

RoadMap::LostMarkerSides RoadMap::LostMarkersFor(float cameraZ, float orthographicSize, float markerZ) {
  // The markers depend on how far the player marker is from the view's centre. Camera at 2 with
  // size 1.5 gives a centre of 3.5; with a distance of 1, a marker at 5 makes the first side due,
  // one at 2 the second, and one at 3 neither.
  float centre = cameraZ + orthographicSize;
  return {markerZ > centre + LOST_MARKER_APPEAR_DISTANCE, centre > markerZ + LOST_MARKER_APPEAR_DISTANCE};
}

void RoadMap::MakeLostMarkerAppear(engine::CanvasGroup& marker, bool appear) {
  // Relies on SetTarget below, which ties the fade to this group. The new fade starts from the
  // current alpha, so turning back halfway causes no jump.
  Tween::KillAll(&marker);
  engine::Handle<engine::CanvasGroup> target(&marker);
  Tween::To<float>([target] { return target ? target->alpha : 0.0f; },
                   [target](float alpha) {
                     if (target) target->alpha = alpha;
                   },
                   appear ? 1.0f : 0.0f, LOST_MARKER_FADE_DURATION)
      .SetTarget(&marker)
      .SetLink(engine::Handle<GameObject>(&marker.gameObject()))
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::TimeMode::Unscaled);
  // Switched at once, not at the end of the fade: a marker fading out no longer takes taps.
  marker.blocksRaycasts = appear;
}

// Recentres without a tween; the lost marker fades out once UpdateLostMarkers sees the new camera
// position.
void RoadMap::OnLostMarkerPressed() { FocusOnLevel(GetLevelNumber()); }

void RoadMap::OnPaletteChanged() {
  // A hidden map can skip this, since Show recycles its chunks and initialises new ones.
  if (!IsVisible()) return;
  for (const auto& chunk : chunks)
    if (chunk) chunk->OnPaletteChanged();
}
