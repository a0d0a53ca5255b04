// The on-screen log: rows for text sources, refreshed at every frame end.

#include <gtest/gtest.h>

#include <map>

#include "devtools/DynamicLogManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using QInternal::DynamicLogManager;

class OnScreenLog : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    // The template names its components as text, so their types have to be registered before a row
    // is made from it.
    engine::RegisterUiComponents();
    auto& root = GameObject::Create("DynamicLog");
    auto& canvas = GameObject::Create("DynamicLogCanvas", &root);
    container_ = &GameObject::Create("Logs", &canvas);
    // The container starts inactive, and the first added row has to switch it on. No call hands it
    // to the manager, so the tree is built before the component is added.
    container_->SetActive(false);
    manager_ = &root.AddComponent<DynamicLogManager>();
    nlohmann::json row{{"name", "Row"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}};
    manager_->SetRowTemplate(std::make_shared<const engine::Prefab>(engine::Prefab::Parse(row, "Row")));
    RunFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // This switch outlives the engine, so it is set back for the tests that follow in the same
    // process.
    engine::Log::SetStderrEnabled(true);
  }
  // A source that counts its calls and answers its name with the count.
  int Add(const std::string& name) {
    calls_[name] = 0;
    // The name is captured by value because the manager keeps the source long after this call. The
    // count goes up before it is read, so the first answer of "a" is "a1".
    return manager_->AddLog([this, name] { return name + std::to_string(++calls_[name]); });
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (int i = 0; i < manager_->count(); ++i) shown.push_back(manager_->text(i)->text);
    return shown;
  }

  GameObject* container_ = nullptr;
  DynamicLogManager* manager_ = nullptr;
  std::map<std::string, int> calls_;
};

TEST_F(OnScreenLog, ASourceIsAskedOnceAtItsAdditionAndOnceAtEveryFrameEnd) {
  EXPECT_EQ(Add("a"), 0);
  EXPECT_TRUE(container_->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a1"}));
  EXPECT_EQ(manager_->text(0)->color, glm::vec4(1));
  RunFrames(3);
  // One call at the addition and three at the frame ends make 4.
  EXPECT_EQ(calls_["a"], 4);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a4"}));
}

TEST_F(OnScreenLog, RemovingARowMovesTheLaterOnesUpAndTheirSourcesWithThem) {
  EXPECT_EQ(Add("a"), 0);
  EXPECT_EQ(Add("b"), 1);
  EXPECT_EQ(Add("c"), 2);
  EXPECT_EQ(container_->children().size(), 3u);
  manager_->RemoveLog(1);
  RunFrames(1);
  // "c" was asked at its addition and at the one frame end, now from index 1. Had its source not
  // moved with it, this row would show "b2".
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a2", "c2"}));
  EXPECT_EQ(calls_["b"], 1) << "a removed source is asked no more";
  EXPECT_EQ(container_->children().size(), 3u) << "the row stays, without its text";
  EXPECT_EQ(container_->Child(1)->GetComponent<engine::Text>(), nullptr);
}

TEST_F(OnScreenLog, AfterRemovingTheFirstRowNewRowsStillWork) {
  Add("a");
  manager_->RemoveLog(0);
  // Indexes count the live rows, not the objects left in the container, so the next row is 0
  // again.
  EXPECT_EQ(Add("b"), 0);
  RunFrames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"b2"}));
}

TEST_F(OnScreenLog, IndexesOutsideTheRowsChangeNothing) {
  Add("a");
  glm::vec4 red(1, 0, 0, 1);
  manager_->SetColor(0, red);
  // With one row, -1 and 1 are the nearest indexes outside on either side. A green or missing row
  // would show that one of them got through.
  for (int index : {-1, 1}) {
    manager_->SetColor(index, glm::vec4(0, 1, 0, 1));
    manager_->RemoveLog(index);
  }
  EXPECT_EQ(manager_->count(), 1);
  EXPECT_EQ(manager_->text(0)->color, red);
}

}  // namespace
