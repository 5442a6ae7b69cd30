#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

// A callback on a sequence's timeline: a tween of no length that only completes.
class TimelineCallback : public Tween {
public:
    explicit TimelineCallback(std::function<void()> callback) : Tween(0, Ease::Linear) {
        OnComplete(std::move(callback));
    }

protected:
    void Render(float) override {}
};

constexpr float START_TOLERANCE = 1e-5f;

}  // namespace

Sequence::Sequence() : Tween(0, Ease::Linear) {}

bool Sequence::Accepts(const TweenPtr& tween) const {
    if (!tween) return false;
    if (HasStarted() || !IsActive()) {
        Log::Error("A sequence that has started or ended takes no more tweens");
        return false;
    }
    if (tween.get() == this || tween->IsNested() || tween->HasStarted() || !tween->IsActive()) {
        Log::Error("A tween joins a sequence only once, before it has started");
        return false;
    }
    return true;
}

void Sequence::Place(float start, const TweenPtr& tween) {
    if (tween->Loops() < 0) {
        Log::Error("An endless tween plays one loop inside a sequence");
        tween->SetLoops(1);
    }
    tween->_nested = true;
    start = std::max(0.0f, start);
    _items.push_back({tween, start});
    _lastStart = start;
    _duration = std::max(_duration, static_cast<float>(start + tween->FullDuration()));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (Accepts(tween)) Place(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (Accepts(tween)) Place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    if (!Accepts(tween)) return *this;
    const float lastStart = _lastStart;
    Place(atSeconds, tween);
    // Join keeps pairing with the last appended tween; an insertion elsewhere does not move it.
    _lastStart = lastStart;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (HasStarted() || !IsActive()) {
        Log::Error("A sequence that has started or ended takes no more intervals");
        return *this;
    }
    _duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Insert(_duration, std::make_shared<TimelineCallback>(std::move(callback)));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    return Insert(atSeconds, std::make_shared<TimelineCallback>(std::move(callback)));
}

void Sequence::Render(float loopTime) {
    const float time = EasedShare(loopTime) * _duration;
    // Index-based: a callback may not add items (the sequence has started), but it may kill the
    // sequence, which stops the walk.
    for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
        const Item& item = _items[i];
        if (time + START_TOLERANCE < item.start) continue;
        TweenPtr tween = item.tween;
        tween->GoTo(static_cast<double>(time) - item.start);
    }
}

void Sequence::OnLoopRestart() {
    // Latest first, so a value driven by several tweens ends on the earliest one's start.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) it->tween->ResetForReplay();
}

void Sequence::ReleaseCallbacks() {
    Tween::ReleaseCallbacks();
    for (const Item& item : _items) {
        item.tween->_killed = true;
        item.tween->ReleaseCallbacks();
    }
    _items.clear();
}

}  // namespace engine
