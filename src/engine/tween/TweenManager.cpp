#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

TweenManager::~TweenManager() {
    // A callback may hold its own tween (a sequence that kills itself when done); with the world
    // gone nothing will end those tweens, so break the cycles here.
    for (const TweenPtr& tween : _tweens) tween->ReleaseCallbacks();
}

TweenManager& TweenManager::Of(World& world) { return world.Tweens(); }

TweenManager* TweenManager::Current() {
    World* world = World::TryCurrent();
    return world != nullptr ? &world->Tweens() : nullptr;
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween) return;
    if (tween->IsNested()) {
        Log::Error("A tween inside a sequence is played by its sequence");
        return;
    }
    if (std::find(_tweens.begin(), _tweens.end(), tween) != _tweens.end()) return;
    _tweens.push_back(tween);
}

// Tweens are only dropped from the list once no pass over it is running, since callbacks run
// inside those passes and may kill or add tweens.
class TweenManager::PassGuard {
public:
    explicit PassGuard(TweenManager& manager) : _manager(manager) { ++_manager._passes; }
    ~PassGuard() {
        if (--_manager._passes == 0) _manager.DropFinished();
    }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    TweenManager& _manager;
};

void TweenManager::Update(float deltaSeconds) {
    PassGuard pass(*this);
    // Time only moves forward here; a broken clock reading must not run tweens backwards.
    const double step = deltaSeconds > 0 ? static_cast<double>(deltaSeconds) : 0.0;
    // Only the tweens present when the frame's pass began move in it; callbacks may add more
    // (they grow the list) or kill any (they only mark them).
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr tween = _tweens[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (tween->IsTargetLost()) {
            tween->StopSilently();
            continue;
        }
        if (tween->_paused) continue;
        tween->Advance(step);
    }
}

void TweenManager::DropFinished() {
    std::erase_if(_tweens, [](const TweenPtr& tween) { return !tween->IsActive() || tween->IsNested(); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    PassGuard pass(*this);
    int killed = 0;
    // Index-based: completion callbacks may schedule new tweens, even for the same target; those
    // are new and stay.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr tween = _tweens[i];
        if (!tween->IsActive() || tween->IsNested() || tween->Target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    PassGuard pass(*this);
    int killed = 0;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr tween = _tweens[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    return target != nullptr && std::any_of(_tweens.begin(), _tweens.end(), [&](const TweenPtr& tween) {
               return tween->IsActive() && !tween->IsNested() && tween->Target() == target;
           });
}

std::vector<TweenPtr> TweenManager::TweensOf(const Object* target) const {
    std::vector<TweenPtr> found;
    if (target == nullptr) return found;
    for (const TweenPtr& tween : _tweens) {
        if (tween->IsActive() && !tween->IsNested() && tween->Target() == target) found.push_back(tween);
    }
    return found;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& tween) {
        return tween->IsActive() && !tween->IsNested();
    }));
}

}  // namespace engine
