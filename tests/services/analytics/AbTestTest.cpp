// A/B tests: the validity check of each configured slot, and the assignment that the game never
// runs but that must work when it does (first launch, next launch, a variant removed since).
#include "devtools/QDebug.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/input/Input.h"
#include "kernel/random/QRandom.h"
#include "services/analytics/AbTest.h"
#include "tests/kernel/save/SaveFixture.h"
#include "tests/support/DesignEventService.h"

namespace {

using Value = AbTestDefinition::Value;

// Keeps what the A/B test component reports: event ids without their values, and each dimension as
// "slot=value", for example "1=Group_02". The views are copied into strings, so the records stay
// valid after the call returns.
class RecordingService : public testing_support::DesignEventService {
 public:
  void SendDesignEvent(std::string_view id, float) override { events.emplace_back(id); }
  void SetCustomDimension(int slot, std::string_view value) override {
    dimensions.push_back(std::to_string(slot) + "=" + std::string(value));
  }
  std::vector<std::string> events;
  std::vector<std::string> dimensions;
};

// Both indexes default to -1, which the validity check accepts as no choice made.
AbTestDefinition Definition(std::string key, std::vector<Value> values, int32_t defaultIndex = -1,
                            int32_t overrideIndex = -1) {
  return {std::move(key), std::move(values), defaultIndex, overrideIndex};
}
// Each value holds a variant, its weight and its id, so A and B weigh the same and have the ids 1
// and 2.
const std::vector<Value> TWO_VALUES = {{"A", 1, 1}, {"B", 1, 2}};

struct ValidityCase {
  const char* name;
  AbTestDefinition definition;
  bool valid;
  const char* message;  // the developers' log; empty: none
};
// GoogleTest finds this function by argument lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ValidityCase& c, std::ostream* out) { *out << c.name; }

class AbTestValidity : public testing::TestWithParam<ValidityCase> {
 protected:
  // The rule messages are logged only in a development build, so the flag must be on before Init
  // runs. Stderr is muted because most cases log an error on purpose; log_ still captures it.
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    Input::SetDevelopmentBuild(true);
  }
  void TearDown() override { engine::Log::SetStderrEnabled(true); }
  engine::LogCapture log_;
};

TEST_P(AbTestValidity, FirstFailingRuleDecides) {
  const ValidityCase& c = GetParam();
  AbTest::Test test;
  // Assigning through the base reference replaces only the configured part of the slot. The state
  // that Init works out, isInitialized and isActive, starts as the constructor left it.
  static_cast<AbTestDefinition&>(test) = c.definition;
  test.Init();
  EXPECT_TRUE(test.isInitialized);
  EXPECT_EQ(test.isActive, c.valid);
  std::vector<std::string> expected;
  // The whole list of errors is compared, so a valid slot must log nothing and an invalid one
  // exactly one message, even if it breaks further rules.
  if (*c.message) expected.push_back(c.message);
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error), expected);
}

// The cases sit on the edges of the ranges: ids 1 and 20 pass while 0 and 21 fail. With two values
// the indexes are 0 and 1, so a default of 2 fails, and -1 is the lowest index accepted.
INSTANTIATE_TEST_SUITE_P(
    Slots, AbTestValidity,
    testing::Values(
        ValidityCase{"EmptyKeyIsSilent", Definition("", {}), false, ""},
        ValidityCase{"NoValues", Definition("K", {}), false, "Values not defined!"},
        ValidityCase{"IdZero", Definition("K", {{"A", 1, 0}}), false, "Id must be between 1 and 20!"},
        ValidityCase{"IdTwentyOne", Definition("K", {{"A", 1, 21}}), false, "Id must be between 1 and 20!"},
        ValidityCase{"IdsOneAndTwenty", Definition("K", {{"A", 1, 1}, {"B", 1, 20}}), true, ""},
        ValidityCase{"TwoFives", Definition("K", {{"A", 1, 5}, {"B", 1, 5}}), false, "Same id is not allowed!"},
        ValidityCase{"DefaultMinusOne", Definition("K", TWO_VALUES, -1), true, ""},
        ValidityCase{"DefaultEqualToTheCount", Definition("K", TWO_VALUES, 2), false, "Default index is not valid!"},
        ValidityCase{"OverrideBelowMinusOne", Definition("K", TWO_VALUES, 0, -2), false,
                     "Override index is not valid!"},
        ValidityCase{"EmptyVariant", Definition("K", {{"", 1, 1}}), false, "Variant must not be empty!"}),
    [](const testing::TestParamInfo<ValidityCase>& info) { return std::string(info.param.name); });

TEST(AbTestMessages, PlayerBuildsLogNothing) {
  engine::LogCapture log;
  Input::SetDevelopmentBuild(false);
  QDebug::EditorLogError({"Values ", "not defined!"});
  Input::SetDevelopmentBuild(true);
  EXPECT_TRUE(log.entries().empty());
  engine::Log::SetStderrEnabled(false);
  // The same call in a development build does log, which shows that the silence above came from
  // the build flag. The pieces are joined in order into one message.
  QDebug::EditorLogError({"Values ", "not defined!"});
  engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Values not defined!"});
}

TEST(AbTestGroups, NamesHaveTwoDigits) {
  EXPECT_EQ(AbTest::GetGroupName(7), "Group_07");
  EXPECT_EQ(AbTest::GetGroupName(12), "Group_12");
}

// Plays several launches within one process. The save file and the recording service last for the
// whole test, while the managers are rebuilt by each Launch.
class AbTestAssignment : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    engine::AnalyticsService::SetCurrent(&service_);
    // These flags are static and would otherwise carry over from the test that ran before.
    AbTest::initialized = false;
    AbTest::initializedFirstTime = false;
  }
  void TearDown() override {
    // The current service points at a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    engine::AnalyticsService::SetCurrent(nullptr);
    SaveFixture::TearDown();
  }
  // One launch: the managers, an A/B test component over the three definitions.
  AbTest& Launch(AbTestDefinition test1, AbTestDefinition test2 = {}, AbTestDefinition test3 = {}) {
    // Destroys the previous launch's managers, so a reference returned by an earlier Launch is no
    // longer valid. Whatever the next launch should remember must have been flushed to the file
    // first.
    if (kept_) engine::GameObject::DestroyImmediate(kept_);
    AbTest::initialized = false;  // a fresh process
    AbTest::initializedFirstTime = false;
    kept_ = &engine::GameObject::Create("Managers");
    events_ = &kept_->AddComponent<EventManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    auto& test = kept_->AddComponent<AbTest>();
    auto config = std::make_shared<AbTestConfig>();
    config->test1 = std::move(test1);
    config->test2 = std::move(test2);
    config->test3 = std::move(test3);
    test.config = config;
    // The config is read at creation: create again with it in place.
    test.tests = {};
    // Copies each definition into the slot of the same position and runs its validity check, since
    // the component was created before it had this config.
    const AbTestDefinition* slots[] = {&config->test1, &config->test2, &config->test3};
    for (size_t i = 0; i < 3; ++i) {
      static_cast<AbTestDefinition&>(test.tests[i]) = *slots[i];
      test.tests[i].Init();
    }
    RunFrames(1);
    return test;
  }
  void Flush() { saves_->FlushNow(); }

  RecordingService service_;
  engine::GameObject* kept_ = nullptr;
  EventManager* events_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
};

// With a single variant in each used slot the draw has only one outcome. Dimensions count slots
// from 1 and event ids from 0: the third slot with id 7 gives "3=Group_07" but "ABTest:02_L:07_W".
TEST_F(AbTestAssignment, FirstLaunchDrawsSavesSetsDimensionsAndReportsOnceAtTheFirstStart) {
  AbTest& test = Launch(Definition("K", {{"V", 1, 2}}), Definition("", {}), Definition("L", {{"W", 1, 7}}));
  test.Initialize();
  EXPECT_TRUE(AbTest::initialized);
  EXPECT_EQ(test.GetVariant("K"), "V");
  EXPECT_EQ(service_.dimensions, (std::vector<std::string>{"1=Group_02", "3=Group_07"}));

  events_->Call<Events::Core::Init>();
  // The second Init stands for a later start in the same launch and must add no further events.
  events_->Call<Events::Core::Init>();
  EXPECT_EQ(service_.events, (std::vector<std::string>{"ABTest:00_K:02_V", "ABTest:02_L:07_W"}));
}

TEST_F(AbTestAssignment, TheNextLaunchKeepsTheVariantAndIsNoNewReport) {
  Launch(Definition("K", TWO_VALUES)).Initialize();
  Flush();
  // The draw may give A or B, so the test copies the result and compares with it later. The copy
  // is needed because the next Launch destroys the component.
  std::string first = *AbTest::instance->GetVariant("K");
  Bytes file = FileBytes("test.bin");
  // Clears the first launch's reports so that the checks below see only those of the second.
  service_.events.clear();
  service_.dimensions.clear();

  AbTest& next = Launch(Definition("K", TWO_VALUES));
  next.Initialize();
  events_->Call<Events::Core::Init>();
  Flush();
  EXPECT_EQ(next.GetVariant("K"), first);
  EXPECT_TRUE(service_.events.empty());
  EXPECT_EQ(service_.dimensions.size(), 1u) << "a new user's group is set at every launch";
  EXPECT_EQ(FileBytes("test.bin"), file) << "nothing changed, nothing rewritten";
}

// The first launch can only save "Gone", which the second no longer offers. The player then gets
// the variant at default index 1, "B", instead of a draw.
TEST_F(AbTestAssignment, ARemovedVariantIsReplacedAsAnOldUserAndTheFileRewritten) {
  Launch(Definition("K", {{"Gone", 1, 1}})).Initialize();
  Flush();
  service_.dimensions.clear();

  AbTest& next = Launch(Definition("K", {{"A", 1, 1}, {"B", 1, 2}}, 1));
  next.Initialize();
  Flush();
  EXPECT_EQ(next.GetVariant("K"), "B") << "the default variant of players already playing";
  EXPECT_TRUE(service_.dimensions.empty()) << "not a new user";
  // Reads the fields in the order they are stored: version, number of entries, key, variant and
  // the new-user flag. The fallbacks passed in differ from the expected values, so a field that
  // cannot be read fails the test.
  GameSave save(GameSave::Type::READ, -1);
  save.Load("test.bin");
  EXPECT_EQ(save.GetVersion(), 1);
  EXPECT_EQ(save.ReadInt(-1), 1);
  EXPECT_EQ(save.ReadString(""), "K");
  EXPECT_EQ(save.ReadString(""), "B");
  EXPECT_FALSE(save.ReadBool(true));
}

TEST_F(AbTestAssignment, ATestWhoseWeightsAreAllZeroStaysUnassigned) {
  AbTest& test = Launch(Definition("K", {{"A", 0, 1}, {"B", 0, 2}}));
  // Zero weights pass the validity check, so the missing variant below comes from the draw and not
  // from an inactive slot.
  ASSERT_TRUE(test.tests[0].isActive);
  test.Initialize();
  EXPECT_EQ(test.GetVariant("K"), std::nullopt);
  EXPECT_TRUE(service_.dimensions.empty());
}

// A version 0 file starts with an extra text and has no new-user flag after the variant. This one
// claims 1000000 entries but holds one, so reading has to stop at the end of the bytes and still
// keep the pair K and A.
TEST_F(AbTestAssignment, AnOlderFileIsReadAndACountBeyondItsBytesStops) {
  GameSave old(GameSave::Type::WRITE, 0);
  old.WriteString("legacy");
  old.WriteInt(1000000);
  old.WriteString("K");
  old.WriteString("A");
  PutFile("test.bin", old.data());

  AbTest& test = Launch(Definition("K", TWO_VALUES));
  test.Initialize();
  EXPECT_EQ(test.GetVariant("K"), "A");
  EXPECT_EQ(test.savedValues.size(), 1u);
}

}  // namespace
