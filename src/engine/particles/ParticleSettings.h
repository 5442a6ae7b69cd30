#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class ParticleShape { Rectangle, Circle };

// How an emitter spawns and moves its particles. Lengths are in the emitter node's local units
// (canvas units under a canvas), times in seconds, angles in degrees (0 = +x, 90 = up).
struct ParticleSettings {
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
    };
    struct ColorKey {
        float time = 0;  // 0 at birth, 1 at death
        Color color = Color::White();
    };

    float duration = 1;  // one emission cycle
    bool looping = true;
    float rateOverTime = 0;      // particles per second while emitting
    float rateOverDistance = 0;  // particles per unit the emitter moves (trails)
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 100, speedMax = 100;
    float direction = 90;
    float spread = 0;       // full width of the cone around `direction`
    float emitRadius = 0;   // particles start anywhere within this circle around the emitter
    Vector2 gravity{0, 0};  // units per second²
    float drag = 0;         // fraction of speed lost per second

    float sizeMin = 10, sizeMax = 10;  // at birth
    float endSizeFactor = 1;           // size at death relative to birth, linear in between
    float aspect = 1;                  // width ÷ height of rectangles
    ParticleShape shape = ParticleShape::Rectangle;
    float spinMin = 0, spinMax = 0;    // degrees per second
    // Each particle takes one of these at random (none: white), multiplied by the colour over life.
    std::vector<Color> startColors;
    std::vector<ColorKey> colorOverLife;  // none: unchanged; keys in time order

    // Particles stay where they were emitted when the emitter moves (a trail), instead of
    // moving with it.
    bool worldSpace = false;
    std::uint32_t seed = 0;  // 0: a different sequence every run

    // A one-off shower of spinning paper rectangles falling under gravity.
    static ParticleSettings Confetti();
    // Soft dots left behind a moving emitter, fading and shrinking.
    static ParticleSettings Trail(Color color);
};

}  // namespace engine
