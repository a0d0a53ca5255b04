#pragma once
// The player's settings (language, sound, music, notifications, vibration), kept in the
// platform's stored settings rather than in a save file, so the cloud never touches them. Loaded
// at creation, so they are ready before any first frame; every setter writes and flushes all
// five keys. Switches are stored as 1 or 0; anything else reads as off.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Preferences : public engine::Component {
  COMPONENT_TYPE(Preferences)

 public:
  static constexpr const char* LANGUAGE_KEY = "language";
  static constexpr const char* SOUND_KEY = "sound";
  static constexpr const char* MUSIC_KEY = "music";
  static constexpr const char* NOTIFICATIONS_KEY = "notifications";
  static constexpr const char* VIBRATION_KEY = "vibration";
  static constexpr const char* DEFAULT_LANGUAGE = "English";

  static engine::Handle<Preferences> instance;

  std::string language = DEFAULT_LANGUAGE;
  bool sound = true;
  bool music = true;
  bool notifications = true;
  bool vibration = true;

  const std::string& GetLanguage() const { return language; }
  bool IsSoundOn() const { return sound; }
  bool IsMusicOn() const { return music; }
  bool AreNotificationsOn() const { return notifications; }
  bool IsVibrationOn() const { return vibration; }

  // Each reports the change to analytics first, even when the value stays the same.
  void SetSound(bool on);
  void SetMusic(bool on);
  void SetNotifications(bool on);
  void SetVibration(bool on);
  void SetLanguage(std::string_view newLanguage);

  void Save();

  static void SaveString(std::string_view key, std::string_view value);
  static void SaveBool(std::string_view key, bool value);
  static void SaveInt(std::string_view key, int32_t value);
  static std::string LoadString(std::string_view key);
  static bool LoadBool(std::string_view key);
  static int32_t LoadInt(std::string_view key);
  static void Flush();
  static bool PreferencesExist();
  // Writes the five defaults without flushing and without touching the fields.
  static void ResetData();

 protected:
  void OnCreate() override;

 private:
  void Load();
  static void ReportSwitch(std::string_view name, bool on);
};
