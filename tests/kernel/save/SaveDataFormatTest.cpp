// Golden bytes of the save-file format: files written here must read back everywhere.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "kernel/save/SaveDataReader.h"
#include "kernel/save/SaveDataWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes head by value, so the tail is appended to a copy and the caller's prefix stays as it was.
Bytes Concat(Bytes head, const std::string& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// One row of the format table. The expected bytes serve both directions: write must produce them
// and readBack must consume them, so changing a row changes what counts as the format.
struct GoldenCase {
  const char* name;
  std::function<void(SaveDataWriter&)> write;
  Bytes expected;
  std::function<void(SaveDataReader&)> readBack;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// without it the parameter would show up as a raw dump of the object's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class SaveDataGolden : public ::testing::TestWithParam<GoldenCase> {};

// The two halves are checked apart. The remaining and error checks at the end also catch a
// readBack that stops early or runs past the data.
TEST_P(SaveDataGolden, WritesExactlyTheseBytesAndReadsThemBack) {
  SaveDataWriter writer;
  GetParam().write(writer);
  EXPECT_EQ(writer.bytes(), GetParam().expected);

  // The reader gets the expected bytes, not the writer's output, so an error made the same way in
  // writer and reader cannot cancel itself out.
  SaveDataReader reader(GetParam().expected);
  GetParam().readBack(reader);
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(reader.error(), "");
}

std::string Letters(size_t count) { return std::string(count, 'q'); }

// Builds a row for a string of the given length, with only the length prefix spelled out by hand.
// The prefix holds seven bits per byte, lowest first, and the high bit says another byte follows:
// 200 is 1 * 128 + 72, so it becomes 0x48 | 0x80 = 0xC8, then 0x01. 127 still fits one byte and
// 128 is the first to need two. The lambdas capture by value because they run long after this call
// has returned.
GoldenCase StringCase(const char* name, size_t length, Bytes prefix) {
  return {name, [=](SaveDataWriter& w) { w.WriteString(Letters(length)); }, Concat(prefix, Letters(length)),
          [=](SaveDataReader& r) { EXPECT_EQ(r.ReadString(), Letters(length)); }};
}

INSTANTIATE_TEST_SUITE_P(
    Values, SaveDataGolden,
    ::testing::Values(
        GoldenCase{"VersionThenInts",
                   [](SaveDataWriter& w) {
                     w.WriteInt32(2);
                     w.WriteInt32(-1);
                     // Four different bytes pin the byte order: the lowest comes first, so this is
                     // stored as 78 56 34 12.
                     w.WriteInt32(0x12345678);
                     w.WriteInt32(std::numeric_limits<int32_t>::min());
                   },
                   {0x02, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0x80},
                   [](SaveDataReader& r) {
                     EXPECT_EQ(r.ReadInt32(), 2);
                     EXPECT_EQ(r.ReadInt32(), -1);
                     EXPECT_EQ(r.ReadInt32(), 0x12345678);
                     EXPECT_EQ(r.ReadInt32(), std::numeric_limits<int32_t>::min());
                   }},
        GoldenCase{"Longs",
                   [](SaveDataWriter& w) {
                     // Too large for 32 bits, so a writer that cut the value to an int would lose
                     // the upper four bytes, 20 14 D7 08.
                     w.WriteInt64(637'000'000'000'000'000);
                     w.WriteInt64(-2);
                   },
                   {0x00, 0x80, 0xEC, 0x01, 0x20, 0x14, 0xD7, 0x08, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                   [](SaveDataReader& r) {
                     EXPECT_EQ(r.ReadInt64(), 637'000'000'000'000'000);
                     EXPECT_EQ(r.ReadInt64(), -2);
                   }},
        GoldenCase{"Bools",
                   [](SaveDataWriter& w) {
                     w.WriteBool(true);
                     w.WriteBool(false);
                   },
                   {0x01, 0x00},
                   [](SaveDataReader& r) {
                     EXPECT_EQ(r.ReadBool(), true);
                     EXPECT_EQ(r.ReadBool(), false);
                   }},
        StringCase("EmptyString", 0, {0x00}), StringCase("String127", 127, {0x7F}),
        StringCase("String128", 128, {0x80, 0x01}), StringCase("String200", 200, {0xC8, 0x01}),
        StringCase("String300", 300, {0xAC, 0x02}),
        GoldenCase{"Utf8IsStoredAsItsBytes", [](SaveDataWriter& w) { w.WriteString("Gr\xC3\xBC\xC3\x9F"); },
                   {0x06, 'G', 'r', 0xC3, 0xBC, 0xC3, 0x9F},
                   [](SaveDataReader& r) { EXPECT_EQ(r.ReadString(), "Gr\xC3\xBC\xC3\x9F"); }}));

// The writer only produces 0 and 1 for a bool, but the reader accepts a wider range, which this
// pins.
TEST(SaveDataReader, AnyNonZeroByteReadsAsTrue) {
  SaveDataReader reader(Bytes{0x02, 0xFF, 0x00});
  EXPECT_EQ(reader.ReadBool(), true);
  EXPECT_EQ(reader.ReadBool(), true);
  EXPECT_EQ(reader.ReadBool(), false);
}

struct DamagedCase {
  const char* name;
  Bytes bytes;
  std::function<bool(SaveDataReader&)> read;  // true when the read succeeded
  std::string error;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class SaveDataDamaged : public ::testing::TestWithParam<DamagedCase> {};

// A failed read must also use up the reader: remaining() drops to 0 even when bytes were left. In
// the row with the 200-byte string, 'a' and 'b' are still there, and without this rule the
// ReadBool at the end would take 'a' for true.
TEST_P(SaveDataDamaged, FailsWithAReasonAndEveryLaterReadFailsToo) {
  SaveDataReader reader(GetParam().bytes);
  EXPECT_FALSE(GetParam().read(reader));
  EXPECT_EQ(reader.error(), GetParam().error);
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(reader.ReadBool(), std::nullopt);
}

// These reduce results of different types to a plain success flag, so one function type fits every
// row of the table.
auto ReadsInt = [](SaveDataReader& r) { return r.ReadInt32().has_value(); };
auto ReadsLong = [](SaveDataReader& r) { return r.ReadInt64().has_value(); };
auto ReadsString = [](SaveDataReader& r) { return r.ReadString().has_value(); };

// The lengths are decoded as in StringCase, and the byte counts in the messages are taken after
// the prefix. FF FF FF FF 07 gives 28 set bits plus three more, 2147483647, the largest int; with
// 0F as the last byte all 32 bits are set, which is -1. In the six-byte row the fifth byte still
// announces another one, and a lone 80 announces a byte that never comes.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveDataDamaged,
    ::testing::Values(
        DamagedCase{"IntPastTheEnd", {0x01, 0x02, 0x03}, ReadsInt, "Unable to read an int: 3 of 4 bytes left"},
        DamagedCase{"LongPastTheEnd", {0x01, 0x02, 0x03, 0x04}, ReadsLong, "Unable to read a long: 4 of 8 bytes left"},
        DamagedCase{"StringLongerThanTheBytesLeft",
                    {0xC8, 0x01, 'a', 'b'},
                    ReadsString,
                    "Unable to read a string of 200 bytes: 2 bytes left"},
        DamagedCase{"HugeLengthPrefix",
                    {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'},
                    ReadsString,
                    "Unable to read a string of 2147483647 bytes: 1 bytes left"},
        DamagedCase{"NegativeLength", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, ReadsString,
                    "Unable to read a string: negative length"},
        DamagedCase{"LengthOfSixBytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, ReadsString,
                    "Unable to read a string: its length is longer than five bytes"},
        DamagedCase{"DataEndsInsideTheLength", {0x80}, ReadsString,
                    "Unable to read a string: the data ends inside its length"}));

}  // namespace
