#pragma once
// The store's in-app review flow as the rate offer runs it: on a temporary scene object "Temp",
// two frames after the call, request a flow, launch it, log any error, then remove the object.
// Calls are independent: two may run side by side.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Utils {

// A component without behaviour, there only to carry the review routine.
class OsEmpty : public engine::Component {
  COMPONENT_TYPE(OsEmpty)
};

class InAppRateOffer {
 public:
  static void Show();

 private:
  static engine::Routine Run(engine::GameObject* temp);
};

}  // namespace Utils
