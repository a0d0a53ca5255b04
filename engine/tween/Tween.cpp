/*
 * Implements the Tween handle, which keeps just an id and looks its Animation record up again at
 * each call. Factories wrap a target in a TweenValue, have the manager make a slot for it and
 * return the new id; setters write into the record found by Settings; playback calls pass the id
 * on to the manager. With no manager, factories return an empty handle and the other calls do
 * nothing. Factories use TweenManager::Find, which logs an error in that case, while the rest use
 * the silent Running.
 */
#include "engine/tween/Tween.h"

#include <type_traits>

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Handles of a finished engine, or of no tween at all, quietly do nothing.
TweenManager* Running() { return Engine::Exists() ? Engine::Get().GetModule<TweenManager>() : nullptr; }

// Accepts a null manager, so callers can pass on the result of Find unchecked; the value is then
// destroyed unused.
Tween Make(TweenManager* manager, std::unique_ptr<TweenValue> value, float duration) {
  return manager ? Tween(manager->CreateTween(std::move(value), duration)) : Tween();
}

}  // namespace

// The type_identity_t wrappers keep getter and setter out of template deduction, so lambdas can
// convert to them while T comes from `end` or is named by the caller.
template <class T>
Tween Tween::To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T end,
                float duration) {
  TweenManager* manager = TweenManager::Find();
  if (!manager) return Tween();
  if constexpr (std::is_same_v<T, glm::quat>)
    return Make(manager, MakeQuaternionValue(std::move(getter), std::move(setter), end), duration);
  else
    return Make(manager, MakeLinearValue<T>(std::move(getter), std::move(setter), end), duration);
}

// The template's body is in a source file, so other files can use just the types instantiated
// here. A new type needs its own line, or linking fails.
template Tween Tween::To<float>(Getter<float>, Setter<float>, float, float);
template Tween Tween::To<int>(Getter<int>, Setter<int>, int, float);
template Tween Tween::To<glm::vec2>(Getter<glm::vec2>, Setter<glm::vec2>, glm::vec2, float);
template Tween Tween::To<glm::vec3>(Getter<glm::vec3>, Setter<glm::vec3>, glm::vec3, float);
template Tween Tween::To<glm::vec4>(Getter<glm::vec4>, Setter<glm::vec4>, glm::vec4, float);
template Tween Tween::To<glm::quat>(Getter<glm::quat>, Setter<glm::quat>, glm::quat, float);

Tween Tween::Rotation(Getter<glm::quat> getter, Setter<glm::quat> setter, glm::vec3 angles, float duration,
                      RotateMode mode) {
  TweenManager* manager = TweenManager::Find();
  return Make(manager, MakeRotationValue(std::move(getter), std::move(setter), angles, mode), duration);
}

Tween Tween::Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, ShakeSettings settings) {
  TweenManager* manager = TweenManager::Find();
  // Checked before Make because the next line already needs the manager for its random generator.
  if (!manager) return Tween();
  return Make(manager, MakeShakeValue(std::move(getter), std::move(setter), duration, settings, manager->random()),
              duration);
}

Tween Tween::Punch(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, PunchSettings settings) {
  TweenManager* manager = TweenManager::Find();
  return Make(manager, MakePunchValue(std::move(getter), std::move(setter), duration, settings), duration);
}

int Tween::KillAll(const void* target, bool complete) {
  TweenManager* manager = Running();
  return manager ? manager->KillTarget(target, complete) : 0;
}

Animation* Tween::Settings() const {
  TweenManager* manager = Running();
  return manager ? manager->Get(id_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (Animation* a = Settings()) {
    a->ease = ease;
    // A plain ease clears what an earlier call left behind, so an old curve or amplitude cannot
    // linger.
    a->amplitude.reset();
    a->period = 0;
    a->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  // Goes first because it resets the amplitude and period that are set below, and it also drops a
  // curve.
  SetEase(ease);
  if (Animation* a = Settings()) {
    a->amplitude = amplitude;
    a->period = period;
  }
  return *this;
}

// An empty curve (a configuration that sets none) keeps the ease the tween had.
Tween& Tween::SetEase(AnimationCurve curve) {
  if (Animation* a = Settings(); a && !curve.IsEmpty()) a->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Animation* a = Settings()) a->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Animation* a = Settings()) {
    // Any negative count means endless and zero means one play: -3 becomes -1, 0 becomes 1 and 4
    // stays 4.
    a->loops = loops < 0 ? -1 : std::max(loops, 1);
    a->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (Animation* a = Settings()) a->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  // Sequences have no value of their own, so they are skipped. For a tween that has not started,
  // the current value is read at this call and not at the first frame.
  if (Animation* a = Settings(); a && a->value && !a->started) a->value->MakeFrom(relative);
  return *this;
}

Tween& Tween::SetUpdate(TimeMode mode) {
  if (Animation* a = Settings()) a->timeMode = mode;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (Animation* a = Settings()) a->target = target;
  return *this;
}

Tween& Tween::SetLink(Handle<GameObject> object) {
  if (Animation* a = Settings()) a->link = object;
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  // There is one slot for each kind of callback, so a second call replaces the first.
  if (Animation* a = Settings()) a->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
  if (Animation* a = Settings()) a->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
  if (Animation* a = Settings()) a->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
  if (Animation* a = Settings()) a->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
  if (Animation* a = Settings()) a->onKill = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return Settings() != nullptr; }

bool Tween::IsPlaying() const {
  TweenManager* manager = Running();
  // Asked of the manager because a tween inside a sequence plays or pauses with its outermost
  // sequence.
  return manager && manager->IsPlaying(id_);
}

float Tween::Duration(bool includeLoops) const {
  const Animation* a = Settings();
  if (!a) return 0;
  return includeLoops ? static_cast<float>(a->FullDuration()) : a->duration;
}

float Tween::Elapsed() const {
  const Animation* a = Settings();
  // Computed in double so that many loops do not eat up the precision: loop 2 of a 1.5 second
  // tween at 0.25 gives 3.25.
  return a ? static_cast<float>(a->loop * static_cast<double>(a->duration) + a->position) : 0;
}

void Tween::Play() const {
  // For a tween inside a sequence, the manager ignores this and the calls below with a warning.
  if (TweenManager* manager = Running()) manager->Play(id_);
}

void Tween::Pause() const {
  if (TweenManager* manager = Running()) manager->Pause(id_);
}

void Tween::Restart(bool includeDelay) const {
  if (TweenManager* manager = Running()) manager->Restart(id_, includeDelay);
}

void Tween::Goto(float time, bool andPlay) const {
  if (TweenManager* manager = Running()) manager->Goto(id_, time, andPlay);
}

void Tween::Complete() const {
  if (TweenManager* manager = Running()) manager->Complete(id_);
}

void Tween::Kill(bool complete) const {
  if (TweenManager* manager = Running()) manager->Kill(id_, complete);
}

}  // namespace engine
