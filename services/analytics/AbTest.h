#pragma once
// Up to three A/B tests, checked at creation. Their assignment (a variant drawn by weight on the
// device, kept in "test.bin" and reported as custom dimensions and one design event per test)
// runs only when Initialize is called, and the game never calls it: no group is drawn, saved or
// sent. Validity messages go to the developers' log only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "services/analytics/AbTestConfig.h"

class AbTest : public engine::Component {
  COMPONENT_TYPE(AbTest)

 public:
  static constexpr const char* SAVE_FILE_NAME = "test.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 1;
  static constexpr int32_t MIN_ID = 1;
  static constexpr int32_t MAX_ID = 20;
  static constexpr size_t TEST_COUNT = 3;

  struct Test : AbTestDefinition {
    bool isActive = false;
    bool isInitialized = false;

    bool CheckValidity() const;
    void Init();
    bool IsActive() const;
    bool IsInitializedAndActive() const;
    bool HasVariant(std::string_view variant) const;
    int32_t GetVariantId(std::string_view variant) const;
    std::string GetDefaultVariant() const;
    // None when no variant has any weight.
    std::optional<std::string> GetRandomVariant() const;
    std::vector<int32_t> GetProbabilities() const;
    bool IsDefaultIndexValid() const;
  };

  struct SavedValue {
    std::string variant;
    bool newUser = false;
  };

  static engine::Handle<AbTest> instance;
  static inline bool initialized = false;
  static inline bool initializedFirstTime = false;

  std::shared_ptr<const AbTestConfig> config;
  std::array<Test, TEST_COUNT> tests;
  // By test key, in the order keys were first added.
  std::vector<std::pair<std::string, SavedValue>> savedValues;

  void Initialize();
  // The assigned variant of the test with that key; none without a saved value.
  std::optional<std::string> GetVariant(std::string_view key) const;
  static std::string GetGroupName(int32_t id);

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Load();
  void Init();
  void Save() const;
  const SavedValue* Saved(std::string_view key) const;
  void Put(const std::string& key, SavedValue value);
  // Draws and keeps a variant; false when the test has none to draw.
  bool Assign(const Test& test, bool newUser);
  void ReportFirstTime();

  std::string configPath_ = AbTestConfig::ASSET_PATH;
};
