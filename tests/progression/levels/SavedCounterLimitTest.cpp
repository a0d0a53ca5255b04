// Counters read from a damaged or restored save near the int32 limit: a play step holds them at the
// limit (the sanitizer build would abort on an overflow), saves what it holds, and logs it once.

#include <functional>
#include <limits>

#include "tests/progression/ProgressionFixture.h"

namespace {

constexpr int32_t HIGHEST = std::numeric_limits<int32_t>::max();
constexpr int32_t LOWEST = std::numeric_limits<int32_t>::min();

// Declared ahead because CounterCase names SavedCounter in its functions while SavedCounter needs
// CounterCase as its parameter type.
class SavedCounter;

struct CounterCase {
  const char* name;
  const char* file;
  Bytes saved;
  // The second run starts from the held value, which shows that it stays put and that the error is
  // not logged again.
  std::function<void(SavedCounter&)> step;  // run twice
  std::function<int32_t(SavedCounter&)> counter;
  int32_t expected;
  bool held;  // the limit was reached: logged once
};
void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

// The members are public because the steps and counters in the case table are lambdas outside the
// class.
class SavedCounter : public ProgressionFixture, public ::testing::WithParamInterface<CounterCase> {
 public:
  // Level 12 multiplies each point by 11.
  void ScorePoints(int32_t points) {
    // Set anew on each run, because the Win that ends a step moves the level on and the multiplier
    // is derived from it.
    levels_->commonLevelNumber = 12;
    events_->Call<Events::Progression::Start>();
    events_->Call(Events::Progression::AddScore(points));
  }
  void AddGems(int32_t count) { events_->Call(Events::Progression::AddGems(count)); }
  void WinBonus() {
    // Marks the running level as a bonus, so the win raises the bonus number instead of the common
    // one.
    levels_->bonusActivated = true;
    Win();
  }
  using ProgressionFixture::Win;
  LevelManager& levels() { return *levels_; }
  GemManager& gems() { return *gems_; }
  ScoreManager& score() { return *score_; }

  // Counts error lines by the fixed part of their text, so the same check serves scores, gems and
  // levels whatever name or limit the line carries.
  int HeldErrors() {
    int count = 0;
    for (const std::string& text : log_.Texts(engine::LogLevel::Error)) count += text.find(" is held at ") != std::string::npos;
    return count;
  }
};

TEST_P(SavedCounter, AStepPastTheLimitHoldsItThere) {
  const CounterCase& c = GetParam();
  PutFile(c.file, c.saved);
  StartProcess();
  c.step(*this);
  c.step(*this);
  EXPECT_EQ(c.counter(*this), c.expected);
  // Has to be read before the restart, so that the count covers the two steps and nothing the
  // second process may log.
  EXPECT_EQ(HeldErrors(), c.held ? 1 : 0);
  RestartProcess();
  // A value held in memory but saved differently would show here, since the counter is now read
  // back from the file.
  EXPECT_EQ(c.counter(*this), c.expected) << "what is held is what is saved";
}

INSTANTIATE_TEST_SUITE_P(
    Counters, SavedCounter,
    ::testing::Values(
        CounterCase{"ScoreReachingTheLimitExactly", ScoreManager::SAVE_FILE_NAME, Int32Bytes({0, HIGHEST - 22, 0}),
                    [](SavedCounter& f) {
                      // Two runs add 11 each, and HIGHEST - 22 + 22 lands on the limit without
                      // passing it, so no error is expected.
                      f.ScorePoints(1);
                      f.Win();
                    },
                    [](SavedCounter& f) { return f.score().GetScore(); }, HIGHEST, false},
        CounterCase{"ScorePastTheLimit", ScoreManager::SAVE_FILE_NAME, Int32Bytes({0, HIGHEST - 5, 0}),
                    [](SavedCounter& f) {
                      // Five points of room are left and the first run adds 11, so it already
                      // passes the limit.
                      f.ScorePoints(1);
                      f.Win();
                    },
                    [](SavedCounter& f) { return f.score().GetScore(); }, HIGHEST, true},
        CounterCase{"HugePointsPastTheLimit", ScoreManager::SAVE_FILE_NAME, Int32Bytes({0, 1000, 0}),
                    [](SavedCounter& f) {
                      // HIGHEST * 11 does not fit an int32 even before it is added to the 1000, so
                      // the product needs holding as well as the sum.
                      f.ScorePoints(HIGHEST);
                      f.Win();
                    },
                    [](SavedCounter& f) { return f.score().GetScore(); }, HIGHEST, true},
        CounterCase{"NegativePointsPastTheLowestScore", ScoreManager::SAVE_FILE_NAME, Int32Bytes({0, LOWEST + 5, 0}),
                    [](SavedCounter& f) {
                      // The lower limit is held in the same way: LOWEST + 5 - 11 would fall below
                      // it.
                      f.ScorePoints(-1);
                      f.Win();
                    },
                    [](SavedCounter& f) { return f.score().GetScore(); }, LOWEST, true},
        CounterCase{"GemsPastTheLimit", GemManager::SAVE_FILE_NAME, SaveFixture::IntImage(HIGHEST - 3),
                    [](SavedCounter& f) { f.AddGems(5); }, [](SavedCounter& f) { return f.gems().GetGemCount(); },
                    HIGHEST, true},
        CounterCase{"CommonLevelAtTheLimit", LevelManager::SAVE_FILE_NAME, Int32Bytes({0, HIGHEST, 0, 1}),
                    [](SavedCounter& f) { f.Win(); },
                    [](SavedCounter& f) { return f.levels().GetCommonLevelNumber(); }, HIGHEST, true},
        CounterCase{"BonusLevelAtTheLimit", LevelManager::SAVE_FILE_NAME, Int32Bytes({0, 5, 0, HIGHEST}),
                    [](SavedCounter& f) { f.WinBonus(); },
                    [](SavedCounter& f) { return f.levels().GetBonusLevelNumber(); }, HIGHEST, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
