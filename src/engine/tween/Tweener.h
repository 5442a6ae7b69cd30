#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Drives one value through a getter and a setter: the getter is read once, when the start delay
// has passed, and the setter receives every eased value up to the end value. Loops restart from
// that first start value. Value types: float, int, Vector2, Vector3, Color.
template <Tweenable T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration, DEFAULT_EASE),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _start(endValue),
          _end(endValue) {}

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Begin() override {
        if (_getter) _start = _getter();
        OnStartRead();
    }
    void Render(float loopTime) override {
        if (_setter) _setter(ValueAt(EasedShare(loopTime)));
    }
    void ShowStart() override { Render(0); }
    void ReleaseCallbacks() override {
        Tween::ReleaseCallbacks();
        _getter = nullptr;
        _setter = nullptr;
    }

    // Called once the start value is known, for tweens that derive more from it.
    virtual void OnStartRead() {}
    // The value at an eased share of the loop (1 at its end).
    virtual T ValueAt(float share) const {
        // Exactly the end value at the end, whatever the rounding of the blend.
        if (share == 1.0f) return _end;
        return TweenValue<T>::Blend(_start, _end, share);
    }

    Getter _getter;
    Setter _setter;
    T _start;
    T _end;
};

}  // namespace engine
