#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class World;

// Plays the tweens of one world, which owns it: every frame, in the world's tween phase (after routines, before
// rendering), each playing tween advances by the frame's delta time. A tween created during a
// frame, before the tween phase, already advances in that frame. Tweens created inside a tween
// callback first move in the next frame. Frame thread only.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of `world` (the same as `world.Tweens()`).
    static TweenManager& Of(World& world);
    // The manager of the current world; null when no world exists.
    static TweenManager* Current();

    // Schedules a new top-level tween (a tween already inside a sequence is refused).
    void Add(const TweenPtr& tween);
    // Advances every playing tween; the world calls this once per frame.
    void Update(float deltaSeconds);

    // Kills every top-level tween whose target is `target`; returns how many there were.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    std::vector<TweenPtr> TweensOf(const Object* target) const;
    // Top-level tweens still active (playing, paused or waiting out their delay).
    std::size_t ActiveCount() const;

private:
    class PassGuard;
    void DropFinished();

    std::vector<TweenPtr> _tweens;
    int _passes = 0;
};

}  // namespace engine
