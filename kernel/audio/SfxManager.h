#pragma once
// Every short sound of the game: eight sources on the child "SFXSource", sets of named effects
// (the start-up set "default" first), a random recording per play and a handle to the sound
// started. The sound preference counts twice: in the master volume of each new sound and in the
// mixer's effect volume, set every frame.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "kernel/audio/PlayingSoundEffect.h"
#include "kernel/audio/SfxConfig.h"
#include "kernel/audio/SfxManagerConfig.h"

class SfxManager : public engine::Component {
  COMPONENT_TYPE(SfxManager)

 public:
  static constexpr float VOLUME_MULTIPLIER = 0.5f;
  static constexpr int SOURCE_COUNT = 8;
  static constexpr float BUSY_SOURCES_UPDATE_INTERVAL = 0.1f;
  static constexpr const char* DEFAULT_SET = "default";
  static constexpr const char* SOURCE_OBJECT = "SFXSource";
  static constexpr const char* STEP_NAME = "SfxManager";
  static constexpr float SOUND_ON_DB = 0;
  static constexpr float SOUND_OFF_DB = -80;

  // From the "default" sets: the first that has the effect.
  std::optional<PlayingSoundEffect> Play(std::string_view id);
  // From the first set with that id; nothing when no set has it or that set lacks the effect.
  std::optional<PlayingSoundEffect> Play(std::string_view config, std::string_view id);
  // Nothing for an effect without recordings, or before the sources exist.
  std::optional<PlayingSoundEffect> Play(SoundEffect& sound, bool extraRandom = false);
  void Stop(const PlayingSoundEffect& soundEffect);
  // A set added after loading has its audio read at once.
  void AddConfig(std::shared_ptr<SfxConfig> config);
  SoundEffect* Get(std::string_view id);

  static float GetMasterVolume();
  static void LoadAudio(SoundEffect::Clip& clip);
  static void LoadAudio(std::vector<SoundEffect::Clip>& clips);

  // Scene data: "coreConfig" and "defaultSfxConfig", asset paths.
  void ReadFields(engine::FieldReader& fields) override;

  const std::vector<engine::Handle<engine::AudioSource>>& sources() const { return sources_; }
  const std::vector<engine::Handle<engine::AudioSource>>& availableSources() const { return availableSources_; }
  const std::vector<engine::Handle<engine::AudioSource>>& busySources() const { return busySources_; }
  const std::vector<std::shared_ptr<SfxConfig>>& sfxConfigs() const { return sfxConfigs_; }

  // Replaces the start-up set before loading; for tests and tools.
  void SetDefaultSfxConfig(std::shared_ptr<SfxConfig> config) { defaultSfxConfig_ = std::move(config); }
  // The loading step, run by the loading queue.
  void Load();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CreateSources();
  engine::Routine SweepBusySources();
  engine::AudioSource* NextSource();
  int ChooseClip(const SoundEffect& sound, bool extraRandom);
  void ResetSources();
  void WarmUp();

  std::string coreConfigPath_ = "config/SfxManagerConfig.json";
  std::string defaultSfxConfigPath_ = "config/sfx/DefaultSfx.json";
  SfxManagerConfig coreConfig_;
  std::shared_ptr<SfxConfig> defaultSfxConfig_;
  std::vector<std::shared_ptr<SfxConfig>> sfxConfigs_;
  std::vector<engine::Handle<engine::AudioSource>> sources_;
  std::vector<engine::Handle<engine::AudioSource>> availableSources_;
  std::vector<engine::Handle<engine::AudioSource>> busySources_;
  std::map<const SoundEffect*, int> lastRandomIndices_;
  int mixerGroup_ = -1;
  bool loaded_ = false;
};
