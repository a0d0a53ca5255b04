/*
 * Pins down when component callbacks run and what becomes of handles and hierarchy as objects
 * change. A recording component writes each callback into one global journal, and a table of small
 * scripts is compared with the journal each should leave. The scripts create, toggle and destroy
 * objects and run single frames, with a mark before each frame. The remaining tests check handles
 * after destruction, lookup by path, reparenting and Euler angles directly, without reading the
 * journal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using engine::Component;
using engine::GameObject;

namespace {

// Global because callbacks of several components must land in one sequence. It outlives each test,
// so a test that reads it has to clear it first.
std::vector<std::string> journal;

class Recorder : public Component {
  COMPONENT_TYPE(Recorder)
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  // Optional extra work for a test, run after the frame has been noted; left empty, it does
  // nothing.
  std::function<void()> onFrame;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    if (onFrame) onFrame();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // Entries read "A:create": the tag tells components apart, the rest names the callback.
  void Note(const char* what) { journal.push_back(tag_ + ":" + what); }
  std::string tag_;
};

struct LifecycleCase {
  const char* name;
  // Receives the running fixture, so the script can step frames itself.
  std::function<void(testing_support::EngineFixture&)> script;
  std::vector<std::string> expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, CallbacksRunInTheDocumentedOrder) {
  journal.clear();
  // Everything the script triggers is recorded in order, and the whole list must match: a missing,
  // extra or swapped callback fails the case.
  GetParam().script(*this);
  EXPECT_EQ(journal, GetParam().expected);
}

// Frames are marked in the journal so each expectation reads as a timeline.
void Frame(testing_support::EngineFixture& f) {
  // The mark goes in before the frame runs, so entries after it belong to that frame or to calls
  // made before the next mark.
  journal.push_back("--");
  f.engine().RunFrames(1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"CreatedInTheSameFrame",
                      [](auto& f) {
                        auto& object = GameObject::Create("o");
                        // Create and enable run inside AddComponent, ahead of any frame. The
                        // first-frame callbacks wait for the frame, where both run before either
                        // component gets its ordinary frame.
                        object.AddComponent<Recorder>("A");
                        object.AddComponent<Recorder>("B");
                        Frame(f);
                        Frame(f);
                      },
                      {"A:create", "A:enable", "B:create", "B:enable", "--", "A:first", "B:first", "A:frame",
                       "B:frame", "--", "A:frame", "B:frame"}},
        LifecycleCase{"ActivatedLater",
                      [](auto& f) {
                        auto& object = GameObject::Create("o");
                        object.SetActive(false);
                        // On an inactive object even create is held back, so the journal is still
                        // empty at the first mark.
                        object.AddComponent<Recorder>("A");
                        Frame(f);
                        // Create and enable both run here, at once, and not in the frame that
                        // follows.
                        object.SetActive(true);
                        Frame(f);
                      },
                      {"--", "A:create", "A:enable", "--", "A:first", "A:frame"}},
        LifecycleCase{"DestroyedDuringIteration",
                      [](auto& f) {
                        auto& a = GameObject::Create("a").AddComponent<Recorder>("A");
                        auto& b = GameObject::Create("b").AddComponent<Recorder>("B");
                        // The script's callback runs again in the second frame, when b is gone. A
                        // handle then reads empty, where a captured reference would dangle.
                        engine::Handle<GameObject> target = &b.gameObject();
                        // Destruction waits for the end of the frame, so B still gets its frame
                        // after A has asked for this, and only then its disable and destroy.
                        a.onFrame = [target] { GameObject::Destroy(target.Get()); };
                        Frame(f);
                        Frame(f);
                      },
                      {"A:create", "A:enable", "B:create", "B:enable", "--", "A:first", "B:first", "A:frame",
                       "B:frame", "B:disable", "B:destroy", "--", "A:frame"}},
        LifecycleCase{"DisabledBeforeItsFirstFrame",
                      [](auto& f) {
                        auto& a = GameObject::Create("a").AddComponent<Recorder>("A");
                        // Disable is called at once, but B's counterpart of a first frame is not
                        // used up: the first-frame callback is kept for the frame after the
                        // component is enabled again.
                        a.SetEnabled(false);
                        Frame(f);
                        // Enable runs a second time; create does not.
                        a.SetEnabled(true);
                        Frame(f);
                      },
                      {"A:create", "A:enable", "A:disable", "--", "A:enable", "--", "A:first", "A:frame"}},
        LifecycleCase{"ChildrenFollowTheirParent",
                      [](auto& f) {
                        auto& parent = GameObject::Create("p");
                        parent.AddComponent<Recorder>("P");
                        GameObject::Create("c", &parent).AddComponent<Recorder>("C");
                        Frame(f);
                        // Deactivating the parent disables the child too, parent first, although
                        // the child itself was not touched.
                        parent.SetActive(false);
                        Frame(f);
                        // Both are disabled already, so destruction adds no second disable. The
                        // parent's destroy comes before the child's.
                        GameObject::DestroyImmediate(&parent);
                      },
                      {"P:create", "P:enable", "C:create", "C:enable", "--", "P:first", "C:first", "P:frame",
                       "C:frame", "P:disable", "C:disable", "--", "P:destroy", "C:destroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

using Handles = testing_support::EngineFixture;

TEST_F(Handles, ReadEmptyOnceTheTargetIsDestroyed) {
  auto& object = GameObject::Create("o");
  auto& component = object.AddComponent<Recorder>("A");
  engine::Handle<GameObject> objectHandle = &object;
  engine::Handle<Recorder> componentHandle = &component;
  GameObject::Destroy(&object);
  EXPECT_TRUE(objectHandle) << "destruction waits for the end of the frame";
  RunFrames(1);
  // Once the frame has ended, the handle to the object and the one to its component both read
  // empty.
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(componentHandle);

  // A new object in the freed slot does not bring the old handle back.
  auto& reused = GameObject::Create("n");
  // A handle must tell its own target from a later object that takes over the same storage.
  EXPECT_FALSE(objectHandle);
  engine::Handle<GameObject> fresh = &reused;
  // Unlike Destroy, this empties the handle without waiting for a frame.
  GameObject::DestroyImmediate(&reused);
  EXPECT_FALSE(fresh);
}

TEST_F(Handles, ComponentDestroyLeavesItsObject) {
  auto& object = GameObject::Create("o");
  engine::Handle<Recorder> handle = &object.AddComponent<Recorder>("A");
  // Given a component, this removes that component alone; the object stays usable, as the lookup
  // below shows.
  GameObject::DestroyImmediate(handle.Get());
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

using Hierarchy = testing_support::EngineFixture;

TEST_F(Hierarchy, FindsByPathAndReparentsKeepingTheWorldPose) {
  auto& root = GameObject::Create("Canvas");
  auto& panel = GameObject::Create("Panel", &root);
  auto& button = GameObject::Create("Button", &panel);
  panel.SetActive(false);
  // A search from an object takes a path relative to it and also finds inactive children, whereas
  // the search over all scenes starts with the root's name.
  EXPECT_EQ(root.Find("Panel/Button"), &button);
  EXPECT_EQ(engine().scenes().Find("Canvas/Panel/Button"), nullptr) << "inactive objects are skipped";
  // The extra argument lets the search include inactive objects, and the same path then succeeds.
  EXPECT_EQ(engine().scenes().activeScene().Find("Canvas/Panel/Button", true), &button);

  root.transform().SetPosition({10, 0, 0});
  button.transform().SetLocalPosition({1, 2, 3});
  // With true the world pose is kept: 10 from the root plus the local 1 stays 11 after detaching.
  button.SetParent(nullptr, true);
  EXPECT_NEAR(button.transform().position().x, 11, 1e-5);
  // With false the local pose is kept instead: the local 11 now counts from the root at 10, giving
  // 21.
  button.SetParent(&root, false);
  EXPECT_NEAR(button.transform().position().x, 21, 1e-5);
}

TEST_F(Hierarchy, EulerAnglesRoundTrip) {
  auto& object = GameObject::Create("o");
  // Three different angles, so that swapped axes would show, and an x well away from 90 degrees,
  // where Euler angles stop being unique.
  object.transform().SetLocalEulerAngles({30, 45, 60});
  glm::vec3 back = object.transform().localEulerAngles();
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, 45, 1e-3);
  EXPECT_NEAR(back.z, 60, 1e-3);
}

}  // namespace
