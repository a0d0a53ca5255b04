/*
 * Runs the panels of one canvas through a game scene. OnFirstFrame subscribes to the core events:
 * Init finds the canvas, fits it to the screen and hides its direct child panels, End tells the
 * stacked ones. In between, calls by name resolve to an element and go through the element
 * versions of Show and Hide, which change the look, tell the panel and keep the stack. A panel may
 * destroy itself or show others while being told, so handles and copies of the stack are used
 * around those calls.
 */
#include "ui/framework/panels/UiManagerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/Screen.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/input/Input.h"
#include "services/connectivity/NoInternetOverlay.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"

engine::Handle<UiManagerBase> UiManagerBase::main;

namespace {
constexpr float DPI_REFERENCE = 160;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }
}  // namespace

engine::GameObject& UiManagerBase::CanvasObject(engine::Canvas& canvas) { return canvas.gameObject(); }
bool UiManagerBase::IsObjectActive(const engine::GameObject& object) { return Ui::IsActive(object); }

void UiManagerBase::OnFirstFrame() {
  CheckMain();
  if (EventManager* events = EventManager::instance.Get()) {
    // Nothing here sets canvas until the Init event arrives; while it is unset, lookups find no
    // panel.
    events->AddListener<Events::Core::Init>(this, [this] { OnInit(); });
    events->AddListener<Events::Core::End>(this, [this] { OnEnd(); });
  } else {
    engine::Log::Error("No event bus: the panel manager never resets its panels", ToString());
  }
  Init();
}

// Only a manager without a parent object competes, and the first one keeps the place; a later one
// logs an error but otherwise goes on working.
void UiManagerBase::CheckMain() {
  if (gameObject().parent()) return;
  if (main && main.Get() != this) {
    engine::Log::Error("Two UI managers qualify for main", ToString());
    return;
  }
  main = this;
}

void UiManagerBase::OnInit() {
  StopAllRoutines();
  engine::GameObject* canvasObject = gameObject().Find("Canvas");
  canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) {
    engine::Log::Error("The panel manager has no child \"Canvas\" with a canvas", ToString());
    stack.clear();
    return;
  }
  if (auto* scaler = canvasObject->GetComponent<engine::CanvasScaler>()) {
    // Set before AdjustSafeArea, whose pixel-to-canvas scale reads the reference height and holds
    // when the height is the side that is matched.
    scaler->referenceResolution = {576, 1280};
    scaler->matchWidthOrHeight = 1;
  }
  AdjustSafeArea();
  HideEverything(*canvas);
  stack.clear();
  ApplyDragThreshold();
}

void UiManagerBase::OnEnd() {
  // A copy: a panel told here may show or hide others.
  std::vector<engine::Handle<UiElement>> panels = stack;
  for (const auto& panel : panels)
    if (panel) panel->OnHide();
}

void UiManagerBase::AdjustSafeArea() {
  // Once per manager, since the insets are added to the offsets already there and a second pass
  // would shift the elements twice. Inactive panels are included because no later pass would reach
  // them.
  if (safeAreaElementsAdjusted) return;
  safeAreaElementsAdjusted = true;
  for (SafeAreaUiElement* element : canvas->gameObject().GetComponentsInChildren<SafeAreaUiElement>(true))
    element->Adjust();
}

void UiManagerBase::ApplyDragThreshold() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  // Zero means not read yet. Keeping the first value stops a repeated Init from scaling an already
  // scaled threshold.
  if (defaultPixelDragThreshold == 0) defaultPixelDragThreshold = events->pixelDragThreshold;
  // Truncated toward zero, as a physical distance on the finger.
  auto scaled = static_cast<int>(engine::Screen::dpi() * static_cast<float>(defaultPixelDragThreshold) / DPI_REFERENCE);
  // A default of 10 becomes 25 at 400 dpi; at 120 dpi it would be 7, so 10 stays.
  events->pixelDragThreshold = std::max(defaultPixelDragThreshold, scaled);
}

void UiManagerBase::HideEverything(engine::Canvas& canvas) {
  for (const auto& child : canvas.gameObject().children())
    if (UiElement* element = child->GetComponent<UiElement>()) Ui::MakeInvisible(element->group());
}

// An unset canvas is reported as "not found" too, and the calls by name then return null.
UiElement* UiManagerBase::FindByName(std::string_view objectName) const {
  engine::GameObject* object = canvas ? canvas->gameObject().Find(objectName) : nullptr;
  if (!object) {
    engine::Log::Error("UI object " + Quoted(objectName) + " not found", ToString());
    return nullptr;
  }
  auto* element = object->GetComponent<UiElement>();
  if (!element) engine::Log::Error("UI object " + Quoted(objectName) + " is not a UiElement", ToString());
  return element;
}

UiElement* UiManagerBase::Show(std::string_view objectName, bool fade, bool animated, float fadeSpeed,
                               const UiData& data) {
  UiElement* element = FindByName(objectName);
  return element ? Show(*element, fade, animated, fadeSpeed, data) : nullptr;
}

UiElement* UiManagerBase::Hide(std::string_view objectName, bool fade, bool animated, float fadeSpeed,
                               const UiData& data) {
  UiElement* element = FindByName(objectName);
  return element ? Hide(*element, fade, animated, fadeSpeed, data) : nullptr;
}

UiElement* UiManagerBase::Show(UiElement& element, bool fade, bool animated, float fadeSpeed, const UiData& data) {
  engine::Handle<UiElement> handle(&element);
  Ui::Show(element.group(), fade, animated, fadeSpeed);
  if (data.has_value()) {
    element.OnShow(data);
  } else {
    if (element.OnShowRequiresData())
      engine::Log::Error("UI element " + Quoted(element.gameObject().name()) + " requires data passed to its OnShow",
                         ToString());
    element.OnShow();
  }
  if (!handle) return nullptr;  // the panel destroyed itself while being told
  // Pushed after OnShow, so a panel newly shown from inside it ends up below this one: A showing B
  // leaves B, then A on top.
  Push(element);
  return &element;
}

UiElement* UiManagerBase::Hide(UiElement& element, bool fade, bool animated, float fadeSpeed, const UiData& data) {
  // A panel already out of sight is neither told nor taken off the stack.
  if (!Ui::IsActive(element.gameObject())) return &element;
  engine::Handle<UiElement> handle(&element);
  if (data.has_value()) {
    element.OnHide(data);
  } else {
    if (element.OnHideRequiresData())
      engine::Log::Error("UI element " + Quoted(element.gameObject().name()) + " requires data passed to its OnHide",
                         ToString());
    element.OnHide();
  }
  if (!handle) return nullptr;
  // After OnHide, so the panel is told while still active. It leaves the stack at once, even if
  // its fade is still running.
  Ui::Hide(element.group(), fade, animated, fadeSpeed);
  Remove(element);
  return &element;
}

void UiManagerBase::Push(UiElement& element) {
  engine::Handle<UiElement> handle(&element);
  // Showing a stacked panel again does not raise it: with A below B, showing A leaves B first in
  // line for the back key.
  if (std::find(stack.begin(), stack.end(), handle) == stack.end()) stack.push_back(handle);
}

void UiManagerBase::Remove(UiElement& element) { std::erase(stack, engine::Handle<UiElement>(&element)); }

bool UiManagerBase::HandleBackButtonPress() {
  // A copy: a panel that consumes the key may hide itself and change the stack.
  std::vector<engine::Handle<UiElement>> panels = stack;
  for (auto it = panels.rbegin(); it != panels.rend(); ++it)
    if (*it && (*it)->HandleBackButton()) return true;
  return false;
}

engine::Camera* UiManagerBase::GetUiCamera() const { return canvas ? canvas->worldCamera.Get() : nullptr; }

void UiManagerBase::ToggleUiCameras() {
  std::vector<UiManagerBase*> managers;
  for (engine::Scene* scene : engine::Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots())
      for (UiManagerBase* manager : root->GetComponentsInChildren<UiManagerBase>()) managers.push_back(manager);
  // Each camera flips by its own state, so one that is on and one that is off swap.
  for (UiManagerBase* manager : managers)
    if (engine::Camera* camera = manager->GetUiCamera()) camera->SetEnabled(!camera->enabled());
}

void UiManagerBase::RegisterOperation(std::string name, Operation operation) {
  // Registering a name again replaces its operation.
  operations_[std::move(name)] = std::move(operation);
}

void UiManagerBase::Invoke(std::string_view methodName) { Invoke(methodName, {}); }

void UiManagerBase::Invoke(std::string_view methodName, std::span<const UiData> parameters) {
  auto it = operations_.find(std::string(methodName));
  if (it == operations_.end()) {
    engine::Log::Error("UI method " + Quoted(methodName) + " not found", ToString());
    return;
  }
  // The span only views the caller's data, so an operation must copy what it keeps. An empty
  // operation throws std::bad_function_call here.
  it->second(parameters);
}

bool UiManagerBase::CanStartGame() {
  if (const engine::EventSystem* events = engine::EventSystem::current()) {
    // The mouse pointer over the interface is enough to refuse; a touch refuses only if an object
    // is selected as well. Without an event system the overlay alone decides.
    if (events->IsPointerOverGameObject(engine::MOUSE_POINTER_ID)) return false;
    if (Input::touchCount() > 0 && events->IsPointerOverGameObject(Input::GetTouch(0).fingerId) &&
        events->currentSelectedGameObject())
      return false;
  }
  return NoInternetOverlay::CanStartGame();
}
