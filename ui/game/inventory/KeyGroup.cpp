/*
 * Keeps the "n/3" key label in step with the count carried by KeyCountChanged, and reads the
 * balance afresh at each level start.
 */
#include "ui/game/inventory/KeyGroup.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/MenuServices.h"

void KeyGroup::Init() {
  engine::GameObject* textObject = gameObject().Find("Text");
  text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
  OnInit();
  // Init runs again whenever UiManager handles Core::Init; the label is looked up anew each time,
  // but the listeners must be added once.
  if (listenersInitialized) return;
  listenersInitialized = true;
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::ChestRoom::KeyCountChanged>(
      this, [this](const Events::ChestRoom::KeyCountChanged& changed) { OnKeyCountChanged(changed.keyCount); });
}

void KeyGroup::OnInit() {
  keyCount = MenuServices::KeyCount();
  SetLabel();
}

void KeyGroup::OnKeyCountChanged(int32_t newCount) {
  // Compared before keyCount is overwritten: 1 to 2 plays the sound, while 1 to 3, a repeated 2 or
  // a drop stays silent.
  if (newCount == keyCount + 1) MenuServices::PlaySound("chest-room", "key-collect");
  keyCount = newCount;
  SetLabel();
}

void KeyGroup::Show() { Ui::Show(group(), true, false, APPEAR_SPEED); }
void KeyGroup::Hide() { Ui::Hide(group(), true, false, APPEAR_SPEED); }
bool KeyGroup::IsShowing() const { return gameObject().activeSelf(); }

void KeyGroup::SetLabel() {
  if (text) text->text = std::to_string(keyCount) + "/3";
}
