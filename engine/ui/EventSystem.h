#pragma once
// Turns pointer input into interface events. The host (or a test) feeds one PointerInput per
// pointer change; each frame's Input phase processes them in order: raycast through the canvases
// from the topmost graphic down, then enter and exit, down, drag (once the pointer has moved
// pixelDragThreshold pixels from the press), up, click and end of drag. It also keeps the selected
// object, which receives typed text.

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

constexpr int MOUSE_POINTER_ID = -1;

struct PointerInput {
  int id = MOUSE_POINTER_ID;  // touches use their finger id
  glm::vec2 position{0};      // screen pixels from the lower left
  bool pressed = false;       // went down with this input
  bool released = false;      // went up with this input
};

class EventSystem final : public Component {
  COMPONENT_TYPE(EventSystem)
 public:
  int pixelDragThreshold = 10;

  // The enabled event system most recently enabled.
  static EventSystem* current();

  void Feed(const PointerInput& input) { queued_.push_back(input); }
  void FeedText(std::string utf8) { queuedText_.push_back(std::move(utf8)); }
  void FeedKey(UiKey key) { queuedKeys_.push_back(key); }
  // Handles everything fed so far (the Input phase calls it).
  void Process();

  // Raycastable graphics under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
  bool IsPointerOverUi(glm::vec2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }
  // Whether the pointer's latest position was over an interface object.
  bool IsPointerOverGameObject(int pointerId = MOUSE_POINTER_ID) const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);
  // Whether the selected object takes typed text now (the host starts text input for it).
  bool WantsTextInput() const;
  const PointerEventData* Pointer(int pointerId) const;

  void ReadFields(FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessPointer(const PointerInput& input);
  void UpdateHover(PointerEventData& data, GameObject* hit);
  void Press(PointerEventData& data, GameObject* hit);
  void Move(PointerEventData& data);
  void Release(PointerEventData& data, GameObject* hit);
  void DeliverText();

  std::vector<PointerInput> queued_;
  std::vector<std::string> queuedText_;
  std::vector<UiKey> queuedKeys_;
  std::map<int, PointerEventData> pointers_;
  std::map<int, std::vector<Handle<GameObject>>> hovered_;
  Handle<GameObject> selected_;
};

}  // namespace engine
