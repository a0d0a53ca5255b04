#pragma once
// A modal panel with one message and a button that closes it.
#include <string>

#include "ui/framework/panels/UiElement.h"

class MessageBox final : public UiElement {
  COMPONENT_TYPE(MessageBox)
 public:
  void ShowMessage(const std::string& message);
  void Hide();
  bool HandleBackButton() override;

 protected:
  void OnFirstFrame() override;
};
