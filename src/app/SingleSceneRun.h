#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class EventSystem;
class World;
}  // namespace engine

namespace app {

class RunSetup;

// Runs one single-scene mode (`--instant-play`, `--test-level`) in `setup`: `registerScene`
// registers the scene with the world, which is then loaded by `sceneName`, headless or in a window. With a screenshot the
// scene settles (and `play`, when given, plays it first, frame by frame) before the picture is
// taken. `play` is stepped once per frame before the input and returns false while it runs; its
// exit code is read from `outcome` once it is done.
struct SingleScenePlay {
    std::function<bool(engine::World&, engine::EventSystem&)> step;
    std::function<int()> outcome;
};

int RunSingleScene(const GameOptions& options, RunSetup& setup, const std::string& sceneName,
                   const std::function<void(engine::World&)>& registerScene, SingleScenePlay play);

}  // namespace app
