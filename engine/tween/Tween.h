#pragma once
// A handle to a running tween and the factories that start one. A handle is an id plus a
// generation: it reads as dead (IsActive false, every call a no-op) once its tween is gone, so
// holding one across frames is always safe. Setters chain:
//
//   Tween::Scale(icon.transform(), 1.1f, 0.1f).SetEase(Ease::OutQuad).SetUpdate(TimeMode::Unscaled);
//   Tween::To<float>([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 0, 0.2f)
//       .SetTarget(&group).OnComplete([&] { panel.SetActive(false); });
//
// Tweens start playing at once (after their delay), read their start value when they start, are
// killed when they complete and update in creation order. Transform tweens target the transform
// and die with its scene object; any other tween can be tied to an object with SetLink.

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/Animation.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenModes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;

class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}

  // Any value through a getter and a setter: float, int, glm::vec2, glm::vec3, glm::vec4 (colours)
  // and glm::quat (along the shortest arc).
  template <class T>
  static Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T end,
                  float duration);
  // A rotation read and written as a quaternion, to (or by) Euler angles in degrees.
  static Tween Rotation(Getter<glm::quat> getter, Setter<glm::quat> setter, glm::vec3 angles, float duration,
                        RotateMode mode = RotateMode::Fast);
  static Tween Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, ShakeSettings settings);
  static Tween Punch(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, PunchSettings settings);

  // Transforms: world and local position, one axis of either, rotation, local scale.
  static Tween Move(Transform& transform, glm::vec3 end, float duration);
  static Tween MoveX(Transform& transform, float end, float duration);
  static Tween MoveY(Transform& transform, float end, float duration);
  static Tween MoveZ(Transform& transform, float end, float duration);
  static Tween LocalMove(Transform& transform, glm::vec3 end, float duration);
  static Tween LocalMoveX(Transform& transform, float end, float duration);
  static Tween LocalMoveY(Transform& transform, float end, float duration);
  static Tween LocalMoveZ(Transform& transform, float end, float duration);
  static Tween Rotate(Transform& transform, glm::vec3 angles, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, glm::vec3 angles, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform& transform, glm::vec3 end, float duration);
  static Tween Scale(Transform& transform, float uniformEnd, float duration);
  static Tween ScaleX(Transform& transform, float end, float duration);
  static Tween ScaleY(Transform& transform, float end, float duration);
  static Tween ScaleZ(Transform& transform, float end, float duration);
  // Shakes and punches of the local position and the local Euler angles.
  static Tween ShakePosition(Transform& transform, float duration, ShakeSettings settings = {});
  static Tween ShakeRotation(Transform& transform, float duration, ShakeSettings settings = {});
  static Tween PunchPosition(Transform& transform, float duration, PunchSettings settings);
  static Tween PunchRotation(Transform& transform, float duration, PunchSettings settings);

  // Kills every top-level tween and sequence whose target is `target`; returns how many.
  static int KillAll(const void* target, bool complete = false);

  // Settings; most matter only before the tween starts.
  Tween& SetEase(Ease ease);
  // `amplitude`: elastic amplitude, back overshoot or flash count; `period`: elastic period as a
  // fraction of the duration (0 for the default).
  Tween& SetEase(Ease ease, float amplitude, float period = 0);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // `loops` plays in all, -1 without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is a change from the start value.
  Tween& SetRelative(bool relative = true);
  // Starts from the given end value (written at once) and goes to the current value.
  Tween& From(bool relative = false);
  Tween& SetUpdate(TimeMode mode);
  // What KillAll finds it by.
  Tween& SetTarget(const void* target);
  // The tween dies with this scene object.
  Tween& SetLink(Handle<GameObject> object);
  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);  // every loop's end
  Tween& OnComplete(TweenCallback callback);      // the end of the last loop; never on a kill
  Tween& OnKill(TweenCallback callback);          // whenever it goes, completed or not

  // Alive: made and not yet killed or completed.
  bool IsActive() const;
  // Alive and not paused (a tween in its delay is playing).
  bool IsPlaying() const;
  float Duration(bool includeLoops = true) const;
  // Seconds played into the loops, the delay not counted.
  float Elapsed() const;

  void Play() const;
  void Pause() const;
  void Restart(bool includeDelay = true) const;
  void Goto(float time, bool andPlay = false) const;
  void Complete() const;
  // Removes it; with `complete` it is first completed (firing OnComplete).
  void Kill(bool complete = false) const;

  TweenId id() const { return id_; }

 protected:
  Animation* Settings() const;

 private:
  TweenId id_;
};

}  // namespace engine
