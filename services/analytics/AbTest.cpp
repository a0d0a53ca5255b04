/*
 * Copies the configured tests into runtime slots at creation; Initialize then matches them with
 * the saved assignments. Load must run before Init, since Init reads the savedValues that Load
 * fills. Load also sets initializedFirstTime when there is no save file, and the listener on the
 * Core Init event uses that flag to send the first-launch events. Assignments are found by test
 * key, while the reported positions come from the slot index, so moving a test to another slot
 * keeps its variant but changes its dimension.
 */
#include "services/analytics/AbTest.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "devtools/QDebug.h"
#include "engine/data/ConfigAsset.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/GameSave.h"
#include "services/analytics/Analytics.h"

engine::Handle<AbTest> AbTest::instance;

namespace {
constexpr const char* NOT_INITIALIZED = "Test is not initialized!";

std::string TwoDigits(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}
}  // namespace

// ---- One test ----

bool AbTest::Test::CheckValidity() const {
  // Silent, unlike the checks below, because an empty key marks an unused slot and not a mistake.
  if (key.empty()) return false;
  if (values.empty()) {
    QDebug::EditorLogError({"Values not defined!"});
    return false;
  }
  if (std::any_of(values.begin(), values.end(), [](const Value& v) { return v.id < MIN_ID || v.id > MAX_ID; })) {
    QDebug::EditorLogError({"Id must be between 1 and 20!"});
    return false;
  }
  std::set<int32_t> ids;
  for (const Value& value : values)
    if (!ids.insert(value.id).second) {
      QDebug::EditorLogError({"Same id is not allowed!"});
      return false;
    }
  auto count = static_cast<int32_t>(values.size());
  // -1 means that no index is set. With three values, -1 to 2 pass and 3 fails.
  if (defaultIndexForNonParticipants < -1 || defaultIndexForNonParticipants >= count) {
    QDebug::EditorLogError({"Default index is not valid!"});
    return false;
  }
  if (overrideIndex < -1 || overrideIndex >= count) {
    QDebug::EditorLogError({"Override index is not valid!"});
    return false;
  }
  if (std::any_of(values.begin(), values.end(), [](const Value& v) { return v.variant.empty(); })) {
    QDebug::EditorLogError({"Variant must not be empty!"});
    return false;
  }
  return true;
}

// Marks the test initialized even when the checks fail, so IsActive answers false quietly for an
// unused slot and logs just for a test that was never set up.
void AbTest::Test::Init() {
  isInitialized = true;
  isActive = CheckValidity();
}

bool AbTest::Test::IsActive() const {
  if (!isInitialized) {
    QDebug::EditorLogError({NOT_INITIALIZED});
    return false;
  }
  return isActive;
}

bool AbTest::Test::IsInitializedAndActive() const {
  if (isInitialized && isActive) return true;
  QDebug::EditorLogError({NOT_INITIALIZED});
  return false;
}

bool AbTest::Test::HasVariant(std::string_view variant) const {
  return IsActive() &&
         std::any_of(values.begin(), values.end(), [variant](const Value& v) { return v.variant == variant; });
}

int32_t AbTest::Test::GetVariantId(std::string_view variant) const {
  for (const Value& value : values)
    if (value.variant == variant) return value.id;
  QDebug::EditorLogError({"Variant id not found!"});
  // 0 lies below MIN_ID, so it cannot be confused with the id of a valid test.
  return 0;
}

std::string AbTest::Test::GetDefaultVariant() const {
  if (defaultIndexForNonParticipants < 0 || defaultIndexForNonParticipants >= static_cast<int32_t>(values.size()))
    return {};
  return values[static_cast<size_t>(defaultIndexForNonParticipants)].variant;
}

std::optional<std::string> AbTest::Test::GetRandomVariant() const {
  // The weights are in the order of values, so the drawn index applies to both. An inactive test
  // gives an empty list, and an index out of range becomes no variant.
  std::vector<int32_t> weights = GetProbabilities();
  int32_t index = Utils::QRandom::Index(weights);
  if (index < 0 || index >= static_cast<int32_t>(values.size())) return std::nullopt;
  return values[static_cast<size_t>(index)].variant;
}

std::vector<int32_t> AbTest::Test::GetProbabilities() const {
  std::vector<int32_t> weights;
  if (!isActive) return weights;
  for (const Value& value : values) weights.push_back(value.probability);
  return weights;
}

// Comparing with -1 is enough: isActive means that CheckValidity has already bounded the index.
bool AbTest::Test::IsDefaultIndexValid() const { return isActive && defaultIndexForNonParticipants != -1; }

// ---- The component ----

void AbTest::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void AbTest::OnCreate() {
  Singleton::SetInstance(this, instance);
  // A config set beforehand is kept. If loading fails, the default config has empty keys, which
  // leaves all three tests inactive.
  if (!config) {
    auto loaded = engine::LoadConfigAsset<AbTestConfig>(configPath_);
    config = std::make_shared<const AbTestConfig>(loaded ? std::move(*loaded) : AbTestConfig{});
  }
  const AbTestDefinition* slots[TEST_COUNT] = {&config->Test1(), &config->Test2(), &config->Test3()};
  for (size_t i = 0; i < TEST_COUNT; ++i) {
    // Assigns just the definition part of the slot; Init then sets the two state flags from it.
    static_cast<AbTestDefinition&>(tests[i]) = *slots[i];
    tests[i].Init();
  }
}

void AbTest::OnFirstFrame() {
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Core::Init>(this, [this] { ReportFirstTime(); });
}

void AbTest::Initialize() {
  initialized = true;
  Load();
  Init();
}

std::optional<std::string> AbTest::GetVariant(std::string_view key) const {
  const SavedValue* saved = Saved(key);
  if (!saved) return std::nullopt;
  return saved->variant;
}

std::string AbTest::GetGroupName(int32_t id) { return "Group_" + TwoDigits(id); }

// The pointer leads into savedValues, so a Put that adds an entry can invalidate it. Look the key
// up again after a Put.
const AbTest::SavedValue* AbTest::Saved(std::string_view key) const {
  auto it = std::find_if(savedValues.begin(), savedValues.end(), [key](const auto& e) { return e.first == key; });
  return it == savedValues.end() ? nullptr : &it->second;
}

// Replaces an existing entry in place, so a key stays unique and keeps its position in the list
// and in the file.
void AbTest::Put(const std::string& key, SavedValue value) {
  auto it = std::find_if(savedValues.begin(), savedValues.end(), [&key](const auto& e) { return e.first == key; });
  if (it != savedValues.end())
    it->second = std::move(value);
  else
    savedValues.emplace_back(key, std::move(value));
}

// A test whose weights are all 0 has nothing to draw: it stays unassigned.
bool AbTest::Assign(const Test& test, bool newUser) {
  // Someone who already had a save file takes the default variant if one is set; otherwise the
  // draw decides. With variants A and B and default index 0, a new user may draw either, while an
  // existing player gets A.
  std::optional<std::string> variant = test.IsDefaultIndexValid() && !newUser ? test.GetDefaultVariant()
                                                                             : test.GetRandomVariant();
  if (!variant) return false;
  Put(test.key, {*variant, newUser});
  return true;
}

void AbTest::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    savedValues.clear();
    for (const Test& test : tests)
      if (test.IsActive()) Assign(test, true);
    // The file is written even if no test was active. The next launch therefore finds it and
    // treats the player as an existing one, also for tests added later.
    initializedFirstTime = true;
    Save();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  savedValues.clear();
  // Saves of version 0 or below begin with an extra string, which is read and dropped to reach the
  // count. Their entries also have no newUser flag, so it is taken as false.
  if (save.GetVersion() <= 0) save.ReadString("");
  int32_t count = save.ReadInt(0);
  // Each entry takes at least two bytes, so a count beyond what is left is cut to it.
  count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(std::min<size_t>(save.RemainingBytes(), INT32_MAX)));
  for (int32_t i = 0; i < count && save.RemainingBytes() > 0; ++i) {
    std::string key = save.ReadString("");
    std::string variant = save.ReadString("");
    bool newUser = save.GetVersion() > 0 ? save.ReadBool(false) : false;
    Put(key, {variant, newUser});
  }
  bool changed = false;
  for (const Test& test : tests) {
    if (!test.IsActive()) continue;
    const SavedValue* saved = Saved(test.key);
    // An assignment stands while its variant is still configured. If the variant is gone, the test
    // is assigned again with newUser false, even for a player who was new before.
    if (saved && test.HasVariant(saved->variant)) continue;
    // The non-short-circuit |= matters: Assign has to run for each remaining test even after
    // changed is true.
    changed |= Assign(test, false);
  }
  if (changed) Save();
}

void AbTest::Init() {
  for (size_t i = 0; i < TEST_COUNT; ++i) {
    const Test& test = tests[i];
    if (!test.IsActive()) continue;
    const SavedValue* saved = Saved(test.key);
    // Players assigned with newUser false are left out of the dimensions. For a new user, slot
    // index 1 with variant id 7 sets dimension 2 to "Group_07".
    if (saved && saved->newUser)
      Analytics::SetCustomDimension(static_cast<int>(i) + 1, GetGroupName(test.GetVariantId(saved->variant)));
  }
}

// The order of the fields must match the reads in Load; a different layout needs a new version
// that Load can tell apart.
void AbTest::Save() const {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteInt(static_cast<int32_t>(savedValues.size()));
  for (const auto& [key, value] : savedValues) {
    save.WriteString(key);
    save.WriteString(value.variant);
    save.WriteBool(value.newUser);
  }
  save.Save(SAVE_FILE_NAME);
}

void AbTest::ReportFirstTime() {
  if (!initializedFirstTime) return;
  for (size_t i = 0; i < TEST_COUNT; ++i) {
    const Test& test = tests[i];
    const SavedValue* saved = test.IsActive() ? Saved(test.key) : nullptr;
    if (!saved) continue;
    // The slot number here counts from 0, unlike the dimensions. Slot 0 with key "speed" and
    // variant "fast" of id 3 sends "ABTest", "00_speed", "03_fast".
    Analytics::SendCustomEvent("ABTest", TwoDigits(static_cast<int32_t>(i)) + "_" + test.key,
                               TwoDigits(test.GetVariantId(saved->variant)) + "_" + saved->variant, 1);
  }
  // Cleared so that a repeated Core Init event does not send the events again.
  initializedFirstTime = false;
}
