/*
 * Writes the message into the box and closes it by its object name through the main panel manager,
 * with the button and the back key sharing Hide.
 */
#include "ui/game/menus/MessageBox.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuWidgets.h"

void MessageBox::OnFirstFrame() { MenuWidgets::Bind(gameObject(), "Box/Button", [this] { Hide(); }); }

void MessageBox::ShowMessage(const std::string& message) { MenuWidgets::SetText(gameObject(), "Box/Text", message); }

void MessageBox::Hide() {
  if (UiManagerBase::main) UiManagerBase::main->Hide(gameObject().name(), false, true, 1);
}

bool MessageBox::HandleBackButton() {
  Hide();
  return true;
}
