#pragma once

#include "engine/tween/PunchCurve.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Punches a vector value away from where it is and lets it swing back to rest: the value at the
// end is exactly the value it had when the punch started (see `PunchCurve`). Loops punch again
// from that same rest value, so an endless punch never drifts.
class PunchTweener : public Tweener<Vector3> {
public:
    PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

    const PunchCurve& Curve() const { return _curve; }

protected:
    Vector3 ValueAt(float share) const override;

private:
    Vector3 _punch;
    PunchCurve _curve;
};

}  // namespace engine
