/*
 * Checks how a URL or path is handed to an external program, using a shell script in place of the
 * real one that records its arguments in a file. The tests open a target, wait for the script's
 * end marker and compare the recorded text, which shows both how many arguments arrived and that
 * they were unchanged.
 */
#include "engine/platform/UrlOpener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/engine/platform/ScratchFolder.h"

using engine::DesktopUrlOpener;
using engine::HasUrlScheme;

namespace {

// A stand-in xdg-open that writes each argument it got on its own line, then a marker line.
class UrlOpenerTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    script_ = Path("xdg-open");
    // Quoting "$@" keeps an argument with spaces in one piece, and the marker comes last, so once
    // it is there all arguments are too.
    Put(script_, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + Path("args").string() +
                     "'; done\necho end >> '" + Path("args").string() + "'\n");
    ::chmod(script_.c_str(), 0755);
  }

  std::string WaitForArguments() {
    // The script runs in its own process, so its output is polled for, up to 2000 times 5 ms, or
    // ten seconds. After that the incomplete text is returned and the comparison fails.
    for (int i = 0; i < 2000 && Contents(Path("args")).find("end\n") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Contents(Path("args"));
  }

  std::filesystem::path script_;
};

TEST_F(UrlOpenerTest, HostileUrlReachesTheProgramAsOneArgumentAndRunsNothingElse) {
  // Holds spaces, quotes, a semicolon and command substitutions. If a shell ever interpreted it,
  // one of the two files would be created.
  const std::string url = "https://example.test/a b?q=\"x\";touch '" + Path("pwned").string() +
                          "';$(touch " + Path("pwned2").string() + ")`id`";
  DesktopUrlOpener opener(false, script_.string());

  ASSERT_TRUE(opener.Open(url));

  EXPECT_EQ(WaitForArguments(), url + "\nend\n");
  EXPECT_FALSE(std::filesystem::exists(Path("pwned")));
  EXPECT_FALSE(std::filesystem::exists(Path("pwned2")));
}

TEST_F(UrlOpenerTest, RefusesWhatIsNeitherAUrlNorAnAbsolutePath) {
  DesktopUrlOpener opener(false, script_.string());
  // Targets with a leading dash would be taken as options by the program, and ":nothing" has an
  // empty scheme.
  for (const std::string target : {"", "relative/file.png", "-n", "--help", ":nothing"})
    EXPECT_FALSE(opener.Open(target)) << target;
  EXPECT_TRUE(opener.Open(Path("Icon.jpg").string()));
  // The script appends to its record, so a refused target that had started it would show up here
  // as extra lines. The picture itself does not exist; the form of the path is enough.
  EXPECT_EQ(WaitForArguments(), Path("Icon.jpg").string() + "\nend\n");
}

TEST_F(UrlOpenerTest, MissingProgramAndHeadlessRunsStartNothing) {
  DesktopUrlOpener missing(false, Path("no-such-program").string());
  EXPECT_FALSE(missing.Open("https://example.test/"));

  DesktopUrlOpener headless(true, script_.string());
  // A headless run reports success without starting the program, so callers go on as usual.
  EXPECT_TRUE(headless.Open("https://example.test/"));
  EXPECT_FALSE(std::filesystem::exists(Path("args")));
}

TEST(UrlSchemeTest, RecognisesSchemes) {
  struct Case {
    const char* target;
    bool url;
  };
  // A scheme starts with a letter and has no slash or space before its colon, which rules out
  // "/tmp/a:b", "1http:" and "ht tp:".
  const Case cases[] = {{"https://a", true},   {"market://details?id=a.b", true}, {"instagram://user", true},
                        {"/tmp/a:b", false},    {"1http://a", false},              {"ht tp://a", false},
                        {"", false},            {"mailto:x@y", true}};
  for (const auto& c : cases) EXPECT_EQ(HasUrlScheme(c.target), c.url) << c.target;
}

}  // namespace
