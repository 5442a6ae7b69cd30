/*
 * Simulates 2-D particles and draws them as one mesh. Update hands the frame time to Simulate,
 * which moves and removes the living particles first and then, while emitting, adds new ones from
 * bursts, the steady rate and the distance moved. Each new particle goes through Spawn, which
 * enforces the cap and draws its random values. With worldSpace on, positions and velocities are
 * stored in world units and Render converts the positions back; otherwise they stay local to the
 * emitter. Automatic emission needs Play first, while Emit works without it.
 */
#include "engine/particles/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/RenderPass.h"
#include "engine/ui/Texture.h"

namespace engine {
namespace {

constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

// A round, soft-edged dot shared by every circle-shaped emitter.
std::shared_ptr<Texture> SharedDot() {
    // Only the emitters own the texture; once the last one lets go of it, the next call draws a
    // new one.
    static std::weak_ptr<Texture> cached;
    if (auto dot = cached.lock()) return dot;
    constexpr int SIZE = 64;
    auto dot = Texture::Create(SIZE, SIZE);
    SDL_Surface* pixels = dot->Pixels();
    for (int y = 0; y < SIZE; ++y) {
        auto* row = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < SIZE; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2 - 1;
            // The dot's radius is 32 pixels, so the factor of 16 takes the alpha from 0 at the rim
            // to full two pixels further in. Corners beyond the rim come out negative and are
            // clamped to 0.
            const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * SIZE / 4, 0.0f, 1.0f);
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(edge * 255);
        }
    }
    dot->MarkChanged();
    cached = dot;
    return dot;
}

}  // namespace

ParticleSystem::ParticleSystem() {
    // Effects are decoration over the game; they never catch the pointer.
    raycastTarget = false;
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        // A running system keeps its cycle and carries, so repeated calls do not fire its opening
        // bursts again.
        if (system._emitting) return;
        // Zero means not seeded yet, and the generator could never leave it, hence the `| 1` on
        // the clock value. The state outlives Stop, so a second Play continues the sequence
        // instead of repeating it.
        if (system._random == 0) {
            system._random = system.settings.seed != 0
                                 ? system.settings.seed
                                 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1;
        }
        system._emitting = true;
        system._cycleTime = 0;
        system._rateCarry = 0;
        system._distanceCarry = 0;
        // Otherwise the way covered while stopped would be filled with particles on the first
        // step.
        system._lastEmitterPosition.reset();
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSystems(withChildren, [clear](ParticleSystem& system) {
        system._emitting = false;
        if (clear) system._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

// Scales the top 24 bits of the generator's output, as many as a float holds exactly, to a
// fraction below 1: 8388608 / 2^24 is 0.5, so Random(10, 40) gives 25. Seeds itself if particles
// are emitted before any Play.
float ParticleSystem::Random(float low, float high) {
    if (_random == 0) _random = settings.seed != 0 ? settings.seed : 0x9E3779B97F4A7C15ull;
    // xorshift64*: small, fast and the same everywhere, so seeded effects repeat exactly.
    _random ^= _random >> 12;
    _random ^= _random << 25;
    _random ^= _random >> 27;
    const std::uint64_t bits = (_random * 0x2545F4914F6CDD1Dull) >> 40;
    return low + (high - low) * static_cast<float>(bits) / static_cast<float>(1u << 24);
}

Vector2 ParticleSystem::EmitterPosition() const {
    return settings.worldSpace ? Transform().TransformPoint({0, 0, 0}).XY() : Vector2{0, 0};
}

// Spawn offsets, start velocities and gravity pass through here, so that settings given in local
// units match the space the particles are stored in.
Vector2 ParticleSystem::ToSimulationSpace(Vector2 localVector) const {
    return settings.worldSpace ? Transform().TransformVector(localVector).XY() : localVector;
}

void ParticleSystem::Spawn(Vector2 at) {
    // At the cap the particle is dropped, not queued for later.
    if (static_cast<int>(_particles.size()) >= settings.maxParticles) return;
    Particle p;
    // The square root spreads particles evenly over the area; without it, half of them would land
    // within half the radius, which is only a quarter of the circle. The order of the Random calls
    // in this method is part of a seeded effect: moving one changes how every such effect looks.
    const float radius = settings.emitRadius * std::sqrt(Random(0, 1));
    const float around = Random(0, 360) * DEGREES;
    p.position = at + ToSimulationSpace({radius * std::cos(around), radius * std::sin(around)});
    // A direction of 90 with a spread of 70 gives headings from 55 to 125 degrees.
    const float heading = (settings.direction + Random(-0.5f, 0.5f) * settings.spread) * DEGREES;
    const float speed = Random(settings.speedMin, settings.speedMax);
    p.velocity = ToSimulationSpace({speed * std::cos(heading), speed * std::sin(heading)});
    // Render divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.001f, Random(settings.lifetimeMin, settings.lifetimeMax));
    p.size = Random(settings.sizeMin, settings.sizeMax);
    p.rotation = Random(0, 360);
    p.spin = Random(settings.spinMin, settings.spinMax);
    if (!settings.startColors.empty()) {
        const auto pick = static_cast<std::size_t>(Random(0, static_cast<float>(settings.startColors.size())));
        // Rounding in Random can return the upper bound itself, which would be one past the last
        // colour.
        p.color = settings.startColors[std::min(pick, settings.startColors.size() - 1)];
    }
    _particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    const Vector2 at = EmitterPosition();
    for (int i = 0; i < count; ++i) Spawn(at);
}

// Fires the bursts in the half-open window [from, to), so one that falls on the border of two
// steps goes off once. With a duration of 2, a step from 1.9 to 2.1 touches cycles 0 and 1, and a
// burst at time 0 fires for cycle 1, at 2.0.
void ParticleSystem::EmitBursts(float from, float to) {
    const float cycle = settings.duration;
    if (cycle <= 0) return;
    const auto firstCycle = static_cast<long long>(std::floor(from / cycle));
    const auto lastCycle = static_cast<long long>(std::floor(to / cycle));
    for (long long k = firstCycle; k <= lastCycle; ++k) {
        for (const ParticleSettings::Burst& burst : settings.bursts) {
            const float at = static_cast<float>(k) * cycle + burst.time;
            if (at >= from && at < to) Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Move and age what is alive.
    const Vector2 gravity = ToSimulationSpace(settings.gravity);
    // Clamped so that strong drag over a long step stops a particle instead of reversing it: a
    // drag of 0.9 over 2 seconds would give -0.8.
    const float keep = std::max(0.0f, 1.0f - settings.drag * seconds);
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Runs before emission, so the dead make room under maxParticles, and Render later sees only
    // ages below the lifetime.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!_emitting) return;
    float from = _cycleTime;
    float to = _cycleTime + seconds;
    // A one-shot emits only up to its end: with a duration of 1, a step from 0.9 to 1.1 counts for
    // 0.1 seconds.
    if (!settings.looping) to = std::min(to, settings.duration);
    if (to > from) {
        EmitBursts(from, to);
        // The fraction is carried over, or low rates would never emit: 10 per second at 0.016
        // seconds adds 0.16 a step, so the seventh step reaches 1.12, emits one and keeps 0.12.
        _rateCarry += settings.rateOverTime * (to - from);
        const int steady = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(steady);
        Emit(steady);
    }
    if (settings.rateOverDistance > 0) {
        const Vector2 here = settings.worldSpace ? EmitterPosition() : Transform().localPosition().XY();
        // The first step after Play only records the position, as there is no way covered to
        // measure yet.
        if (_lastEmitterPosition) {
            const Vector2 start = *_lastEmitterPosition;
            _distanceCarry += Vector2::Distance(start, here) * settings.rateOverDistance;
            const int along = static_cast<int>(_distanceCarry);
            _distanceCarry -= static_cast<float>(along);
            // Spread the new particles along the way the emitter came, so fast strokes leave no gaps.
            for (int i = 0; i < along; ++i) {
                // Four particles sit at 0.25, 0.5, 0.75 and 1 of the way. The start is left out
                // because the previous step already reached it.
                const float t = static_cast<float>(i + 1) / static_cast<float>(along);
                Spawn(settings.worldSpace ? Vector2::Lerp(start, here, t) : Vector2{0, 0});
            }
        }
        _lastEmitterPosition = here;
    }
    _cycleTime += seconds;
    // Drops whole cycles only, which keeps the bursts in phase while the float stays small enough
    // to be precise.
    if (settings.looping && settings.duration > 0 && _cycleTime > 1000 * settings.duration) {
        _cycleTime = std::fmod(_cycleTime, settings.duration);
    }
    if (!settings.looping && _cycleTime >= settings.duration) _emitting = false;
}

Color ParticleSystem::ColorAt(const Particle& particle, float lifeFraction) const {
    Color over = Color::White();
    const auto& keys = settings.colorOverLife;
    if (!keys.empty()) {
        if (lifeFraction <= keys.front().time) {
            over = keys.front().color;
        } else if (lifeFraction >= keys.back().time) {
            over = keys.back().color;
        } else {
            // Finds the first key at or after this moment and blends from the one before, which
            // relies on time order. With Confetti's keys, 0.9 lies halfway between 0.8 and 1, so
            // the alpha is 0.5.
            for (std::size_t i = 1; i < keys.size(); ++i) {
                if (lifeFraction <= keys[i].time) {
                    const float span = keys[i].time - keys[i - 1].time;
                    const float t = span > 0 ? (lifeFraction - keys[i - 1].time) / span : 1.0f;
                    over = Color::Lerp(keys[i - 1].color, keys[i].color, t);
                    break;
                }
            }
        }
    }
    const Color base = color();
    return {particle.color.r * over.r * base.r, particle.color.g * over.g * base.g, particle.color.b * over.b * base.b,
            particle.color.a * over.a * base.a};
}

float ParticleSystem::SizeAt(const Particle& particle, float lifeFraction) const {
    // With an endSizeFactor of 0.2, a particle halfway through life has 0.6 of its birth size.
    return particle.size * (1.0f + (settings.endSizeFactor - 1.0f) * std::clamp(lifeFraction, 0.0f, 1.0f));
}

void ParticleSystem::Render(RenderPass& pass) {
    if (_particles.empty()) return;
    const bool round = settings.shape == ParticleShape::Circle;
    // Holding the pointer in the component is what keeps the shared texture alive between frames.
    if (round && !_dot) _dot = SharedDot();
    const Matrix4x4 worldToLocal = pass.LocalToWorld().Inverse();
    _vertices.clear();
    _indices.clear();
    for (const Particle& p : _particles) {
        const float life = p.age / p.lifetime;
        const Color tint = ColorAt(p, life);
        const float size = SizeAt(p, life);
        const float halfHeight = size / 2;
        const float halfWidth = round ? halfHeight : halfHeight * settings.aspect;
        const Vector2 centre = settings.worldSpace ? worldToLocal.MultiplyPoint(Vector3(p.position)).XY() : p.position;
        const float c = std::cos(p.rotation * DEGREES);
        const float s = std::sin(p.rotation * DEGREES);
        auto corner = [&](float x, float y, Vector2 uv) {
            return UIVertex{Vector3{centre.x + x * c - y * s, centre.y + x * s + y * c, 0}, tint, uv};
        };
        const int first = static_cast<int>(_vertices.size());
        _vertices.push_back(corner(-halfWidth, -halfHeight, {0, 0}));
        _vertices.push_back(corner(-halfWidth, halfHeight, {0, 1}));
        _vertices.push_back(corner(halfWidth, halfHeight, {1, 1}));
        _vertices.push_back(corner(halfWidth, -halfHeight, {1, 0}));
        // Two triangles that share the diagonal from corner 0 to corner 2. `first` moves them to
        // this particle's own four vertices: the third particle uses 8, 9, 10 and 10, 11, 8.
        for (int index : {0, 1, 2, 2, 3, 0}) _indices.push_back(first + index);
    }
    pass.DrawMesh(_vertices, _indices, round ? _dot.get() : nullptr, Tint());
}

}  // namespace engine
