#pragma once

namespace engine {

// The shape of a punch: a kick out to the full punch, then swings back and forth of shrinking
// size, ending exactly at rest. `Offset(share)` is the multiple of the punch vector to add to the
// rest value at a share 0..1 of the punch.
//   swings     = max(1, round(vibrato × duration)); vibrato is swings per second
//   swing k    = (1 − k / swings), pointing forward for even k and backward (× elasticity) for
//                odd k; elasticity 0 never goes behind the rest value, 1 swings back fully
// The swings and the final return share the time equally; each one eases in and out, except the
// first kick, which leaves at full speed.
class PunchCurve {
public:
    PunchCurve(float duration, int vibrato, float elasticity);

    float Offset(float share) const;
    int Swings() const { return _swings; }
    float Elasticity() const { return _elasticity; }

private:
    float Extreme(int index) const;

    int _swings;
    float _elasticity;
};

}  // namespace engine
