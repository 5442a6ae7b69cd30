/*
 * Settles the options before the engine starts, then runs the scene with an optional self-playing
 * driver hooked in through two callbacks. PrepareInstantPlay has to come first, since
 * RunInstantPlay looks only at `solved` to decide whether to attach the driver.
 */
#include "app/InstantPlayRun.h"

#include <iostream>
#include <memory>

#include "app/InstantPlayDriver.h"
#include "app/SingleSceneRun.h"
#include "scenes/InstantPlayScene.h"

namespace app {

std::optional<int> PrepareInstantPlay(GameOptions& options) {
    if (Unwatched(options) && options.screenshot.empty() && options.frames == 0 && options.seconds == 0) {
        options.autoplay.enabled = true;
    }
    // Comes after the default above, so that autoplay switched on there also sets `solved`.
    if (options.autoplay.enabled) {
        options.solved = true;
        if (options.autoplay.fast) options.headless = true;
    }
    return std::nullopt;
}

int RunInstantPlay(const GameOptions& options, RunSetup& setup) {
    // --autoplay drives this scene to its end card too, with the scene's own driver: the game's
    // driver knows the HUD and the level flow, which this scene has not.
    SingleScenePlay play;
    // Both callbacks share this slot. It starts empty because the world and event system first
    // become available in the step callback, which creates the driver.
    auto driver = std::make_shared<std::unique_ptr<InstantPlayDriver>>();
    if (options.solved) {
        play.step = [driver](engine::World& world, engine::EventSystem& events) {
            if (!*driver) *driver = std::make_unique<InstantPlayDriver>(world, events);
            (*driver)->Step();
            return (*driver)->Done();
        };
        play.outcome = [driver] {
            // An empty slot means no step ever ran; that fails as well, without a reason to print.
            if (!*driver || !(*driver)->Finished()) {
                std::cerr << "Instant play did not reach its end card"
                          << (*driver ? ": " + (*driver)->Failure() : std::string()) << '\n';
                return 1;
            }
            std::cout << "Instant play: " << (*driver)->Solved() << " puzzles solved, end card shown\n";
            return 0;
        };
    }
    return RunSingleScene(options, setup, INSTANT_PLAY_SCENE,
                          [](engine::World& world) { RegisterInstantPlayScene(world, INSTANT_PLAY_LEVELS); }, play);
}

}  // namespace app
