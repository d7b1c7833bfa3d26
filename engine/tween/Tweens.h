#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Object;
class Transform;

// Making tweens. Each starts playing on its own (game time, OutQuad, no delay) and is tuned
// through the returned handle in the same statement: Tweens::Move(t, p, 1)->SetEase(Ease::Linear).
// Transform tweens target their transform. A null transform is an error: it is logged and an
// ended tween comes back, so the caller's chain still runs.
namespace Tweens {

// A value read through `get` when the tween starts and written through `set`; `target` (may be
// null) is the object it belongs to, so that destroying it ends the tween quietly.
TweenPtr To(const Object* target, std::function<float()> get, std::function<void(float)> set, float end,
            float duration);
TweenPtr To(const Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
            float duration);
TweenPtr To(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
            float duration);
TweenPtr To(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
            float duration);
// The shortest way from the start rotation.
TweenPtr To(const Object* target, std::function<Quaternion()> get, std::function<void(Quaternion)> set,
            Quaternion end, float duration);

// A free value from `from` to `to`, handed to `onValue` at every step.
TweenPtr Virtual(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `fn` once `delay` seconds have passed (game time unless SetUpdate(true)); killing it
// first means `fn` never runs, completing it runs `fn` at once.
TweenPtr DelayedCall(float delay, std::function<void()> fn);
// An empty sequence, playing: add its children in the same frame.
std::shared_ptr<TweenSequence> Sequence();

// Positions: world, local, and one axis of either (the other axes stay free for other tweens).
TweenPtr Move(Transform* t, Vector3 end, float duration);
TweenPtr MoveLocal(Transform* t, Vector3 end, float duration);
TweenPtr MoveX(Transform* t, float end, float duration);
TweenPtr MoveY(Transform* t, float end, float duration);
TweenPtr MoveZ(Transform* t, float end, float duration);
TweenPtr LocalMoveX(Transform* t, float end, float duration);
TweenPtr LocalMoveY(Transform* t, float end, float duration);
TweenPtr LocalMoveZ(Transform* t, float end, float duration);
// Rotations to Euler angles (degrees), the shortest way: from 350° to 10° passes through 0°.
TweenPtr Rotate(Transform* t, Vector3 euler, float duration);
TweenPtr LocalRotate(Transform* t, Vector3 euler, float duration);
// The local scale.
TweenPtr Scale(Transform* t, Vector3 end, float duration);
TweenPtr Scale(Transform* t, float end, float duration);
// World position to `end` in `numJumps` hops of height `power` above the straight way there.
TweenPtr Jump(Transform* t, Vector3 end, float power, int numJumps, float duration);
// Shakes about the start and ends exactly on it. `strength` is the largest offset per axis
// (local units, or degrees for rotation), `vibrato` the kicks per second, `randomness` how far
// (degrees) each kick may turn away from straight back, `fadeOut` shrinks the kicks to nothing.
TweenPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
TweenPtr ShakePosition(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
TweenPtr ShakeRotation(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

// Acting on the playing tweens whose target is `target` (sequences by their own target, not
// their children's). Each returns how many it acted on.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
// Rewinds (and pauses) them: a shake still in progress is undone.
int Rewind(const Object* target);

}  // namespace Tweens
}  // namespace engine
