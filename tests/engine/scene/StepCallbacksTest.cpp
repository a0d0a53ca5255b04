/*
 * Records which step callbacks the engine calls on a component, and in what order, for types that
 * override them directly, through a base or in part. The component types append a line to one
 * shared list, and the parameterised test compares that list with the expected one after a single
 * measured frame. Comparing whole lists also catches calls that should not happen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using engine::Component;
using engine::GameObject;

namespace {

// Outlives a single test case, so it has to be cleared before the measured frame.
std::vector<std::string> calls;

// Overrides every step callback; the types below inherit them in different ways.
class Stepper : public Component {
  COMPONENT_TYPE(Stepper)

 protected:
  // TypeName() gives the nearest type declared with COMPONENT_TYPE: InheritingStepper logs under
  // its own name, while UnnamedSubclass logs its inherited calls as Stepper.
  void OnPhysicsStep() override { calls.push_back(std::string(TypeName()) + ":step"); }
  void OnFrame() override { calls.push_back(std::string(TypeName()) + ":frame"); }
  void OnLateFrame() override { calls.push_back(std::string(TypeName()) + ":late"); }
};

// Inherits all three through its base.
class InheritingStepper final : public Stepper {
  COMPONENT_TYPE(InheritingStepper)
};

// A subclass without a type of its own still has its new callbacks called.
class UnnamedSubclass final : public Stepper {
 protected:
  // Uses a literal because TypeName() would say Stepper here and hide which override ran.
  void OnFrame() override { calls.push_back("unnamed:frame"); }
};

// Keeps its frame callback private, where subclasses cannot name it.
class PrivateFrame : public Component {
  COMPONENT_TYPE(PrivateFrame)

 private:
  void OnFrame() override { calls.push_back(std::string(TypeName()) + ":frame"); }
};
class BelowPrivateFrame final : public PrivateFrame {
  COMPONENT_TYPE(BelowPrivateFrame)
};

// Overrides only the late frame.
class LateOnly final : public Component {
  COMPONENT_TYPE(LateOnly)

 protected:
  void OnLateFrame() override { calls.push_back("LateOnly:late"); }
};

struct StepCase {
  const char* name;
  std::function<void(GameObject&)> add;
  std::vector<std::string> expected;  // one frame of 1/50 s: one physics step
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepCallbacks : public testing_support::EngineFixture, public testing::WithParamInterface<StepCase> {};

TEST_P(StepCallbacks, OnlyTheCallbacksATypeOverridesAreCalled) {
  auto& object = GameObject::Create("Object");
  GetParam().add(object);
  // A first frame lets the new component settle; whatever it records is dropped by the clear.
  engine().RunFrames(1);
  calls.clear();
  // The frame lasts exactly one fixed step, so one physics step falls into it and ":step" appears
  // once.
  engine().RunFrame(engine::Clock::FIXED_STEP);
  EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, StepCallbacks,
    testing::Values(
        StepCase{"OwnOverrides", [](GameObject& o) { o.AddComponent<Stepper>(); },
                 {"Stepper:step", "Stepper:frame", "Stepper:late"}},
        StepCase{"InheritedOverrides", [](GameObject& o) { o.AddComponent<InheritingStepper>(); },
                 {"InheritingStepper:step", "InheritingStepper:frame", "InheritingStepper:late"}},
        StepCase{"SubclassWithoutItsOwnType", [](GameObject& o) { o.AddComponent<UnnamedSubclass>(); },
                 {"Stepper:step", "unnamed:frame", "Stepper:late"}},
        StepCase{"PrivateInTheBase", [](GameObject& o) { o.AddComponent<BelowPrivateFrame>(); },
                 {"BelowPrivateFrame:frame"}},
        StepCase{"OneCallbackOnly", [](GameObject& o) { o.AddComponent<LateOnly>(); }, {"LateOnly:late"}},
        StepCase{"OrderOfCreationAcrossTypes",
                 [](GameObject& o) {
                   // Phases come before creation order: physics step, frame, then late frame for
                   // all components. Within a phase the older component goes first, so LateOnly,
                   // created first, is called after both frame callbacks but ahead of Stepper's
                   // late one.
                   o.AddComponent<LateOnly>();
                   o.AddComponent<PrivateFrame>();
                   o.AddComponent<Stepper>();
                 },
                 {"Stepper:step", "PrivateFrame:frame", "Stepper:frame", "LateOnly:late", "Stepper:late"}}));

}  // namespace
