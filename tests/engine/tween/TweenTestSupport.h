#pragma once

#include "engine/World.h"
#include "engine/tween/TweenManager.h"

namespace test {

// A world with one live root node; frames are 1/60 s of virtual time.
struct TweenWorld {
    engine::World world;
    engine::Node& node = world.ActiveScene().CreateRoot("tweened");

    engine::TweenManager& Manager() { return engine::TweenManager::Of(world); }
};

// Counts how often a callback ran.
struct Counter {
    int calls = 0;
    auto Callback() {
        return [this] { ++calls; };
    }
};

}  // namespace test
