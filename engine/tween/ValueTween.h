#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Reads and writes a tweened value through a getter and a setter.
template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(T)> set;
    bool CanGet() const { return static_cast<bool>(get); }
    T Get() const { return get(); }
    void Set(T v) const {
        if (set) set(v);
    }
    void Release() {
        get = nullptr;
        set = nullptr;
    }
};

// Carries one value of type T (float, Vector2, Vector3, Color, Quaternion) to an end value.
// `Access` reads and writes it: FunctionAccess for any value, or a direct accessor where the
// value is hot (transform tweens), which spares an indirect call per frame. The start is read
// when the tween starts, unless the access cannot read (a free value with a fixed start).
// Rotations go the shortest way.
template <class T, class Access = FunctionAccess<T>>
class ValueTween final : public Tween {
  public:
    ValueTween(Access access, T end, float duration)
        : Tween(duration), access_(std::move(access)), to_(end) {}
    ValueTween(Access access, T from, T end, float duration)
        : Tween(duration), access_(std::move(access)), from_(from), to_(end) {}

    T startValue() const { return from_; }
    T endValue() const { return to_; }

  protected:
    void Begin() override {
        if (access_.CanGet()) from_ = access_.Get();
    }
    void Seek(double, double toU, bool, bool) override { access_.Set(Interpolate(from_, to_, EasedAt(toU))); }
    void Release() override {
        Tween::Release();
        access_.Release();
    }

  private:
    static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
    static Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static Color Interpolate(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
    // The shortest way may run to -b, the same rotation; the end lands on b itself.
    static Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
        return t == 1.0f ? b : Quaternion::SlerpUnclamped(a, b, t);
    }

    Access access_;
    T from_{};
    T to_;
};

}  // namespace engine
