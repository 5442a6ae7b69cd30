/*
 * Builds two ready-made effects by overriding fields of a default ParticleSettings, so a changed
 * default in the struct also changes every preset that leaves that field alone.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {

ParticleSettings ParticleSettings::Confetti() {
    ParticleSettings s;
    s.duration = 2;
    s.looping = false;
    // 180 pieces in total, well below the default maxParticles of 1000, so none is dropped on a
    // first play.
    s.bursts = {{0, 120}, {0.25f, 60}};
    s.lifetimeMin = 2.2f;
    s.lifetimeMax = 3.2f;
    s.speedMin = 900;
    s.speedMax = 1700;
    s.direction = 90;
    s.spread = 70;
    s.emitRadius = 40;
    s.gravity = {0, -1400};
    s.drag = 0.9f;
    s.sizeMin = 18;
    s.sizeMax = 30;
    s.aspect = 0.55f;
    s.spinMin = -540;
    s.spinMax = 540;
    s.startColors = {{0.96f, 0.26f, 0.21f, 1}, {1.0f, 0.76f, 0.03f, 1}, {0.30f, 0.69f, 0.31f, 1},
                     {0.13f, 0.59f, 0.95f, 1}, {0.61f, 0.15f, 0.69f, 1}, {1.0f, 0.34f, 0.6f, 1}};
    // These keys multiply the start colour: white leaves it as it is, and only the alpha falls,
    // over the last fifth of life.
    s.colorOverLife = {{0, Color::White()}, {0.8f, Color::White()}, {1, {1, 1, 1, 0}}};
    return s;
}

ParticleSettings ParticleSettings::Trail(Color color) {
    ParticleSettings s;
    s.duration = 1;
    s.looping = true;
    // One dot for every 4 units moved.
    s.rateOverDistance = 0.25f;
    s.maxParticles = 400;
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.6f;
    s.speedMin = 10;
    s.speedMax = 40;
    s.spread = 360;
    s.sizeMin = 14;
    s.sizeMax = 22;
    s.endSizeFactor = 0.2f;
    s.shape = ParticleShape::Circle;
    s.startColors = {color};
    s.colorOverLife = {{0, Color::White()}, {1, {1, 1, 1, 0}}};
    s.worldSpace = true;
    return s;
}

}  // namespace engine
