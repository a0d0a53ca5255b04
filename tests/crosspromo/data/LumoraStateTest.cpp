// "lumora.bin" behind its version: the values in order, and what a damaged file gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "crosspromo/data/LumoraState.h"
#include "kernel/save/SaveDataReader.h"
#include "kernel/save/SaveDataWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

LumoraAdData Ad(std::string adId, std::string gameId, int32_t probability, bool clicked, int32_t shows) {
  LumoraAdData ad;
  ad.adId = std::move(adId);
  ad.gameId = gameId;
  ad.gameName = "Name of " + gameId;
  ad.gameStoreSuffix = gameId;
  ad.probability = probability;
  ad.clicked = clicked;
  ad.showCount = shows;
  return ad;
}

// The values differ from the defaults where it matters: a tag that includes its own quotes, a
// negative probability, a tapped ad and a show count, so a field skipped or swapped in writing
// shows up in the comparison.
LumoraState Sample() {
  LumoraState state;
  state.storePath = "store";
  state.downloadPath = "https://cdn.example.com/v/";
  state.eTag = "\"abc\"";
  state.hasReceivedConfigFromServer = true;
  state.ads = {Ad("a.mp4", "com.example.a", 5, false, 3), Ad("b.mp4", "com.example.b", -2, true, 0)};
  return state;
}

// The names GameSave gives the writes.
struct Writer {
  void WriteString(std::string_view value) { bytes.WriteString(value); }
  void WriteInt(int32_t value) { bytes.WriteInt32(value); }
  void WriteBool(bool value) { bytes.WriteBool(value); }
  SaveDataWriter bytes;
};

// Gives the state's bytes alone, with no version number in front; that number belongs to the save
// file around them.
Bytes Written(const LumoraState& state) {
  Writer writer;
  WriteLumoraState(state, writer);
  return writer.bytes.bytes();
}

LumoraStateRead Read(Bytes bytes) {
  SaveDataReader reader(std::move(bytes));
  return ReadLumoraState(reader);
}

// The three strings and the flag of Sample(), then a raw count and what follows it.
Bytes HeaderThenCount(int32_t count, Bytes rest = {}) {
  SaveDataWriter writer;
  writer.WriteString("store");
  writer.WriteString("dl");
  writer.WriteString("tag");
  writer.WriteBool(true);
  writer.WriteInt32(count);
  writer.WriteBytes(rest);
  return writer.bytes();
}

TEST(LumoraState, WhatIsWrittenReadsBackAsItWas) {
  const LumoraStateRead read = Read(Written(Sample()));
  EXPECT_EQ(read.state, Sample());
  EXPECT_TRUE(read.errors.empty());
  // Later versions append: bytes past the list are left unread.
  Bytes longer = Written(Sample());
  longer.push_back(7);
  EXPECT_EQ(Read(longer).state, Sample());
}

TEST(LumoraState, TheLayoutIsFixed) {
  LumoraState state;
  state.eTag = "e";
  state.ads = {Ad("v", "g", 1, true, 2)};
  state.ads[0].gameName = "N";
  state.ads[0].gameStoreSuffix = "s";
  // Strings are a length, one byte here, and their characters; integers are four bytes, lowest
  // first. The two zeros are the empty paths, then come the tag, the flag and the count 1. The
  // record follows: id, probability, name, game id, store suffix, tapped, show count. Whether the
  // video is present and whether the game is installed have no byte, so they must be found out
  // again after loading. Changing this order would misread files already saved.
  const Bytes expected = {0, 0, 1, 'e', 0, 1, 0, 0, 0, 1, 'v', 1, 0, 0, 0, 1, 'N', 1, 'g', 1, 's', 1, 2, 0, 0, 0};
  EXPECT_EQ(Written(state), expected);
}

TEST(LumoraState, DamagedFilesLoseTheirTagAndKeepOnlyWholeRecords) {
  const Bytes whole = Written(Sample());
  Bytes cutAfterTag = HeaderThenCount(0);
  // Takes off the flag (1 byte) and the count (4 bytes), so the file ends right after the tag.
  cutAfterTag.resize(cutAfterTag.size() - 5);
  const Bytes oneAd = [] {
    LumoraState state = Sample();
    state.ads.resize(1);
    return Written(state);
  }();
  struct Case {
    const char* name;
    Bytes bytes;
    size_t ads;
    bool damaged;
    const char* eTag;
  };
  // A damaged file must lose its tag: sent along with the next request, it could bring a 304 and
  // the lost records would never come back. The largest count checks that the number is not
  // believed before the bytes are there. Cutting 3 bytes hits the second record's show count, so
  // the first record survives alone.
  const Case cases[] = {
      {"empty", {}, 0, true, ""},
      {"cut after the tag", cutAfterTag, 0, true, ""},
      {"count 0", HeaderThenCount(0), 0, false, "tag"},
      {"negative count", HeaderThenCount(-1, Bytes(40, 0)), 0, true, ""},
      {"largest count in 20 bytes", HeaderThenCount(std::numeric_limits<int32_t>::max(), Bytes(20, 0)), 0, true, ""},
      {"second record cut", Bytes(whole.begin(), whole.end() - 3), 1, true, ""},
      {"one of two records", Bytes(oneAd.begin(), oneAd.end()), 1, false, "\"abc\""},
  };
  for (const Case& c : cases) {
    const LumoraStateRead read = Read(c.bytes);
    EXPECT_EQ(read.state.ads.size(), c.ads) << c.name;
    EXPECT_EQ(!read.errors.empty(), c.damaged) << c.name;
    EXPECT_EQ(read.state.eTag, c.eTag) << c.name;
  }
}

TEST(LumoraState, RecordsWithUnsafeIdsAreDropped) {
  LumoraState state = Sample();
  // One bad record stands before the good ones and one after, which shows that the reader steps
  // over a dropped record in full and stays aligned for the next. Such a drop is no damage, so no
  // error is noted.
  state.ads.insert(state.ads.begin(), Ad("../Saves/progress.bin", "com.example.x", 9, false, 0));
  state.ads.push_back(Ad("", "com.example.y", 9, false, 0));
  const LumoraStateRead read = Read(Written(state));
  EXPECT_EQ(read.state.ads, Sample().ads);
  EXPECT_EQ(read.rejectedAdIds, (std::vector<std::string>{"../Saves/progress.bin", ""}));
  EXPECT_TRUE(read.errors.empty());
}

}  // namespace
