/*
 * Checks that a group of files is replaced together or not at all, even when the program stops
 * halfway. New contents are staged first, a journal naming each file and its backup then commits
 * the group, and after that the staged files take the place of the targets. Recovery carries a
 * complete journal through to the end, while a missing or damaged one leaves the old contents. The
 * tests start from old contents in a and b, and either write a group or lay out by hand what a
 * stop would leave behind.
 */
#include "engine/platform/AtomicFileGroup.h"

#include "tests/engine/platform/ScratchFolder.h"

using engine::GroupedFile;
using engine::StagedPathFor;

namespace {

// The closing end line is what makes a journal count as committed. Each line before it pairs a
// file with its backup, split by a tab.
const char* const COMMITTED_JOURNAL = "file group 1\na\ta1\nb\tb1\nend\n";

class AtomicFileGroupTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    Put(Path("a"), "old a");
    Put(Path("b"), "old b");
  }
  std::filesystem::path Journal() const { return Path("group.journal"); }
  // Each entry holds the file's name, its backup name and the new bytes. Names are relative to the
  // folder, and a backup of nullopt means the old content is not kept.
  std::vector<GroupedFile> NewFiles() const { return {{"a", "a1", Bytes("new a")}, {"b", "b1", Bytes("new b")}}; }
  void ExpectNothingLeftOver() {
    EXPECT_FALSE(std::filesystem::exists(Journal()));
    EXPECT_FALSE(std::filesystem::exists(StagedPathFor(Path("a"))));
    EXPECT_FALSE(std::filesystem::exists(StagedPathFor(Path("b"))));
  }
  std::string backupErrors_;
};

TEST_F(AtomicFileGroupTest, ReplacesEveryFileAndKeepsEachOldContentAsItsBackup) {
  engine::FileResult result = engine::WriteFilesTogether(Journal(), NewFiles(), backupErrors_);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(Contents(Path("a")), "new a");
  EXPECT_EQ(Contents(Path("b")), "new b");
  EXPECT_EQ(Contents(Path("a1")), "old a");
  EXPECT_EQ(Contents(Path("b1")), "old b");
  EXPECT_TRUE(backupErrors_.empty());
  ExpectNothingLeftOver();
}

TEST_F(AtomicFileGroupTest, ANameThatLeavesTheFolderIsRefusedBeforeAnythingIsWritten) {
  std::vector<GroupedFile> files = NewFiles();
  // The bad name comes last, so a writer that checked each name only on reaching it would already
  // have touched a and b.
  files.push_back({"../c", std::nullopt, Bytes("x")});
  EXPECT_FALSE(engine::WriteFilesTogether(Journal(), files, backupErrors_).ok);
  EXPECT_EQ(Contents(Path("a")), "old a");
  ExpectNothingLeftOver();
}

// The states a kill can leave, each set up by hand, and what the next start must make of them.
struct StopCase {
  const char* name;
  const char* journal;  // null: none written yet
  bool aAlreadyReplaced;
  bool recovers;  // false: the old contents stay
};

class StoppedGroup : public AtomicFileGroupTest, public testing::WithParamInterface<StopCase> {};

TEST_P(StoppedGroup, RecoveryLeavesAllFilesNewOrAllOld) {
  const StopCase& c = GetParam();
  // Files are replaced in order, a before b, so in each of these states b is still waiting in its
  // staged file.
  Put(StagedPathFor(Path("b")), "new b");
  // Once a is replaced, its staged file is gone and its old content is in a1. Recovery must accept
  // that and go on with b, without backing up the new a over a1.
  if (c.aAlreadyReplaced) {
    Put(Path("a1"), "old a");
    Put(Path("a"), "new a");
  } else {
    Put(StagedPathFor(Path("a")), "new a");
  }
  if (c.journal) Put(Journal(), c.journal);

  engine::FileResult result = engine::RecoverFileGroup(Journal(), backupErrors_);

  // Without a journal nothing was committed, so keeping the old files is a success. Only a journal
  // that exists but cannot be used is an error.
  bool damaged = c.journal && !c.recovers;
  EXPECT_EQ(result.ok, !damaged) << result.error;
  EXPECT_EQ(Contents(Path("a")), c.recovers ? "new a" : "old a");
  EXPECT_EQ(Contents(Path("b")), c.recovers ? "new b" : "old b");
  if (c.recovers) {
    EXPECT_EQ(Contents(Path("a1")), "old a");
    EXPECT_EQ(Contents(Path("b1")), "old b");
    ExpectNothingLeftOver();
  }
  // A damaged journal has to go too, or the next start would meet it again.
  EXPECT_FALSE(std::filesystem::exists(Journal()));
}

// The damaged journal lacks its end line, as if its writing was cut short. The last case has the
// end line but names ../a, so a complete journal is refused as well if it points out of the
// folder.
INSTANTIATE_TEST_SUITE_P(
    AtomicFileGroupTest, StoppedGroup,
    testing::Values(StopCase{"BeforeTheCommit", nullptr, false, false},
                    StopCase{"RightAfterTheCommit", COMMITTED_JOURNAL, false, true},
                    StopCase{"HalfwayThroughTheReplacing", COMMITTED_JOURNAL, true, true},
                    StopCase{"WithADamagedJournal", "file group 1\na\ta1\nb\tb1\n", false, false},
                    StopCase{"WithAJournalNamingAFileOutside", "file group 1\n../a\ta1\nend\n", false, false}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(AtomicFileGroupTest, AGroupLeftUnfinishedIsFinishedBeforeTheNextOne) {
  Put(StagedPathFor(Path("a")), "new a");
  Put(StagedPathFor(Path("b")), "new b");
  Put(Journal(), COMMITTED_JOURNAL);
  Put(Path("c"), "old c");
  // The new group uses the same journal path, so the old group must be finished first: replacing
  // its journal would lose the only record that a and b were still due.
  ASSERT_TRUE(engine::WriteFilesTogether(Journal(), {{"c", std::nullopt, Bytes("new c")}}, backupErrors_).ok);
  EXPECT_EQ(Contents(Path("a")), "new a");
  EXPECT_EQ(Contents(Path("b")), "new b");
  EXPECT_EQ(Contents(Path("c")), "new c");
  EXPECT_FALSE(std::filesystem::exists(Path("c1")));
  ExpectNothingLeftOver();
}

}  // namespace
