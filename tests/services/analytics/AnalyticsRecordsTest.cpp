/*
 * Checks the JSON lines that the desktop analytics service produces and how the file sink stores
 * them. The first tests send events through a service whose sink keeps its lines in memory and
 * parse the newest one. The later ones write real files in a scratch folder to check awkward
 * texts, the move to a second file when the first is full, and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsFileSink.h"
#include "engine/platform/DesktopAnalyticsService.h"
#include "tests/engine/platform/ScratchFolder.h"
#include "tests/support/MemoryAnalyticsSink.h"

namespace {

using nlohmann::json;

std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsRecordsTest : public ScratchFolder {
 protected:
  // Must stay declared before service_, whose initializer passes this list to the sink; members
  // are initialized in the order of their declaration.
  std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
  engine::DesktopAnalyticsService service_{std::make_unique<testing_support::MemoryAnalyticsSink>(lines_)};

  // Parses the newest line anew at each call and needs at least one record to have been sent.
  json Last() const { return json::parse(lines_->back()); }
};

TEST_F(AnalyticsRecordsTest, EachKindOfReportIsOneObjectWithItsFields) {
  service_.SendDesignEvent("Session:Start:01", 1);
  EXPECT_EQ(Last()["kind"], "design");
  EXPECT_EQ(Last()["id"], "Session:Start:01");
  EXPECT_EQ(Last()["value"], 1.0);
  EXPECT_TRUE(Last()["real"].is_number());
  // The time differs at every run, so only its length is compared: 24 characters, with
  // milliseconds and the closing Z.
  EXPECT_EQ(Last()["wall"].get<std::string>().size(), std::string("2026-01-02T03:04:05.678Z").size());

  service_.SendProgressionEvent(engine::ProgressionStatus::Fail, "Level_0003");
  EXPECT_EQ(Last()["kind"], "progression");
  EXPECT_EQ(Last()["status"], "fail");
  EXPECT_EQ(Last()["id"], "Level_0003");

  service_.SendResourceEvent(engine::ResourceFlow::Sink, "Gem", 250, "Default", "Skin");
  EXPECT_EQ(Last()["kind"], "resource");
  EXPECT_EQ(Last()["flow"], "sink");
  EXPECT_EQ(Last()["amount"], 250.0);
  EXPECT_EQ(Last()["itemId"], "Skin");

  service_.SendErrorEvent(engine::ErrorSeverity::Error, "Video missing");
  EXPECT_EQ(Last()["kind"], "error");
  EXPECT_EQ(Last()["severity"], "error");
  EXPECT_EQ(Last()["message"], "Video missing");
}

// A dimension applies only to events sent after it was set, so the first record has none. Slot 2
// was never set and is left out of the record, while slot 4 does not exist and is logged as an
// error.
TEST_F(AnalyticsRecordsTest, CustomDimensionsRideOnLaterEventsAndABadSlotIsRefused) {
  engine::LogCapture log;
  service_.SendDesignEvent("Before", 1);
  service_.SetCustomDimension(1, "Group_03");
  service_.SetCustomDimension(3, "B");
  service_.SetCustomDimension(4, "nowhere");
  service_.SendDesignEvent("After", 1);

  EXPECT_FALSE(json::parse(lines_->front()).contains("dimension01"));
  EXPECT_EQ(Last()["dimension01"], "Group_03");
  EXPECT_FALSE(Last().contains("dimension02"));
  EXPECT_EQ(Last()["dimension03"], "B");
  EXPECT_FALSE(Last().contains("dimension04"));
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Analytics has no custom dimension 4"}));
}

TEST_F(AnalyticsRecordsTest, EveryFileLineParsesBackAwkwardTextsIncluded) {
  struct Case {
    std::string text;
    std::string readBack;
  };
  // The UTF-8 form of U+FFFD, which takes the place of bytes that are not valid UTF-8.
  const std::string replacement = "\xEF\xBF\xBD";
  // Valid text must come back unchanged, control characters included; the nul case passes its
  // length, 10, because a plain literal would end at the nul. The two stray bytes FF and FE become
  // two replacements, whereas the unfinished sequence E2 82 becomes one.
  const Case cases[] = {
      {"plain", "plain"},
      {"quote \" and backslash \\", "quote \" and backslash \\"},
      {"two\nlines\r\nand a\ttab", "two\nlines\r\nand a\ttab"},
      {std::string("nul\0inside", 10), std::string("nul\0inside", 10)},
      {"\x01\x1f control", "\x01\x1f control"},
      {"gr\xC3\xBC\xC3\x9F \xF0\x9F\x8E\xB2", "gr\xC3\xBC\xC3\x9F \xF0\x9F\x8E\xB2"},
      {"broken \xFF\xFE end", "broken " + replacement + replacement + " end"},
      {"cut \xE2\x82", "cut " + replacement},
      {"\x80 lone", replacement + " lone"},
  };
  const auto path = Path("analytics.jsonl");
  {
    engine::DesktopAnalyticsService service(std::make_unique<engine::AnalyticsFileSink>(path));
    for (const Case& c : cases) service.SendErrorEvent(engine::ErrorSeverity::Error, c.text);
  }  // the sink writes what is queued before it goes

  std::vector<std::string> lines = FileLines(path);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    // With exceptions turned off, a bad line gives a discarded value, so the assertion can print
    // the line.
    json record = json::parse(lines[i], nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << lines[i];
    EXPECT_EQ(record["message"].get<std::string>(), cases[i].readBack) << i;
  }
}

// Each record is 56 bytes plus a line end, so six take 342 bytes. That passes the limit of 200
// once but not twice, and all six must be found across the two files.
TEST_F(AnalyticsRecordsTest, AFullFileIsMovedAsideAndAFreshOneBegun) {
  const auto path = Path("analytics.jsonl");
  engine::AnalyticsFileSink sink(path, 200);
  for (int i = 0; i < 6; ++i) {
    sink.Write(json{{"n", i}, {"pad", std::string(40, 'x')}}.dump());
    sink.Flush();
  }

  std::vector<std::string> older = FileLines(engine::AnalyticsFileSink::RotatedPath(path));
  std::vector<std::string> newer = FileLines(path);
  ASSERT_FALSE(older.empty());
  ASSERT_FALSE(newer.empty());
  EXPECT_EQ(older.size() + newer.size(), 6u);
  EXPECT_EQ(json::parse(older.front())["n"], 0);
  // The numbers go on without a gap: if the older file holds 0 to 2, the newer one must begin with
  // 3.
  EXPECT_EQ(json::parse(newer.front())["n"], older.size());
}

TEST_F(AnalyticsRecordsTest, AnUnwritableFileIsLoggedOnceByTheMainThread) {
  engine::LogCapture log;
  engine::Log::SetStderrEnabled(false);
  // A folder at the sink's own path makes opening the file fail. Both rounds of Write and Flush
  // meet the failure, but only one error may be logged.
  std::filesystem::create_directories(Path("folder-in-the-way"));
  engine::AnalyticsFileSink sink(Path("folder-in-the-way"));
  sink.Write("{}");
  sink.Flush();
  sink.Write("{}");
  sink.Flush();
  engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
