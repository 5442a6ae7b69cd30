#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline, played (and looped, and killed) as one tween.
//   Append  places a tween after everything so far,
//   Join    starts it together with the last appended (or joined) one,
//   Insert  places it at a time from the start of the sequence.
// A tween's own start delay and loops count inside its slot. Tweens given to a sequence leave the
// manager's own list; an endless one plays a single loop there. Build a sequence before it starts
// (in the same frame it is created); later additions are refused. A sequence is not eased unless
// asked (linear).
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atSeconds, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    std::size_t Size() const { return _items.size(); }

protected:
    void Render(float loopTime) override;
    void OnLoopRestart() override;
    void ReleaseCallbacks() override;

private:
    struct Item {
        TweenPtr tween;
        float start;
    };

    bool Accepts(const TweenPtr& tween) const;
    void Place(float start, const TweenPtr& tween);

    std::vector<Item> _items;
    float _lastStart = 0;
};

}  // namespace engine
