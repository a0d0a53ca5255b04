// Which prefabs are copied from a prototype, and that a copy is a live, independent object of the
// template's own types, while the prototype itself never comes alive.

#include <gtest/gtest.h>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Counts OnCreate() calls across all Counter types, which shows how many objects came alive;
// SetUp() resets it for each test.
int created = 0;

// Reads its value from data each time.
class Counter : public Component {
  COMPONENT_TYPE(Counter)
 public:
  int count = 0;
  // The key is required, so data without it is an error; the bad data test below depends on that.
  void ReadFields(FieldReader& fields) override { fields.Require("count", count); }

 protected:
  void OnCreate() override { ++created; }
};

class CopiedCounter : public Counter {
  COMPONENT_TYPE(CopiedCounter)
 public:
  // Copies as CopiedCounter, whatever the object's real type. On a subclass that does not override
  // it, the result is of the wrong type.
  std::unique_ptr<Component> CopyFields() const override { return CopyAs(*this); }
};

// Inherits CopyFields without copying itself: it must not come out as a CopiedCounter.
class ExtraCounter : public CopiedCounter {
  COMPONENT_TYPE(ExtraCounter)
};

// One component list, as JSON text spliced into the prefab, and whether the prefab should get a
// prototype from it.
struct PrototypeCase {
  const char* name;
  const char* components;
  bool prototype;
};
void PrintTo(const PrototypeCase& c, std::ostream* os) { *os << c.name; }

class CounterPrefabs : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Registered before any prefab is parsed, so that the type names in the JSON can be resolved.
    ComponentRegistry::Register<Counter>();
    ComponentRegistry::Register<CopiedCounter>();
    ComponentRegistry::Register<ExtraCounter>();
    created = 0;
  }
};

class PrototypeChoice : public CounterPrefabs, public testing::WithParamInterface<PrototypeCase> {};

TEST_P(PrototypeChoice, CopyOnlyWhatCopiesWholeAndMakeLiveIndependentObjects) {
  const PrototypeCase& c = GetParam();
  Prefab prefab = Prefab::Parse(nlohmann::json::parse(std::string(R"({"name": "Piece", "components": )") +
                                                      c.components + R"(, "children": [{"name": "Part", "active": false,
                                                      "position": [0, 1, 0], "rotation": [0, 30, 0]}]})"),
                                "piece");
  // Only the way of copying differs between the cases; everything checked below has to hold with
  // or without a prototype.
  EXPECT_EQ(prefab.HasPrototype(), c.prototype);
  GameObject* first = prefab.Instantiate();
  GameObject* second = prefab.Instantiate();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(created, 2);  // once per copy, never for the prototype
  for (GameObject* copy : {first, second}) {
    ASSERT_EQ(copy->components().size(), 1u);
    // Fails if an ExtraCounter were copied through the inherited CopyFields(), which would turn it
    // into a CopiedCounter.
    EXPECT_EQ(copy->components()[0]->TypeName(), prefab.root().components[0].type);
    EXPECT_TRUE(copy->activeInHierarchy());
    ASSERT_NE(copy->Find("Part"), nullptr);
    // The inactive flag and the position of the child have to survive both ways of building.
    EXPECT_FALSE(copy->Find("Part")->activeSelf());
    EXPECT_EQ(copy->Find("Part")->transform().localPosition(), glm::vec3(0, 1, 0));
  }
  // A change to one copy must not reach the other, which keeps the 7 from the data; each component
  // also needs a handle of its own.
  first->GetComponent<Counter>()->count = 99;
  EXPECT_EQ(second->GetComponent<Counter>()->count, 7);
  EXPECT_NE(first->GetComponent<Counter>()->handleId(), second->GetComponent<Counter>()->handleId());
}

// Counter has no CopyFields() of its own and ExtraCounter only an inherited one, so both are read
// from data each time; CopiedCounter alone copies itself.
INSTANTIATE_TEST_SUITE_P(
    Templates, PrototypeChoice,
    testing::Values(PrototypeCase{"ReadEachTime", R"([{"type": "Counter", "count": 7}])", false},
                    PrototypeCase{"Copied", R"([{"type": "CopiedCounter", "count": 7}])", true},
                    PrototypeCase{"SubtypeNotCopyingItself", R"([{"type": "ExtraCounter", "count": 7}])", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CounterPrefabs, BadDataGivesNoPrototypeAndFailsEachInstantiationAsBefore) {
  // The type can be copied but its required count is missing, so the prototype cannot be built.
  Prefab prefab = Prefab::Parse(nlohmann::json::parse(R"({"name": "Piece", "components": [{"type": "CopiedCounter"}]})"),
                                "piece");
  EXPECT_FALSE(prefab.HasPrototype());
  EXPECT_EQ(prefab.Instantiate(), nullptr);
  EXPECT_EQ(prefab.Instantiate(), nullptr);
  // One error for each of the two calls: the parse itself reports nothing, and a failure is not
  // remembered silently.
  EXPECT_EQ(log_.Texts(LogLevel::Error).size(), 2u);
  EXPECT_EQ(created, 0);
}

}  // namespace
