#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A particle emitter drawn in UI space: bursts and a steady rate (over time or over the distance
// the emitter moves), each particle with its own lifetime, speed, direction, size, spin and
// colour, falling under gravity. The simulation advances with game time while the component is
// active; `Simulate` drives it directly.
class ParticleSystem : public Graphic {
public:
    struct Particle {
        Vector2 position;  // local units, or world units with `worldSpace`
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 10;
        float rotation = 0;
        float spin = 0;
        Color color = Color::White();
    };

    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings settings;
    // Start emitting as soon as the component wakes.
    bool playOnAwake = false;

    // Starts emitting (from the beginning of a cycle) unless already emitting; with children,
    // every particle system below this node starts too.
    void Play(bool withChildren = true);
    // Stops emitting; particles alive keep flying until they die, unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every particle at once; emission goes on if it was playing.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances the simulation by `seconds`.
    void Simulate(float seconds);
    // The colour of a particle at `age` fraction of its life (0..1), start colour included.
    Color ColorAt(const Particle& particle, float lifeFraction) const;
    float SizeAt(const Particle& particle, float lifeFraction) const;

    void Render(RenderPass& pass) override;

protected:
    void Awake() override;
    void Update() override;

private:
    template <class Action>
    void ForSystems(bool withChildren, Action&& action);
    void Spawn(Vector2 at);
    Vector2 EmitterPosition() const;
    Vector2 ToSimulationSpace(Vector2 localVector) const;
    float Random(float low, float high);
    void EmitBursts(float from, float to);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _cycleTime = 0;  // seconds since Play
    float _rateCarry = 0;
    float _distanceCarry = 0;
    std::optional<Vector2> _lastEmitterPosition;
    std::uint64_t _random = 0;
    std::shared_ptr<Texture> _dot;
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
