/*
 * Checks how the event bus delivers events while its listener lists change under it. Listeners are
 * subscribed per event type and owner, and Call runs them in order of subscription, with or
 * without a data object. Callbacks note what they heard in a string or list, so one comparison
 * covers who ran, how often and in which order. The parameterised part removes listeners in the
 * middle of a dispatch, directly, by destroying the owner or from a nested raise, then raises
 * again to see what is left.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// A bare component that exists to own listeners; its type name appears in the bus's messages, as
// in "Listener (Owner)".
class Owner : public engine::Component {
  COMPONENT_TYPE(Owner)
};

// The bus and the listening owner sit on separate objects, so a test can destroy the owner and
// still raise events.
class EventBus : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    bus_ = &GameObject::Create("Managers").AddComponent<EventManager>();
    owner_ = &GameObject::Create("Listener").AddComponent<Owner>();
  }
  void TearDown() override {
    // The engine goes down before stderr logging returns, so messages logged during the teardown
    // stay quiet as well.
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }

  EventManager* bus_ = nullptr;
  Owner* owner_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(EventBus, PublishesItselfAtCreation) { EXPECT_EQ(EventManager::instance.Get(), bus_); }

TEST_F(EventBus, DataListenersGetTheObjectAndPlainListenersHearItToo) {
  bus_->AddListener<Events::Progression::Win>(owner_, [&](const Events::Progression::Win& win) {
    heard_.push_back("data:" + std::to_string(win.reward) + (win.perfect ? ":perfect" : "") + ":" +
                     std::to_string(win.perfectReward));
  });
  bus_->AddListener<Events::Progression::Win>(owner_, [&] { heard_.push_back("plain"); });
  // Both kinds of listener share one order of subscription: the data listener turns (5, true, 2)
  // into "data:5:perfect:2" and the plain one follows.
  bus_->Call(Events::Progression::Win(5, true, 2));
  EXPECT_EQ(heard_, (std::vector<std::string>{"data:5:perfect:2", "plain"}));
}

TEST_F(EventBus, ListenersOfDestroyedOwnersAreDroppedAndPlainOwnersKept) {
  int plainOwner = 0;
  // Four kinds of owner are compared: a component, its game object, a plain pointer and null.
  // Destroying the object ends the first two, and the null owner's listener is neither heard nor
  // counted. A plain pointer has no engine lifetime the bus could follow, so its listener stays.
  bus_->AddListener<Events::Core::Init>(owner_, [&] { heard_.push_back("component"); });
  bus_->AddListener<Events::Core::Init>(&owner_->gameObject(), [&] { heard_.push_back("object"); });
  bus_->AddListener<Events::Core::Init>(EventOwner::Plain(&plainOwner, "plain owner"), [&] { heard_.push_back("plain"); });
  bus_->AddListener<Events::Core::Init>(nullptr, [&] { heard_.push_back("null"); });
  GameObject::Destroy(&owner_->gameObject());
  // The frame lets the requested destruction take place before the event is raised.
  RunFrames(1);
  bus_->Call<Events::Core::Init>();
  EXPECT_EQ(heard_, (std::vector<std::string>{"plain"}));
  EXPECT_EQ(bus_->ListenerCount<Events::Core::Init>(), 1u);
}

TEST_F(EventBus, ListenerSubscribedDuringDispatchRunsInTheSameCallAfterTheOthers) {
  bus_->AddListener<Events::Core::Init>(owner_, [&] {
    heard_.push_back("first");
    // The size check holds only on the very first run, so a further raise would not add yet
    // another listener. The added one goes to the end of the list and the running dispatch still
    // reaches it, after "second".
    if (heard_.size() == 1) bus_->AddListener<Events::Core::Init>(owner_, [&] { heard_.push_back("added"); });
  });
  bus_->AddListener<Events::Core::Init>(owner_, [&] { heard_.push_back("second"); });
  bus_->Call<Events::Core::Init>();
  EXPECT_EQ(heard_, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(EventBus, ManySubscriptionsAndNestedRaisesInsideACallbackKeepTheDispatchValid) {
  // Enough new listeners to move the list's storage while the first one is running.
  bus_->AddListener<Events::Core::Init>(owner_, [&] {
    heard_.push_back("outer");
    for (int i = 0; i < 64; ++i) bus_->AddListener<Events::Core::End>(owner_, [&] { heard_.push_back("end"); });
    // These run at the end of the same raise but write nothing, so the count stays exact: "outer",
    // 64 times "end" and "outer again" make 66. The last entry also shows that the callback's
    // captures are still usable after all the additions.
    for (int i = 0; i < 64; ++i) bus_->AddListener<Events::Core::Init>(owner_, [] {});
    bus_->Call<Events::Core::End>();
    heard_.push_back("outer again");
  });
  bus_->Call<Events::Core::Init>();
  ASSERT_EQ(heard_.size(), 66u);
  EXPECT_EQ(heard_.front(), "outer");
  EXPECT_EQ(heard_.back(), "outer again");
}

TEST_F(EventBus, ThrowingListenerIsLoggedWithTheBusAndTheOthersStillRun) {
  bus_->AddListener<Events::Core::Init>(owner_, [&] { heard_.push_back("a"); });
  // The exception must not leave Call, and the listener after it must still get its turn.
  bus_->AddListener<Events::Core::Init>(owner_, [&]() { throw std::runtime_error("boom"); });
  bus_->AddListener<Events::Core::Init>(owner_, [&] { heard_.push_back("c"); });
  EXPECT_NO_THROW(bus_->Call<Events::Core::Init>());
  EXPECT_EQ(heard_, (std::vector<std::string>{"a", "c"}));
  ASSERT_EQ(log_.Texts(LogLevel::Exception).size(), 1u);
  // The context names the bus's own object and component, not the listener that threw.
  EXPECT_EQ(log_.entries().back().context, "Managers (EventManager)");
}

TEST_F(EventBus, RaiseWithoutDataSkipsDataListenersWithAnErrorEveryTime) {
  bus_->AddListener<Events::Progression::Win>(owner_, [&](const Events::Progression::Win&) { heard_.push_back("data"); });
  bus_->AddListener<Events::Progression::Win>(owner_, [&] { heard_.push_back("plain"); });
  // Raised without an object, the event has nothing to hand to a data listener, so that one is
  // skipped and reported while the plain one runs. Two raises must give two errors; the message is
  // not limited to the first time.
  bus_->Call<Events::Progression::Win>();
  bus_->Call<Events::Progression::Win>();
  EXPECT_EQ(heard_, (std::vector<std::string>{"plain", "plain"}));
  std::string expected =
      "Event Events.Progression.Win has no additional data but Listener (Owner) is listening for it";
  EXPECT_EQ(log_.Texts(LogLevel::Error), (std::vector<std::string>{expected, expected}));
}

TEST_F(EventBus, SameCallbackSubscribedTwiceRunsTwice) {
  // Subscriptions are not checked for duplicates, so code that subscribes twice is called twice.
  auto callback = [&] { heard_.push_back("x"); };
  bus_->AddListener<Events::Core::End>(owner_, callback);
  bus_->AddListener<Events::Core::End>(owner_, callback);
  bus_->Call<Events::Core::End>();
  EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(EventBus, RemoveListenersDropsOnlyThatOwner) {
  auto& other = GameObject::Create("Other").AddComponent<Owner>();
  bus_->AddListener<Events::Core::End>(owner_, [&] { heard_.push_back("mine"); });
  bus_->AddListener<Events::Core::End>(&other, [&] { heard_.push_back("other"); });
  bus_->AddListener<Events::Core::Init>(owner_, [&] { heard_.push_back("mine init"); });
  // Removal goes by owner across event types: both the End and the Init listener of owner_
  // disappear, while the other owner's End listener remains.
  bus_->RemoveListeners(owner_);
  bus_->Call<Events::Core::End>();
  bus_->Call<Events::Core::Init>();
  EXPECT_EQ(heard_, (std::vector<std::string>{"other"}));
}

// Three owners a, b, c with one listener each; one listener removes an owner's listeners, either
// straight away, by destroying it and raising the event again, or from inside a nested raise.
// A nested raise shows in brackets.
enum class Removal { DIRECT, DESTROY_THEN_RAISE_AGAIN, FROM_A_NESTED_RAISE };
// The listener of `remover` takes away the listeners of `removed`. The two strings are the
// expected order of letters in the first and second raise. The length of secondRaise also serves
// as the expected listener count, so it must hold plain letters without brackets.
struct RemovalCase {
  const char* name;
  char remover;
  Removal removal;
  char removed;
  std::string firstRaise;
  std::string secondRaise;
};

class RemovalDuringDispatch : public EventBus, public testing::WithParamInterface<RemovalCase> {
 protected:
  void SetUp() override {
    EventBus::SetUp();
    for (char letter : std::string("abc")) {
      Owner* owner = &GameObject::Create(std::string(1, letter)).AddComponent<Owner>();
      // The letters a to c map to the indices 0 to 2, here and when the removed owner is looked
      // up.
      owners_[letter - 'a'] = owner;
      bus_->AddListener<Events::Core::Init>(owner, [this, letter] { Hear(letter); });
    }
  }
  // The letter is noted before anything is removed, so a listener that removes itself still shows
  // up in the raise in which it does so.
  void Hear(char letter) {
    heardText_ += letter;
    const RemovalCase& c = GetParam();
    if (letter != c.remover || done_) return;
    Owner* removed = owners_[c.removed - 'a'];
    switch (c.removal) {
      case Removal::DIRECT:
        done_ = true;
        bus_->RemoveListeners(removed);
        break;
      case Removal::DESTROY_THEN_RAISE_AGAIN:
        // Set before the nested raise, because that raise calls this listener again; without it
        // the removal and the raise would repeat without end. It also keeps the pointer to the
        // destroyed owner from being used a second time.
        done_ = true;
        // RemoveListeners is deliberately not called here: the nested raise has to notice for
        // itself that the owner is gone, while the outer dispatch is still under way.
        GameObject::DestroyImmediate(removed);
        RaiseNested();
        break;
      case Removal::FROM_A_NESTED_RAISE:
        // The first visit only raises again, and the second, inside that raise, removes. With b
        // removing a this gives a, b, then [a, b, c], then c, or "ab[abc]c", and "bc" the next
        // time.
        if (!nested_) {
          RaiseNested();
        } else {
          done_ = true;
          bus_->RemoveListeners(removed);
        }
        break;
    }
  }
  void RaiseNested() {
    heardText_ += '[';
    nested_ = true;
    bus_->Call<Events::Core::Init>();
    nested_ = false;
    heardText_ += ']';
  }
  std::string Raise() {
    heardText_.clear();
    bus_->Call<Events::Core::Init>();
    return heardText_;
  }

  Owner* owners_[3] = {};
  std::string heardText_;
  // Not reset between raises, so the second Raise shows the remaining listeners without another
  // removal.
  bool done_ = false;
  bool nested_ = false;
};

TEST_P(RemovalDuringDispatch, SkipsOnlyTheRemovedListenersAndKeepsTheOrder) {
  EXPECT_EQ(Raise(), GetParam().firstRaise);
  EXPECT_EQ(Raise(), GetParam().secondRaise);
  EXPECT_EQ(bus_->ListenerCount<Events::Core::Init>(), GetParam().secondRaise.size());
}

// The cases place the removed listener before, at and after the running one. Removing an earlier
// one must not make the dispatch skip its successor: b removes a and c is still heard, giving
// "abc". Removing a later one must keep it from running: a destroys c and raises again, giving
// "a[ab]b", with c missing from both levels. The last argument turns each case's name into the
// test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    EventBus, RemovalDuringDispatch,
    testing::Values(RemovalCase{"ItsOwnListener", 'a', Removal::DIRECT, 'a', "abc", "bc"},
                    RemovalCase{"ALaterOne", 'a', Removal::DIRECT, 'b', "ac", "ac"},
                    RemovalCase{"AnEarlierOne", 'b', Removal::DIRECT, 'a', "abc", "bc"},
                    RemovalCase{"TheFirstFromTheLast", 'c', Removal::DIRECT, 'a', "abc", "bc"},
                    RemovalCase{"AnEarlierGoneOwnerPrunedByANestedRaise", 'b', Removal::DESTROY_THEN_RAISE_AGAIN,
                                'a', "ab[bc]c", "bc"},
                    RemovalCase{"ALaterGoneOwnerPrunedByANestedRaise", 'a', Removal::DESTROY_THEN_RAISE_AGAIN, 'c',
                                "a[ab]b", "ab"},
                    RemovalCase{"AnEarlierOneInsideANestedRaise", 'b', Removal::FROM_A_NESTED_RAISE, 'a',
                                "ab[abc]c", "bc"},
                    RemovalCase{"ALaterOneInsideANestedRaise", 'a', Removal::FROM_A_NESTED_RAISE, 'c', "a[ab]b",
                                "ab"},
                    RemovalCase{"ItsOwnInsideANestedRaise", 'b', Removal::FROM_A_NESTED_RAISE, 'b', "ab[abc]c",
                                "ac"}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(EventBus, EventsWithoutARaiserAreHarmlessToSubscribeTo) {
  bus_->AddListener<PaletteChanged>(owner_, [&] { heard_.push_back("palette"); });
  // Nothing in this test raises the event; the frames must pass without a call and without a
  // single log entry.
  RunFrames(3);
  EXPECT_TRUE(heard_.empty());
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(EventBus, RaisesPreUpdateEveryFrame) {
  int ticks = 0;
  // The test makes no Call itself: the three ticks come from the frames, one each.
  bus_->AddListener<Events::Core::PreUpdate>(owner_, [&] { ++ticks; });
  RunFrames(3);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
