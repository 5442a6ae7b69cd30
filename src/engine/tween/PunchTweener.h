#pragma once

#include "engine/tween/PunchCurve.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Punches a vector value away from where it is and lets it swing back to rest: the value at the
// end is exactly the value it had when the punch started (see `PunchCurve`). Loops punch again
// from that same rest value, so an endless punch never drifts.
class PunchTweener : public Tweener<Vector3> {
public:
    // Names what a punch moves (its target's scale, its position, ...). A new punch of a channel
    // first completes the one running on the same target and channel, so it starts from the same
    // rest instead of from the middle of the swing (which would then become the new rest).
    enum class Channel { None, Scale, Position };

    PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity,
                 Channel channel = Channel::None);

    const PunchCurve& Curve() const { return _curve; }
    Channel GetChannel() const { return _channel; }

protected:
    Vector3 ValueAt(float share) const override;

private:
    Vector3 _punch;
    PunchCurve _curve;
    Channel _channel;
};

}  // namespace engine
