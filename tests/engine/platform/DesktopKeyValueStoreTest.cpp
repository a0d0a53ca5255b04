/*
 * Checks a key-value store kept in one JSON file: what is set reaches the file by Flush, and a
 * second store on the same path must read it back. Wrongly typed values read as absent, while a
 * damaged file or a failed write is logged. Stderr is off during the tests, and the log capture in
 * the fixture is what they inspect.
 */
#include "engine/platform/DesktopKeyValueStore.h"

#include "engine/core/Log.h"
#include "tests/engine/platform/ScratchFolder.h"

using engine::DesktopKeyValueStore;
using engine::LogLevel;

namespace {

class DesktopKeyValueStoreTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    ScratchFolder::TearDown();
  }
  engine::LogCapture log_;
};

TEST_F(DesktopKeyValueStoreTest, ValuesSurviveAFlushAndANewStore) {
  {
    DesktopKeyValueStore store(Path("settings.json"));
    store.SetString("language", "English");
    store.SetInt("sound", 0);
    store.SetInt("music", 1);
    ASSERT_TRUE(store.Flush());
  }
  DesktopKeyValueStore reopened(Path("settings.json"));
  EXPECT_EQ(reopened.GetString("language"), "English");
  // A stored zero has to come back as a value, distinct from the nullopt of an absent key.
  EXPECT_EQ(reopened.GetInt("sound"), 0);
  EXPECT_EQ(reopened.GetInt("music"), 1);
  EXPECT_FALSE(reopened.HasKey("vibration"));
}

TEST_F(DesktopKeyValueStoreTest, UnflushedValuesAreNotStored) {
  {
    DesktopKeyValueStore store(Path("settings.json"));
    // The store is destroyed without a Flush, and its destructor must not write the value either.
    store.SetInt("sound", 1);
  }
  EXPECT_FALSE(DesktopKeyValueStore(Path("settings.json")).HasKey("sound"));
}

TEST_F(DesktopKeyValueStoreTest, AValueOfAnotherTypeReadsAsAbsent) {
  // The last number is well formed but does not fit in 32 bits; it must read as absent rather than
  // be cut down.
  Put(Path("settings.json"), R"({"sound": "loud", "language": 3, "music": 99999999999})");
  DesktopKeyValueStore store(Path("settings.json"));
  EXPECT_TRUE(store.HasKey("sound"));
  EXPECT_EQ(store.GetInt("sound"), std::nullopt);
  EXPECT_EQ(store.GetString("language"), std::nullopt);
  EXPECT_EQ(store.GetInt("music"), std::nullopt);
}

TEST_F(DesktopKeyValueStoreTest, ADamagedFileIsLoggedAndReadsAsEmpty) {
  Put(Path("settings.json"), "{\"sound\": 1,");
  DesktopKeyValueStore store(Path("settings.json"));
  // The entry before the break is complete, yet nothing is salvaged from a file that fails to
  // parse.
  EXPECT_FALSE(store.HasKey("sound"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Stored settings are damaged and were ignored"));
}

TEST_F(DesktopKeyValueStoreTest, AFailedFlushIsLoggedAndReported) {
  // A folder with something in it occupies the file's path, so it can be neither opened for
  // writing nor replaced by a file.
  std::filesystem::create_directories(Path("settings.json") / "occupied");
  DesktopKeyValueStore store(Path("settings.json"));
  store.SetInt("sound", 1);
  // Drops whatever opening the store logged, so the count below belongs to the flush.
  log_.Clear();
  EXPECT_FALSE(store.Flush());
  ASSERT_EQ(log_.Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(log_.Texts(LogLevel::Error)[0].rfind("Could not store settings: ", 0), 0u);
}

}  // namespace
