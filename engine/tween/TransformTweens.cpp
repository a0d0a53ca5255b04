// Tweens of a transform's position, rotation and scale. Each reads and writes through a handle to
// the transform's scene object, targets the transform (for Tween::KillAll) and dies with the object.

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

// The lambdas hold the object's handle and not the Transform reference, because they can be called
// after the object is gone. In that case the read gives T{} and the write is dropped. T is named
// by the caller, while Read and Write are deduced from the lambdas.
template <class T, class Read, class Write>
Tween TransformTo(Transform& transform, T end, float duration, Read read, Write write) {
  Handle<GameObject> object(&transform.gameObject());
  Tween tween = Tween::To<T>(
      [object, read] {
        GameObject* o = object.Get();
        return o ? read(o->transform()) : T{};
      },
      [object, write](T value) {
        if (GameObject* o = object.Get()) write(o->transform(), value);
      },
      end, duration);
  // The target is the transform's address, which KillAll compares, and the link is what lets the
  // manager drop the tween once the object dies. On a dead handle both setters do nothing.
  return tween.SetTarget(&transform).SetLink(object);
}

// The choice between local and world is captured by value, so it stays fixed for the tween's life.
// Getter and setter must be made with the same flag, or the tween would read one space and write
// the other. A lost object reads as the identity rotation.
Getter<glm::quat> RotationGetter(Handle<GameObject> object, bool local) {
  return [object, local] {
    GameObject* o = object.Get();
    if (!o) return glm::quat(1, 0, 0, 0);
    return local ? o->transform().localRotation() : o->transform().rotation();
  };
}

Setter<glm::quat> RotationSetter(Handle<GameObject> object, bool local) {
  return [object, local](glm::quat q) {
    GameObject* o = object.Get();
    if (!o) return;
    if (local) o->transform().SetLocalRotation(q);
    else o->transform().SetRotation(q);
  };
}

// Shakes and punches add their offsets to this value, so they move the object in its parent's
// space.
Getter<glm::vec3> LocalPositionGetter(Handle<GameObject> object) {
  return [object] { return object ? object->transform().localPosition() : glm::vec3(0); };
}
Setter<glm::vec3> LocalPositionSetter(Handle<GameObject> object) {
  return [object](glm::vec3 v) {
    if (object) object->transform().SetLocalPosition(v);
  };
}
// Euler angles are handed out as a plain vector so that the same offset path that moves positions
// can also move rotations.
Getter<glm::vec3> LocalAnglesGetter(Handle<GameObject> object) {
  return [object] { return object ? object->transform().localEulerAngles() : glm::vec3(0); };
}
Setter<glm::vec3> LocalAnglesSetter(Handle<GameObject> object) {
  return [object](glm::vec3 v) {
    if (object) object->transform().SetLocalEulerAngles(v);
  };
}

// Gives tweens from the general factories the same target and link that TransformTo sets. A new
// transform tween that skips both would be missed by KillAll and would outlive its object.
Tween Bind(Transform& transform, Tween tween) {
  return tween.SetTarget(&transform).SetLink(Handle<GameObject>(&transform.gameObject()));
}

// Takes the vector by value and returns the changed copy, so the other two components pass through
// as they were read. The axis must be 0, 1 or 2.
template <int AXIS>
glm::vec3 WithAxis(glm::vec3 v, float value) {
  v[AXIS] = value;
  return v;
}

}  // namespace

Tween Tween::Move(Transform& transform, glm::vec3 end, float duration) {
  return TransformTo<glm::vec3>(
      transform, end, duration, [](Transform& t) { return t.position(); },
      [](Transform& t, glm::vec3 v) { t.SetPosition(v); });
}

// The setter reads the position again at each write and replaces x alone. A MoveX and a MoveY can
// therefore run on one transform together, and outside changes to y and z survive.
Tween Tween::MoveX(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.position().x; },
      [](Transform& t, float v) { t.SetPosition(WithAxis<0>(t.position(), v)); });
}

Tween Tween::MoveY(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.position().y; },
      [](Transform& t, float v) { t.SetPosition(WithAxis<1>(t.position(), v)); });
}

Tween Tween::MoveZ(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.position().z; },
      [](Transform& t, float v) { t.SetPosition(WithAxis<2>(t.position(), v)); });
}

// Reads and writes relative to the parent, so the object still follows a parent that moves during
// the tween.
Tween Tween::LocalMove(Transform& transform, glm::vec3 end, float duration) {
  return TransformTo<glm::vec3>(
      transform, end, duration, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); });
}

// The local position is read afresh here too, so tweens of different axes do not overwrite each
// other.
Tween Tween::LocalMoveX(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.localPosition().x; },
      [](Transform& t, float v) { t.SetLocalPosition(WithAxis<0>(t.localPosition(), v)); });
}

Tween Tween::LocalMoveY(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.localPosition().y; },
      [](Transform& t, float v) { t.SetLocalPosition(WithAxis<1>(t.localPosition(), v)); });
}

Tween Tween::LocalMoveZ(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.localPosition().z; },
      [](Transform& t, float v) { t.SetLocalPosition(WithAxis<2>(t.localPosition(), v)); });
}

// Goes through Rotation and not TransformTo, because the mode decides how the angles are read: as
// an end pose, as a path beyond one turn, or as a turn to add.
Tween Tween::Rotate(Transform& transform, glm::vec3 angles, float duration, RotateMode mode) {
  Handle<GameObject> object(&transform.gameObject());
  return Bind(transform, Rotation(RotationGetter(object, false), RotationSetter(object, false), angles, duration, mode));
}

// Passes true to getter and setter alike, which keeps both on the rotation relative to the parent.
Tween Tween::LocalRotate(Transform& transform, glm::vec3 angles, float duration, RotateMode mode) {
  Handle<GameObject> object(&transform.gameObject());
  return Bind(transform, Rotation(RotationGetter(object, true), RotationSetter(object, true), angles, duration, mode));
}

Tween Tween::Scale(Transform& transform, glm::vec3 end, float duration) {
  return TransformTo<glm::vec3>(
      transform, end, duration, [](Transform& t) { return t.localScale(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); });
}

// Spreads one number over the three axes: 1.1 becomes (1.1, 1.1, 1.1). An object with uneven scale
// therefore ends up even.
Tween Tween::Scale(Transform& transform, float uniformEnd, float duration) {
  return Scale(transform, glm::vec3(uniformEnd), duration);
}

// As with positions, the other two axes are read back at each write, so ScaleX and ScaleY can
// overlap.
Tween Tween::ScaleX(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.localScale().x; },
      [](Transform& t, float v) { t.SetLocalScale(WithAxis<0>(t.localScale(), v)); });
}

Tween Tween::ScaleY(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.localScale().y; },
      [](Transform& t, float v) { t.SetLocalScale(WithAxis<1>(t.localScale(), v)); });
}

Tween Tween::ScaleZ(Transform& transform, float end, float duration) {
  return TransformTo<float>(
      transform, end, duration, [](Transform& t) { return t.localScale().z; },
      [](Transform& t, float v) { t.SetLocalScale(WithAxis<2>(t.localScale(), v)); });
}

// The duration is used twice: as the tween's length and, with the vibrato, to set how many swings
// the path has.
Tween Tween::ShakePosition(Transform& transform, float duration, ShakeSettings settings) {
  Handle<GameObject> object(&transform.gameObject());
  return Bind(transform, Shake(LocalPositionGetter(object), LocalPositionSetter(object), duration, settings));
}

// The offsets are added to the Euler angles component by component, not composed as rotations.
Tween Tween::ShakeRotation(Transform& transform, float duration, ShakeSettings settings) {
  Handle<GameObject> object(&transform.gameObject());
  return Bind(transform, Shake(LocalAnglesGetter(object), LocalAnglesSetter(object), duration, settings));
}

// The punch vector is an offset in the parent's space, and the path ends where it began.
Tween Tween::PunchPosition(Transform& transform, float duration, PunchSettings settings) {
  Handle<GameObject> object(&transform.gameObject());
  return Bind(transform, Punch(LocalPositionGetter(object), LocalPositionSetter(object), duration, settings));
}

// The punch vector is read as Euler angle offsets, one component per axis.
Tween Tween::PunchRotation(Transform& transform, float duration, PunchSettings settings) {
  Handle<GameObject> object(&transform.gameObject());
  return Bind(transform, Punch(LocalAnglesGetter(object), LocalAnglesSetter(object), duration, settings));
}

}  // namespace engine
