/*
 * Makes the ready-to-use tweens and hands them to the current runtime's TweenManager, which moves
 * them from the next frame on. Plain values and transform properties become a ValueTween; jumps,
 * shakes and delayed calls become a CustomTween driven by lambdas. Where those lambdas must
 * remember something between calls, they share it through a shared_ptr, because std::function
 * copies what it holds. The transform functions pass the transform as target, so destroying it
 * ends the tween, and Kill and Rewind can find the tween by it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/CustomTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {
namespace {

// Registers the tween and returns it for further setup. The manager does not move it in the frame
// it was added, so setters chained on the result still come before its start. A null target is
// allowed, but then Kill and Rewind by target pass it over.
template <class T>
TweenPtr Start(std::shared_ptr<T> tween, const Object* target) {
    tween->SetTarget(target);
    TweenManager::Current().Add(tween);
    return tween;
}

// What a tween on a missing transform gives back: already ended, so nothing of it ever runs.
TweenPtr Missing(const char* what) {
    Log::Error(std::string("Tweens.") + what + ": the transform is missing");
    auto t = std::make_shared<CustomTween>(0, nullptr, nullptr);
    // It was not given to the manager, and being inactive it refuses to move. Callers still get a
    // real object, so chained setters work.
    t->Kill();
    return t;
}

template <class T>
TweenPtr Value(const Object* target, std::function<T()> get, std::function<void(T)> set, T end,
               float duration) {
    return Start(
        std::make_shared<ValueTween<T>>(FunctionAccess<T>{std::move(get), std::move(set)}, end, duration),
        target);
}

// Reads and writes one property of a transform directly.
template <class T, T (Transform::*Getter)() const, void (Transform::*Setter)(T)>
struct Property {
    // Not owned. The tween's target is this same transform, and its liveness is checked before
    // each move.
    Transform* t;
    bool CanGet() const { return true; }
    T Get() const { return (t->*Getter)(); }
    void Set(T v) const { (t->*Setter)(v); }
    void Release() {}
};

// P is named by the caller, while T follows from `end`: a Vector3 for positions and scale, a
// Quaternion for rotations.
template <class P, class T>
TweenPtr OnTransform(const char* what, Transform* t, T end, float duration) {
    if (!t) return Missing(what);
    return Start(std::make_shared<ValueTween<T, P>>(P{t}, end, duration), t);
}

using Position = Property<Vector3, &Transform::position, &Transform::SetPosition>;
using LocalPosition = Property<Vector3, &Transform::localPosition, &Transform::SetLocalPosition>;
using LocalScale = Property<Vector3, &Transform::localScale, &Transform::SetLocalScale>;
using Rotation = Property<Quaternion, &Transform::rotation, &Transform::SetRotation>;
using LocalRotation = Property<Quaternion, &Transform::localRotation, &Transform::SetLocalRotation>;

// Moves one component, with axis 0, 1 or 2 for x, y or z, in local or world space.
TweenPtr Axis(const char* what, Transform* t, int axis, bool local, float end, float duration) {
    if (!t) return Missing(what);
    auto get = [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; };
    auto set = [t, axis, local](float v) {
        // The vector is read afresh on each write and one component replaced, so MoveX and MoveY
        // can run on the same transform together.
        Vector3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    // T must be spelled out, since it cannot be deduced from a lambda.
    return Value<float>(t, get, set, end, duration);
}

Vector3 RandomDirection() {
    // Uniform on the sphere: a uniform height and a uniform angle around the axis.
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, 2.0f * Mathf::PI);
    // The radius of the sphere's circle at height z: 0.8 for z = 0.6. The max keeps rounding from
    // putting a negative number under the root.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Keeps a direction within the axes that have a strength, so a shake on one axis kicks at
// full strength along it instead of losing most of each kick to the others.
Vector3 Within(Vector3 dir, Vector3 strength) {
    // Only whether a strength is zero matters here, not its size: strength (2, 0, 0) turns
    // direction (0.3, 0.8, 0.5) into (1, 0, 0).
    Vector3 mask(strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f);
    Vector3 d = Vector3::Scale(dir, mask).normalized();
    // A direction lying wholly along masked-out axes leaves nothing to normalize; the diagonal of
    // the axes in use stands in.
    return d.sqrMagnitude() > 0 ? d : mask.normalized();
}

// The offsets a shake passes through at even steps of its progress: rest, the kicks, rest.
// Each kick heads back the way the last one came, turned by up to `randomness` degrees, and
// with a fade-out each is smaller than the one before.
std::vector<Vector3> ShakePath(float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    // A kick a frame is already more than the eye can follow; the cap keeps a mistyped vibrato sane.
    float rate = std::clamp(static_cast<float>(vibrato) * duration, 1.0f, 10000.0f);
    // At least one kick, even for a zero or negative vibrato, so the path has three points or more
    // and OnPath has a segment to read. Vibrato 10 over 0.5 s gives 5 kicks and 7 points.
    int kicks = static_cast<int>(std::lround(rate));
    std::vector<Vector3> path{Vector3::zero()};
    Vector3 dir = Within(RandomDirection(), strength);
    for (int i = 0; i < kicks; ++i) {
        if (i > 0) {
            Vector3 axis = Vector3::Cross(dir, RandomDirection()).normalized();
            // The random direction was parallel to dir, which gives no axis to turn around.
            if (axis.sqrMagnitude() == 0) axis = Vector3::Cross(dir, Vector3::up()).normalized();
            float turn = Random::Range(-randomness, randomness);
            // Turning can lead off the allowed axes, so the result is confined again. On a single
            // axis, turns below 90 degrees simply alternate the sign.
            dir = Within(Quaternion::AngleAxis(turn, axis) * -dir, strength);
        }
        // With 5 kicks the sizes are 1, 0.8, 0.6, 0.4 and 0.2; the return to rest is the extra
        // point after the loop.
        float size = fadeOut ? static_cast<float>(kicks - i) / static_cast<float>(kicks) : 1.0f;
        path.push_back(Vector3::Scale(dir, strength) * size);
    }
    path.push_back(Vector3::zero());
    return path;
}

Vector3 OnPath(const std::vector<Vector3>& path, float progress) {
    // Progress is clamped, so an overshooting ease stays on the path. With 7 points, progress 0.25
    // gives f = 1.5, halfway between points 1 and 2.
    float f = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
    // At progress 1, f is the last index; the cap picks the last segment, whose far end is then
    // shown, instead of reading past the path.
    size_t i = std::min(static_cast<size_t>(f), path.size() - 2);
    return Vector3::LerpUnclamped(path[i], path[i + 1], f - static_cast<float>(i));
}

TweenPtr Shake(const char* what, Transform* t, float duration, Vector3 strength, int vibrato,
               float randomness, bool fadeOut, bool rotation) {
    if (!t) return Missing(what);
    struct State {
        std::vector<Vector3> path;
        Vector3 position;
        Quaternion rotation;
    };
    // The path is drawn once, when the shake is made, so loops and replays repeat the same kicks.
    // The pose stays empty until begin fills it in.
    auto s =
        std::make_shared<State>(State{ShakePath(duration, strength, vibrato, randomness, fadeOut), {}, {}});
    auto begin = [t, s] {
        s->position = t->localPosition();
        s->rotation = t->localRotation();
    };
    std::function<void(float)> apply;
    if (rotation) {
        // Each offset is applied to the pose saved at the start, not to the current one, so
        // offsets do not add up and the last point restores that pose. Other changes to the same
        // property during the shake are overwritten.
        apply = [t, s](float e) { t->SetLocalRotation(s->rotation * Quaternion::Euler(OnPath(s->path, e))); };
    } else {
        apply = [t, s](float e) { t->SetLocalPosition(s->position + OnPath(s->path, e)); };
    }
    return Start(std::make_shared<CustomTween>(duration, begin, apply), t);
}

}  // namespace

// In these overloads the value type is deduced from the functions and `end`. The target is there
// for lifetime and lookup; the value itself is reached through get and set alone.
TweenPtr To(const Object* target, std::function<float()> get, std::function<void(float)> set, float end,
            float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}
TweenPtr To(const Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
            float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}
TweenPtr To(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
            float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}
TweenPtr To(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
            float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}
TweenPtr To(const Object* target, std::function<Quaternion()> get, std::function<void(Quaternion)> set,
            Quaternion end, float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}

TweenPtr Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    // The start is given, so there is no getter.
    FunctionAccess<float> access{nullptr, std::move(onValue)};
    return Start(std::make_shared<ValueTween<float>>(std::move(access), from, to, duration), nullptr);
}

TweenPtr DelayedCall(float delay, std::function<void()> fn) {
    // The wait is the tween's duration, so a delay set on top adds to it and Complete calls fn.
    auto called = std::make_shared<bool>(false);
    auto apply = [fn = std::move(fn), called](float e) {
        *called = *called && e >= 1.0f;  // a rewind arms it again
        // The end may be shown more than once, and fn must run once per arrival. The flag is set
        // before the call, so fn cannot set itself off again.
        if (e >= 1.0f && !*called) {
            *called = true;
            if (fn) fn();
        }
    };
    auto t = std::make_shared<CustomTween>(delay, nullptr, apply);
    // Back and elastic eases can pass 1 before the time is up, which would call fn early.
    t->SetEase(Ease::Linear);
    return Start(t, nullptr);
}

std::shared_ptr<TweenSequence> Sequence() {
    auto s = std::make_shared<TweenSequence>();
    // Added directly, since Start would return a plain TweenPtr and lose the sequence's own
    // methods.
    TweenManager::Current().Add(s);
    return s;
}

TweenPtr Move(Transform* t, Vector3 end, float duration) {
    return OnTransform<Position>("Move", t, end, duration);
}
TweenPtr MoveLocal(Transform* t, Vector3 end, float duration) {
    return OnTransform<LocalPosition>("MoveLocal", t, end, duration);
}

TweenPtr MoveX(Transform* t, float end, float duration) {
    return Axis("MoveX", t, 0, false, end, duration);
}
TweenPtr MoveY(Transform* t, float end, float duration) {
    return Axis("MoveY", t, 1, false, end, duration);
}
TweenPtr MoveZ(Transform* t, float end, float duration) {
    return Axis("MoveZ", t, 2, false, end, duration);
}
TweenPtr LocalMoveX(Transform* t, float end, float duration) {
    return Axis("LocalMoveX", t, 0, true, end, duration);
}
TweenPtr LocalMoveY(Transform* t, float end, float duration) {
    return Axis("LocalMoveY", t, 1, true, end, duration);
}
TweenPtr LocalMoveZ(Transform* t, float end, float duration) {
    return Axis("LocalMoveZ", t, 2, true, end, duration);
}

TweenPtr Rotate(Transform* t, Vector3 euler, float duration) {
    // The angles become a single orientation here, so whole turns are lost: (0, 370, 0) means the
    // same as (0, 10, 0).
    return OnTransform<Rotation>("Rotate", t, Quaternion::Euler(euler), duration);
}
TweenPtr LocalRotate(Transform* t, Vector3 euler, float duration) {
    return OnTransform<LocalRotation>("LocalRotate", t, Quaternion::Euler(euler), duration);
}

TweenPtr Scale(Transform* t, Vector3 end, float duration) {
    return OnTransform<LocalScale>("Scale", t, end, duration);
}
TweenPtr Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3(end, end, end), duration);
}

TweenPtr Jump(Transform* t, Vector3 end, float power, int numJumps, float duration) {
    if (!t) return Missing("Jump");
    auto from = std::make_shared<Vector3>();
    // Zero or negative counts as one hop.
    int hops = std::max(1, numJumps);
    // Read when the delay is over, so a jump queued after another move takes off from where that
    // one ended.
    auto begin = [t, from] { *from = t->position(); };
    auto apply = [t, from, end, power, hops](float e) {
        // Unclamped, so a back or elastic ease can carry the object past `end`, while the clamped
        // hop height stays 0 there.
        Vector3 p = Vector3::LerpUnclamped(*from, end, e);
        // Each hop is a parabola over its share of the way, 0 at both ends and `power` at the top.
        float h = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(hops);
        // Progress within the current hop. With 2 hops, e = 0.25 gives h = 0.5 and u = 0.5, the
        // top of the first; e = 1 gives h = 2 and u = 0, so the jump lands exactly on `end`.
        float u = h - std::floor(h);
        p.y += power * 4.0f * u * (1.0f - u);
        t->SetPosition(p);
    };
    return Start(std::make_shared<CustomTween>(duration, begin, apply), t);
}

TweenPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    return Shake("ShakePosition", t, duration, strength, vibrato, randomness, fadeOut, false);
}
TweenPtr ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    // The strength is in degrees of Euler angle per axis here, not in units of distance.
    return Shake("ShakeRotation", t, duration, strength, vibrato, randomness, fadeOut, true);
}
TweenPtr ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

// Returns how many tweens were acted on; a null target matches none, not even tweens made without
// a target.
int Kill(const Object* target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}
// Also reaches tweens without a target, such as those from DelayedCall and Virtual.
int KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
// The tweens found are left paused at their start until Play is called on them.
int Rewind(const Object* target) {
    return TweenManager::Current().Rewind(target);
}

}  // namespace engine::Tweens
