#pragma once

#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

// One animation on the timeline of the tween manager: a value tween or a sequence of them.
// Its life: waiting out its start delay → playing its loops (each loop restarts from the start
// value) → complete, or killed earlier. Setters return the tween so that they chain:
//   Tweens::Scale(node, 1.0f, 0.3f)->SetEase(Ease::OutBounce).SetDelay(0.5f).OnComplete(...);
// Tweens belong to the frame thread; callbacks run inside the world's tween phase. A tween whose
// target has been destroyed stops without calling anything, so a callback never sees a dead node.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int INFINITE_LOOPS = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings (before the tween starts; a nested tween's settings are fixed by its sequence)
    Tween& SetDelay(float seconds);
    // 1 plays once; any negative number (INFINITE_LOOPS) repeats until killed; 0 counts as 1.
    Tween& SetLoops(int loops);
    Tween& SetEase(Ease ease);
    // Ties the tween to an object: killing by target finds it, and it stops silently once the
    // object is destroyed.
    Tween& SetTarget(Object* target);

    // --- callbacks ------------------------------------------------------------------------------
    // Once, when the start delay has passed and the start value is read.
    Tween& OnStart(Callback callback);
    // After every change of the value, the final one included.
    Tween& OnUpdate(Callback callback);
    // At the end of every loop.
    Tween& OnStepComplete(Callback callback);
    // When the last loop ends, or when the tween is completed by `Complete`/`Kill(true)`.
    Tween& OnComplete(Callback callback);
    // When the tween stops for good, completed or killed (not when its target died).
    Tween& OnKill(Callback callback);

    // --- control --------------------------------------------------------------------------------
    // Stops the tween where it is; with `complete` it first jumps to its end value (the end of
    // the running loop for an endless one) and runs its completion.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

    // --- state ----------------------------------------------------------------------------------
    // Not yet complete and not killed.
    bool IsActive() const { return !_killed && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsPlaying() const { return IsActive() && !_paused; }
    bool HasStarted() const { return _started; }
    bool IsNested() const { return _nested; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    // Length of one loop in seconds.
    float Duration() const { return _duration; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // Seconds since the tween was created (or since its sequence reached it), delay included.
    double Elapsed() const { return _position; }
    int CompletedLoops() const { return _completedLoops; }
    Object* Target() const { return _target.Get(); }
    // True when a target was set and has since been destroyed.
    bool IsTargetLost() const { return _hasTarget && !_target; }

protected:
    Tween(float duration, Ease ease);

    // Reads start values; runs once, when the delay first passes.
    virtual void Begin() {}
    // Shows the state at `loopTime` seconds into the current loop (0..Duration()).
    virtual void Render(float loopTime) = 0;
    // Shows the start of the loop again when a looping parent rewinds this tween.
    virtual void ShowStart() {}
    // A new loop starts; sequences rewind what they contain.
    virtual void OnLoopRestart() {}
    // Drops every callback (and what they captured) once the tween is done for good.
    virtual void ReleaseCallbacks();
    // Loop progress 0..1 through the tween's ease.
    float EasedShare(float loopTime) const;

    float _duration;
    Ease _ease;

private:
    friend class Sequence;
    friend class TweenManager;

    // Moves to `position` seconds on the tween's own timeline (delay included).
    void GoTo(double position);
    void Advance(double seconds) { GoTo(_position + seconds); }
    // Ends the tween because its target is gone: no callbacks, no last value.
    void StopSilently();
    void Finish();
    void FinishLoopAndComplete();
    // Back to the state before its delay, keeping the start values it read.
    void ResetForReplay();
    // Runs a callback under the engine's error policy, naming the target should it throw.
    void Invoke(const Callback& callback, const char* what) const;

    float _delay = 0;
    int _loops = 1;
    Ref<Object> _target;
    bool _hasTarget = false;
    bool _nested = false;
    bool _paused = false;
    bool _begun = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    double _position = 0;
    int _completedLoops = 0;
    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
