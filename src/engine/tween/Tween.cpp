#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/CallbackGuard.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Frame steps are floats summed in doubles; a duration that is a whole number of frames must end
// on that frame, not one later because the sum fell a rounding error short.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

Tween::Tween(float duration, Ease ease) : _duration(std::max(0.0f, duration)), _ease(ease) {}

Tween& Tween::SetDelay(float seconds) {
    if (_nested) {
        Log::Error("A tween inside a sequence keeps the delay it had when it was added");
        return *this;
    }
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (_nested) {
        Log::Error("A tween inside a sequence keeps the loops it had when it was added");
        return *this;
    }
    _loops = loops < 0 ? INFINITE_LOOPS : std::max(1, loops);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    _target = Ref<Object>(target);
    _hasTarget = target != nullptr;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    _onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    _onKill = std::move(callback);
    return *this;
}

double Tween::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(_delay) + static_cast<double>(_duration) * _loops;
}

float Tween::EasedShare(float loopTime) const {
    return _duration > 0 ? EvaluateEase(_ease, loopTime / _duration) : 1.0f;
}

void Tween::Kill(bool complete) {
    auto keepAlive = weak_from_this().lock();
    if (!IsActive()) return;
    if (complete) Complete();
    if (!IsActive()) return;
    _killed = true;
    Finish();
}

void Tween::Complete() {
    auto keepAlive = weak_from_this().lock();
    if (!IsActive()) return;
    if (IsTargetLost()) {
        StopSilently();
        return;
    }
    if (_loops < 0) {
        FinishLoopAndComplete();
    } else {
        GoTo(std::max(_position, FullDuration()));
    }
}

void Tween::GoTo(double position) {
    if (!IsActive()) return;
    if (IsTargetLost()) {
        StopSilently();
        return;
    }
    _position = std::max(0.0, position);
    if (_position + TIME_TOLERANCE < _delay) return;
    if (!_begun) {
        _begun = true;
        Begin();
        Invoke(_onStart, "Tween OnStart");
        if (!IsActive()) return;
    }
    _started = true;

    const double played = std::max(0.0, _position - _delay);
    const double duration = _duration;
    const bool finished = _loops >= 0 && played + TIME_TOLERANCE >= duration * _loops;
    int loop = 0;
    float loopTime = 0;
    if (finished) {
        loop = _loops - 1;
        loopTime = _duration;
    } else if (duration > 0) {
        // Capped so that an absurdly short loop cannot overflow the count.
        loop = static_cast<int>(std::min(std::floor((played + TIME_TOLERANCE) / duration), 1e9));
        loopTime = static_cast<float>(std::max(0.0, played - loop * duration));
    }

    if (loop > _completedLoops) {
        // Close the loop that was running (a sequence fires what it still held) before the
        // next one restarts from the start value.
        Render(_duration);
        while (_completedLoops < loop) {
            ++_completedLoops;
            Invoke(_onStepComplete, "Tween OnStepComplete");
            if (!IsActive()) return;
        }
        OnLoopRestart();
    }
    Render(loopTime);
    Invoke(_onUpdate, "Tween OnUpdate");
    if (!IsActive() || !finished) return;

    _completedLoops = _loops;
    Invoke(_onStepComplete, "Tween OnStepComplete");
    if (!IsActive()) return;
    _complete = true;
    Invoke(_onComplete, "Tween OnComplete");
    // A tween inside a sequence may be replayed by the sequence's next loop; only the outermost
    // tween is done for good here.
    if (!_nested) Finish();
}

void Tween::FinishLoopAndComplete() {
    GoTo(std::max(_position, static_cast<double>(_delay)));
    if (!IsActive()) return;
    Render(_duration);
    Invoke(_onUpdate, "Tween OnUpdate");
    if (!IsActive()) return;
    ++_completedLoops;
    Invoke(_onStepComplete, "Tween OnStepComplete");
    if (!IsActive()) return;
    _complete = true;
    Invoke(_onComplete, "Tween OnComplete");
    if (!_nested) Finish();
}

void Tween::Finish() {
    Invoke(_onKill, "Tween OnKill");
    if (!_nested) ReleaseCallbacks();
}

void Tween::StopSilently() {
    _killed = true;
    ReleaseCallbacks();
}

void Tween::ResetForReplay() {
    if (_killed) return;
    if (_started) ShowStart();
    OnLoopRestart();
    _position = 0;
    _started = false;
    _complete = false;
    _completedLoops = 0;
}

void Tween::ReleaseCallbacks() {
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onStepComplete = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
}

void Tween::Invoke(const Callback& callback, const char* what) const {
    if (!callback) return;
    // A callback may kill its own tween, which drops the callbacks: run a copy.
    Callback running = callback;
    CallbackGuard::Run(what, Target(), running);
}

}  // namespace engine
