/*
 * Mirrors five settings between public fields and the platform's key-value store. Creation
 * publishes the instance and loads the fields, after first storing the defaults if there are none.
 * Setters report to analytics, change their field and save everything. The static helpers go
 * straight to the store and leave the fields alone, so the next Save overwrites what they wrote
 * under the five keys.
 */
#include "kernel/preferences/Preferences.h"

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/KeyValueStore.h"
#include "kernel/app/Singleton.h"

using engine::KeyValueStore;

engine::Handle<Preferences> Preferences::instance;

void Preferences::OnCreate() {
  Singleton::SetInstance(this, instance);
  Load();
}

void Preferences::Load() {
  // The language key alone decides whether settings exist. If it is present but a switch's key is
  // not, that switch loads as off, not as its default of on.
  if (!PreferencesExist()) {
    language = DEFAULT_LANGUAGE;
    sound = music = notifications = vibration = true;
    Save();
  }
  language = LoadString(LANGUAGE_KEY);
  sound = LoadBool(SOUND_KEY);
  music = LoadBool(MUSIC_KEY);
  notifications = LoadBool(NOTIFICATIONS_KEY);
  vibration = LoadBool(VIBRATION_KEY);
}

void Preferences::Save() {
  SaveString(LANGUAGE_KEY, language);
  SaveBool(SOUND_KEY, sound);
  SaveBool(MUSIC_KEY, music);
  SaveBool(NOTIFICATIONS_KEY, notifications);
  SaveBool(VIBRATION_KEY, vibration);
  Flush();
}

void Preferences::ReportSwitch(std::string_view name, bool on) {
  // SetSound(false) sends "Preferences:Sound:Off".
  engine::AnalyticsService::DesignEvent("Preferences:" + std::string(name) + ":" + (on ? "On" : "Off"), 1);
}

void Preferences::SetSound(bool on) {
  ReportSwitch("Sound", on);
  sound = on;
  Save();
}

void Preferences::SetMusic(bool on) {
  ReportSwitch("Music", on);
  music = on;
  Save();
}

void Preferences::SetNotifications(bool on) {
  ReportSwitch("Notifications", on);
  notifications = on;
  Save();
}

void Preferences::SetVibration(bool on) {
  ReportSwitch("Vibration", on);
  vibration = on;
  Save();
}

void Preferences::SetLanguage(std::string_view newLanguage) {
  // Compared before the field changes. Unlike the switches, choosing the current language again
  // reports nothing, though it still saves.
  if (newLanguage != language)
    engine::AnalyticsService::DesignEvent("Preferences:Language:" + std::string(newLanguage), 1);
  language = std::string(newLanguage);
  Save();
}

void Preferences::SaveString(std::string_view key, std::string_view value) {
  KeyValueStore::Current().SetString(key, value);
}
void Preferences::SaveBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }
void Preferences::SaveInt(std::string_view key, int32_t value) { KeyValueStore::Current().SetInt(key, value); }

std::string Preferences::LoadString(std::string_view key) {
  return KeyValueStore::Current().GetString(key).value_or("");
}
// An absent key gives an empty optional, which never equals 1, so it reads as false, as does a
// stored 2.
bool Preferences::LoadBool(std::string_view key) { return KeyValueStore::Current().GetInt(key) == 1; }
int32_t Preferences::LoadInt(std::string_view key) { return KeyValueStore::Current().GetInt(key).value_or(0); }

void Preferences::Flush() { KeyValueStore::Current().Flush(); }

bool Preferences::PreferencesExist() { return KeyValueStore::Current().HasKey(LANGUAGE_KEY); }

// An existing instance does not notice the reset; the defaults reach the fields when a later
// instance loads them.
void Preferences::ResetData() {
  SaveString(LANGUAGE_KEY, DEFAULT_LANGUAGE);
  for (const char* key : {SOUND_KEY, MUSIC_KEY, NOTIFICATIONS_KEY, VIBRATION_KEY}) SaveBool(key, true);
}
