#include "engine/tween/PunchTweener.h"

#include <algorithm>
#include <utility>

namespace engine {

PunchTweener::PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity,
                           Channel channel)
    : Tweener<Vector3>(std::move(getter), std::move(setter), Vector3{}, duration),
      _punch(punch),
      _curve(duration, vibrato, elasticity),
      _channel(channel) {}

Vector3 PunchTweener::ValueAt(float share) const {
    // Eases that overshoot (in-back, out-back) would push the share off the curve: the punch
    // reads it clamped.
    const float offset = _curve.Offset(std::clamp(share, 0.0f, 1.0f));
    if (offset == 0.0f) return _start;
    return _start + _punch * offset;
}

}  // namespace engine
