#pragma once
// The panel manager: looks after the panels below its child "Canvas". It shows and hides them by
// name (or "a/b" path), by element or by class, tells each panel when it is shown and hidden,
// keeps the stack of the panels it showed, hands the back key down that stack, answers the
// framework's part of the start test and calls the concrete manager's operations by name.
// A manager at the root of its scene becomes the main one, reached as UiManagerBase::main.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class UiManagerBase : public engine::Component {
 public:
  // A named operation of the concrete manager, called with the arguments given to Invoke.
  using Operation = std::function<void(std::span<const UiData> parameters)>;

  static engine::Handle<UiManagerBase> main;

  engine::Handle<engine::Canvas> canvas;
  std::vector<engine::Handle<UiElement>> stack;  // bottom first; each panel at most once
  int defaultPixelDragThreshold = 0;             // the event system's threshold as first seen
  bool safeAreaElementsAdjusted = false;

  UiElement* Show(std::string_view objectName, bool fade = false, bool animated = true, float fadeSpeed = 1,
                  const UiData& data = {});
  template <class T>
  T* Show(bool fade = false, bool animated = true, float fadeSpeed = 1, const UiData& data = {}) {
    T* element = Get<T>();
    if (element) Show(*element, fade, animated, fadeSpeed, data);
    return element;
  }
  UiElement* Hide(std::string_view objectName, bool fade = false, bool animated = true, float fadeSpeed = 1,
                  const UiData& data = {});
  template <class T>
  T* Hide(bool fade = false, bool animated = true, float fadeSpeed = 1, const UiData& data = {}) {
    T* element = Get<T>();
    if (element) Hide(*element, fade, animated, fadeSpeed, data);
    return element;
  }

  // The camera that renders the canvas, whether it is switched on or not.
  engine::Camera* GetUiCamera() const;

  void Invoke(std::string_view methodName);
  void Invoke(std::string_view methodName, std::span<const UiData> parameters);

  // Offers the back key to the stacked panels from the top down; true once one consumed it.
  bool HandleBackButtonPress();

  // The framework's part of the test whether the first touch may start the run: not over the
  // interface, and not while the no-connection overlay takes input.
  static bool CanStartGame();
  // Switches the interface camera of every active panel manager on when off and off when on.
  static void ToggleUiCameras();
  // Makes every direct child of the canvas that carries a panel invisible; the panels are not told.
  static void HideEverything(engine::Canvas& canvas);

 protected:
  UiManagerBase() = default;

  // The concrete manager subscribes its own listeners here, after the base's.
  virtual void Init() {}

  void OnFirstFrame() override;

  // The first panel of class T under the canvas, inactive ones included, in hierarchy order.
  template <class T>
  T* Get() const {
    engine::Canvas* found = canvas.Get();
    return found ? CanvasObject(*found).template GetComponentInChildren<T>(true) : nullptr;
  }
  template <class T>
  bool IsActive() const;
  template <class T>
  static bool IsElementOfType(const UiElement* element) {
    return dynamic_cast<const T*>(element) != nullptr;
  }

  UiElement* Show(UiElement& element, bool fade = false, bool animated = true, float fadeSpeed = 1,
                  const UiData& data = {});
  UiElement* Hide(UiElement& element, bool fade = false, bool animated = true, float fadeSpeed = 1,
                  const UiData& data = {});
  // The concrete manager's table of named operations; names are matched exactly.
  void RegisterOperation(std::string name, Operation operation);

 private:
  static engine::GameObject& CanvasObject(engine::Canvas& canvas);
  static bool IsObjectActive(const engine::GameObject& object);
  void CheckMain();
  void OnInit();
  void OnEnd();
  void AdjustSafeArea();
  void ApplyDragThreshold();
  UiElement* FindByName(std::string_view objectName) const;
  void Push(UiElement& element);
  void Remove(UiElement& element);

  std::unordered_map<std::string, Operation> operations_;
};

template <class T>
bool UiManagerBase::IsActive() const {
  if (!canvas) return false;
  T* element = Get<T>();
  return element && IsObjectActive(element->gameObject());
}
