/*
 * Plays short sounds on a fixed pool of sources. OnCreate reads the configuration, OnFirstFrame
 * queues Load with the ResourceManager, and Load makes the sources, starts the sweep and reads the
 * audio; before that, Play has no source and returns nothing. Each play picks a clip, takes a
 * source from NextSource and returns a handle tied to it. NextSource moves the source to the busy
 * list, and the sweep moves it back once it has fallen silent.
 */
#include "kernel/audio/SfxManager.h"

#include <algorithm>

#include "engine/data/ConfigAsset.h"
#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/random/QRandom.h"

void SfxManager::ReadFields(engine::FieldReader& fields) {
  fields.Read("coreConfig", coreConfigPath_);
  fields.Read("defaultSfxConfig", defaultSfxConfigPath_);
}

void SfxManager::OnCreate() {
  if (auto core = engine::LoadConfigAsset<SfxManagerConfig>(coreConfigPath_)) coreConfig_ = *core;
  // A set given through SetDefaultSfxConfig before creation is kept, and the asset is then not
  // read.
  if (!defaultSfxConfig_) defaultSfxConfig_ = SfxConfig::Load(defaultSfxConfigPath_);
  // The id matters because Get() searches only sets with this id: under another one, Play(id)
  // would not find these effects.
  if (defaultSfxConfig_ && defaultSfxConfig_->id != DEFAULT_SET)
    engine::Log::Error("The start-up sound set must have the id \"default\", not \"" + defaultSfxConfig_->id + "\"",
                       ToString());
}

void SfxManager::OnFirstFrame() {
  // The queue keeps the step for later, so it captures a handle and checks it, in case the
  // component is destroyed first.
  engine::Handle<SfxManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Load(); }, STEP_NAME, false);
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Core::Init>(this, [this] { ResetSources(); });
}

void SfxManager::Load() {
  // A second run would add eight more sources and insert the start-up set twice.
  if (loaded_) return;
  loaded_ = true;
  CreateSources();
  StartRoutine(SweepBusySources());
  // Goes ahead of sets that AddConfig stored before loading, so it wins when two "default" sets
  // have the same effect.
  if (defaultSfxConfig_) sfxConfigs_.insert(sfxConfigs_.begin(), defaultSfxConfig_);
  for (auto& config : sfxConfigs_)
    for (SoundEffect& effect : config->soundEffects) LoadAudio(effect.clips);
  WarmUp();
}

void SfxManager::CreateSources() {
  engine::GameObject* holder = gameObject().Find(SOURCE_OBJECT);
  if (!holder) {
    engine::Log::Warning(std::string("No child \"") + SOURCE_OBJECT + "\" for the sound sources: one is made", ToString());
    holder = &engine::GameObject::Create(SOURCE_OBJECT, &gameObject());
  }
  // Looked up before the loop because each new source is given the group; without an audio system
  // it stays -1.
  if (engine::AudioSystem* audio = engine::AudioSystem::Get())
    mixerGroup_ = audio->mixer().Group(coreConfig_.audioMixerGroup, coreConfig_.volumeParameter);
  for (int i = 0; i < SOURCE_COUNT; ++i) {
    auto& source = holder->AddComponent<engine::AudioSource>();
    source.SetOutputGroup(mixerGroup_);
    sources_.emplace_back(&source);
  }
  availableSources_ = sources_;
  busySources_.clear();
}

// Every 0.1 seconds, returns silent sources to the available list and drops handles of destroyed
// ones. erase() already yields the next position, so the iterator is advanced only past sources
// still playing.
engine::Routine SfxManager::SweepBusySources() {
  for (;;) {
    co_await engine::WaitSeconds{BUSY_SOURCES_UPDATE_INTERVAL};
    for (auto it = busySources_.begin(); it != busySources_.end();) {
      if (*it && (*it)->IsPlaying()) {
        ++it;
        continue;
      }
      if (*it) availableSources_.push_back(*it);
      it = busySources_.erase(it);
    }
  }
}

void SfxManager::OnFrame() {
  if (engine::AudioSystem* audio = engine::AudioSystem::Get()) {
    // The mixer level also reaches sounds already playing, whose own volume was fixed at their
    // start. Without Preferences, sound counts as on.
    bool soundOn = !Preferences::instance || Preferences::instance->IsSoundOn();
    audio->SetMixerFloat(coreConfig_.volumeParameter, soundOn ? SOUND_ON_DB : SOUND_OFF_DB);
  }
}

// Also ends looping sounds, which the sweep leaves busy for as long as they play.
void SfxManager::ResetSources() {
  availableSources_ = sources_;
  busySources_.clear();
  for (auto& source : sources_)
    if (source && source->IsPlaying()) source->Stop();
}

// Plays "click" once at volume 0. Its source returns to the pool through the sweep, and Play()
// sets the volume anew, so the zero does not linger.
void SfxManager::WarmUp() {
  SoundEffect* click = Get("click");
  if (!click || click->clips.empty()) return;
  engine::AudioSource* source = NextSource();
  if (!source) return;
  source->Stop();
  source->SetClip(click->clips.front().loaded);
  source->SetPitch(1);
  source->SetLoop(false);
  source->SetVolume(0);
  source->Play();
}

std::optional<PlayingSoundEffect> SfxManager::Play(std::string_view id) {
  SoundEffect* sound = Get(id);
  if (!sound) return std::nullopt;
  return Play(*sound);
}

std::optional<PlayingSoundEffect> SfxManager::Play(std::string_view config, std::string_view id) {
  for (auto& set : sfxConfigs_) {
    if (set->id != config) continue;
    SoundEffect* sound = set->Get(id);
    if (!sound) return std::nullopt;
    return Play(*sound);
  }
  return std::nullopt;
}

std::optional<PlayingSoundEffect> SfxManager::Play(SoundEffect& sound, bool extraRandom) {
  if (sound.clips.empty()) return std::nullopt;
  int index = ChooseClip(sound, extraRandom);
  engine::AudioSource* source = NextSource();
  if (!source) return std::nullopt;
  const SoundEffect::Clip& clip = sound.clips[static_cast<size_t>(index)];
  // With effect volume 0.8 and clip volume 0.5, the product is 0.5 × 0.8 × 0.5 = 0.2. With sound
  // off it is 0, and stays 0 for this sound even if sound is switched on while it plays.
  PlayingSoundEffect handle{sound.id, clip.loaded, engine::Handle<engine::AudioSource>(source),
                            GetMasterVolume() * sound.volume * clip.volume, 1};
  if (source->IsPlaying()) source->Stop();
  source->SetClip(clip.loaded);
  // Sources are reused, so pitch and looping set through an earlier handle must be undone.
  source->SetPitch(1);
  source->SetLoop(false);
  source->SetVolume(handle.volume);
  source->Play();
  return handle;
}

// With extraRandom, the clip of the effect's previous extraRandom play is not repeated: of three
// clips with 1 played last, it draws until it gets 0 or 2. Plain plays neither check nor record
// the index.
int SfxManager::ChooseClip(const SoundEffect& sound, bool extraRandom) {
  auto count = static_cast<int32_t>(sound.clips.size());
  int index = Utils::QRandom::Index(count);
  // A single clip must return here, since the redraw below could never find a different one.
  if (!extraRandom || count < 2) return index;
  auto last = lastRandomIndices_.find(&sound);
  while (last != lastRandomIndices_.end() && index == last->second) index = Utils::QRandom::Index(count);
  lastRandomIndices_[&sound] = index;
  return index;
}

// Looping sounds are taken over only when all eight sources loop.
engine::AudioSource* SfxManager::NextSource() {
  // Dead handles go first, because the search below dereferences the busy sources.
  std::erase_if(availableSources_, [](const auto& source) { return !source; });
  std::erase_if(busySources_, [](const auto& source) { return !source; });
  engine::Handle<engine::AudioSource> chosen;
  if (!availableSources_.empty()) {
    chosen = availableSources_.front();
    availableSources_.erase(availableSources_.begin());
  } else if (!busySources_.empty()) {
    // New plays join at the back, so this finds the oldest sound that has stopped or does not
    // loop; failing that, the oldest loop is taken.
    auto it = std::find_if(busySources_.begin(), busySources_.end(),
                           [](const auto& source) { return !source->IsPlaying() || !source->loop(); });
    if (it == busySources_.end()) it = busySources_.begin();
    chosen = *it;
    busySources_.erase(it);
  } else {
    return nullptr;
  }
  busySources_.push_back(chosen);
  return chosen.Get();
}

// The lists are left alone; the sweep frees the source afterwards.
void SfxManager::Stop(const PlayingSoundEffect& soundEffect) {
  if (soundEffect.source && soundEffect.source->IsPlaying()) soundEffect.source->Stop();
}

void SfxManager::AddConfig(std::shared_ptr<SfxConfig> config) {
  if (!config) return;
  // Before loading, the audio is left to Load(), which goes through the stored sets.
  if (loaded_)
    for (SoundEffect& effect : config->soundEffects) LoadAudio(effect.clips);
  sfxConfigs_.push_back(std::move(config));
}

SoundEffect* SfxManager::Get(std::string_view id) {
  for (auto& set : sfxConfigs_) {
    if (set->id != DEFAULT_SET) continue;
    if (SoundEffect* sound = set->Get(id)) return sound;
  }
  return nullptr;
}

float SfxManager::GetMasterVolume() {
  bool soundOn = !Preferences::instance || Preferences::instance->IsSoundOn();
  return soundOn ? VOLUME_MULTIPLIER : 0;
}

void SfxManager::LoadAudio(SoundEffect::Clip& clip) {
  if (clip.loaded) return;
  if (engine::AudioSystem* audio = engine::AudioSystem::Get()) clip.loaded = audio->LoadClip(clip.audioClip);
}

void SfxManager::LoadAudio(std::vector<SoundEffect::Clip>& clips) {
  for (SoundEffect::Clip& clip : clips) LoadAudio(clip);
}
