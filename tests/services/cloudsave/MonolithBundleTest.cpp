// The bundle format, and what unpacking refuses: a bundle comes from outside the device.
#include <gtest/gtest.h>

#include "kernel/save/SaveDataWriter.h"
#include "services/cloudsave/MonolithBundle.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(MonolithBundle, PacksTheFieldsInOrderAndUnpacksThemBack) {
  SaveDictionary files;
  files.Put("progress.bin", {1, 2, 3});
  // A file without bytes is still an entry and must come back, not vanish.
  files.Put("gems.bin", {});
  files.Put("score.bin", {9});

  Bytes bundle = MonolithBundle::Pack(files);

  SaveDataWriter expected;
  expected.WriteString("MONOLITH");
  expected.WriteInt32(1);
  expected.WriteInt32(3);
  // Walks the dictionary in its own order, which Pack has to follow for the bytes to match.
  for (const auto& [name, bytes] : files.entries()) {
    expected.WriteString(name);
    expected.WriteInt32(static_cast<int32_t>(bytes.size()));
    expected.WriteBytes(bytes);
  }
  EXPECT_EQ(bundle, expected.bytes());
  std::string error;
  EXPECT_EQ(MonolithBundle::Unpack(bundle, error), files) << error;
}

TEST(MonolithBundle, EmptyBytesAreAnEmptyBundleAndALaterEntryReplacesAnEarlierOne) {
  std::string error;
  // Zero bytes have no header, yet they mean "no files" and not a broken bundle.
  auto empty = MonolithBundle::Unpack({}, error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());

  SaveDataWriter twice;
  twice.WriteString("MONOLITH");
  twice.WriteInt32(1);
  twice.WriteInt32(2);
  // The count says 2 and both entries are read, but they share a name, so one file remains and it
  // holds the later byte.
  for (uint8_t value : {1, 2}) {
    twice.WriteString("gems.bin");
    twice.WriteInt32(1);
    twice.WriteBytes(Bytes{value});
  }
  auto files = MonolithBundle::Unpack(twice.bytes(), error);
  ASSERT_TRUE(files) << error;
  ASSERT_EQ(files->size(), 1u);
  EXPECT_EQ(*files->Find("gems.bin"), Bytes{2});
}

// A valid start: header, version, count.
SaveDataWriter Start(int32_t count, const char* header = "MONOLITH") {
  SaveDataWriter writer;
  writer.WriteString(header);
  writer.WriteInt32(1);
  // Written as given and not checked against the entries, so a case can declare more than it adds.
  writer.WriteInt32(count);
  return writer;
}

struct BadBundle {
  const char* name;
  Bytes bytes;
  const char* reason;  // part of the error text
};
void PrintTo(const BadBundle& c, std::ostream* out) { *out << c.name; }

// Runs `build` at once, while the cases are being registered, so each case carries finished bytes.
// The arguments come in another order than the fields of BadBundle.
BadBundle Make(const char* name, const char* reason, auto build) {
  return {name, build(), reason};
}

class RefusedBundle : public testing::TestWithParam<BadBundle> {};

TEST_P(RefusedBundle, IsRejectedWhole) {
  std::string error;
  // A refusal gives no dictionary at all, not even the entries read before the fault.
  EXPECT_FALSE(MonolithBundle::Unpack(GetParam().bytes, error));
  // The reason is checked as well, or a case could pass because it was refused for some other
  // fault.
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBundle,
    testing::Values(
        Make("WrongHeader", "header invalid", [] { return Start(0, "MONOLITHS").bytes(); }),
        Make("HeaderOnly", "before its count",
             [] {
               // Ends before the version too; the expected message names the count for both.
               SaveDataWriter w;
               w.WriteString("MONOLITH");
               return w.bytes();
             }),
        Make("NegativeCount", "declares -1 files", [] { return Start(-1).bytes(); }),
        Make("HugeCount", "declares 2147483647 files", [] { return Start(2147483647).bytes(); }),
        Make("CutEntry", "cut short",
             [] {
               // The first entry is whole and the second ends inside its name, so the fault shows
               // up after a good file was already read.
               SaveDataWriter w = Start(2);
               w.WriteString("gems.bin");
               w.WriteInt32(1);
               w.WriteBytes(Bytes{7});
               w.WriteBytes(Bytes{20, 's', 'c'});  // a name of 20 bytes, cut after two
               return w.bytes();
             }),
        Make("NegativeLength", "declares -4 bytes",
             [] {
               SaveDataWriter w = Start(1);
               w.WriteString("gems.bin");
               w.WriteInt32(-4);
               return w.bytes();
             }),
        Make("LengthBeyondTheEnd", "declares 100 bytes",
             [] {
               SaveDataWriter w = Start(1);
               w.WriteString("gems.bin");
               // Declares 100 bytes where three follow, so the length has to be checked against
               // what is left before it is used.
               w.WriteInt32(100);
               w.WriteBytes(Bytes{1, 2, 3});
               return w.bytes();
             }),
        Make("NameLeavingTheFolder", "\"../x\"",
             [] {
               SaveDataWriter w = Start(1);
               w.WriteString("../x");
               // A length of zero is valid, which leaves the name as the only fault.
               w.WriteInt32(0);
               return w.bytes();
             }),
        Make("EmptyName", "no save file",
             [] {
               SaveDataWriter w = Start(1);
               // The name has to be refused although the entry around it is well formed.
               w.WriteString("");
               w.WriteInt32(0);
               return w.bytes();
             }),
        Make("OverTheSizeCap", "more than", [] {
          SaveDataWriter w = Start(0);
          // With a count of 0 the start alone would be a valid bundle. MAX_BYTES of padding after
          // it puts the total over the cap by the few bytes of that start.
          w.WriteBytes(Bytes(MonolithBundle::MAX_BYTES, 0));
          return w.bytes();
        })),
    [](const testing::TestParamInfo<BadBundle>& info) { return std::string(info.param.name); });

}  // namespace
