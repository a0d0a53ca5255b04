// The configuration answer's body: what each key gives, and bodies refused whole.

#include <gtest/gtest.h>

#include <string>

#include "crosspromo/data/LumoraConfigAnswer.h"

namespace {

TEST(LumoraConfigAnswer, KeysArePresentOrAbsentEachOnTheirOwn) {
  std::string error;
  // The three ads cover the forms of "prob": a number, a number in a string, and none, which gives
  // 1. A missing name gives an empty string, not an error.
  auto answer = ParseLumoraConfigAnswer(
      R"({"str":"s","dl":"https://cdn.example.com/","ads":[
          {"adId":"a.mp4","prob":4,"gName":"A","gId":"com.example.a","strSuff":"com.example.a"},
          {"adId":"b.mp4","prob":"-7"},
          {"adId":"c.mp4"}]})",
      error);
  ASSERT_TRUE(answer) << error;
  EXPECT_EQ(answer->storePath, "s");
  EXPECT_EQ(answer->downloadPath, "https://cdn.example.com/");
  ASSERT_TRUE(answer->ads);
  ASSERT_EQ(answer->ads->size(), 3u);
  EXPECT_EQ((*answer->ads)[0].gameName, "A");
  EXPECT_EQ((*answer->ads)[0].gameId, "com.example.a");
  EXPECT_EQ((*answer->ads)[0].gameStoreSuffix, "com.example.a");
  EXPECT_EQ((*answer->ads)[0].probability, 4);
  EXPECT_EQ((*answer->ads)[1].probability, -7);
  EXPECT_EQ((*answer->ads)[2].probability, 1);
  EXPECT_EQ((*answer->ads)[2].gameName, "");

  auto bare = ParseLumoraConfigAnswer("{}", error);
  ASSERT_TRUE(bare);
  // An absent key stays unset, which differs from an empty value: the manager keeps its list when
  // "ads" is missing and clears it when "ads" is [].
  EXPECT_FALSE(bare->storePath);
  EXPECT_FALSE(bare->downloadPath);
  EXPECT_FALSE(bare->ads);
  auto empty = ParseLumoraConfigAnswer(R"({"ads":[]})", error);
  ASSERT_TRUE(empty && empty->ads);
  EXPECT_TRUE(empty->ads->empty());
}

TEST(LumoraConfigAnswer, BodiesNotOfTheFormAreRefusedWhole) {
  // One wrong value anywhere refuses the whole body, even inside a single ad. The two long numbers
  // lie one past each end of the int32 range, 2147483647 and -2147483648, so a parser that wrapped
  // or clamped them would fail here.
  const char* bodies[] = {
      "",
      "not json",
      "[]",
      "\"text\"",
      R"({"str":1})",
      R"({"dl":null})",
      R"({"ads":{}})",
      R"({"ads":[1]})",
      R"({"ads":[{"adId":7}]})",
      R"({"ads":[{"adId":"a.mp4","prob":2.5}]})",
      R"({"ads":[{"adId":"a.mp4","prob":"2x"}]})",
      R"({"ads":[{"adId":"a.mp4","prob":""}]})",
      R"({"ads":[{"adId":"a.mp4","prob":2147483648}]})",
      R"({"ads":[{"adId":"a.mp4","prob":"-2147483649"}]})",
      R"({"ads":[{"adId":"a.mp4","prob":true}]})",
      R"({"ads":[{"adId":"a.mp4","gName":["x"]}]})",
  };
  for (const char* body : bodies) {
    // Declared inside the loop, so a message left by an earlier body cannot satisfy the check for
    // this one.
    std::string error;
    EXPECT_FALSE(ParseLumoraConfigAnswer(body, error)) << body;
    EXPECT_FALSE(error.empty()) << body;
  }
}

TEST(LumoraConfigAnswer, AdsWithUnsafeIdsAreLeftOutAndNamed) {
  std::string error;
  auto answer = ParseLumoraConfigAnswer(
      R"({"ads":[{"adId":"../Saves/progress.bin"},{"adId":"ok.mp4"},{"gId":"com.example.noid"},{"adId":"a/b"}]})",
      error);
  ASSERT_TRUE(answer && answer->ads);
  ASSERT_EQ(answer->ads->size(), 1u);
  EXPECT_EQ((*answer->ads)[0].adId, "ok.mp4");
  // A bad id costs only its own ad, unlike a wrong type. The ad without "adId" is listed as an
  // empty string, and the names keep the order of the answer.
  EXPECT_EQ(answer->rejectedAdIds, (std::vector<std::string>{"../Saves/progress.bin", "", "a/b"}));
}

}  // namespace
