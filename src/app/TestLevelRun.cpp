#include "app/TestLevelRun.h"

#include <iostream>
#include <memory>

#include "app/SingleSceneRun.h"
#include "core/ConfigGame.h"
#include "engine/World.h"
#include "puzzle/GameTestController.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleObject.h"
#include "scenes/LevelProbe.h"
#include "scenes/TestLevelScene.h"

namespace app {
namespace {

// The puzzle has set up by then.
constexpr double SETTLE_SECONDS = 0.5;
// The drawing surface answers on the frame after the finger lifts.
constexpr double VERDICT_SECONDS = 0.2;

}  // namespace

std::optional<int> CheckTestLevel(GameOptions& options) {
    if (IsLevelSceneName(options.testLevel)) return std::nullopt;
    std::cerr << "--test-level: not a level name: " << options.testLevel << '\n';
    return 2;
}

int RunTestLevel(const GameOptions& options, RunSetup& setup) {
    // The test scene's catalogue plays its own template: with an empty order it never looks
    // the level up in the order (nothing else runs in this mode).
    ConfigGame::LevelOrderList.clear();
    SingleScenePlay play;
    struct Progress {
        double start = -1;
        bool dragged = false;
        bool accepted = false;
    };
    auto progress = std::make_shared<Progress>();
    if (options.solved) {
        play.step = [progress](engine::World& world, engine::EventSystem&) {
            if (progress->start < 0) progress->start = world.Now();
            auto* controller = world.FindObjectOfType<GameTestController>();
            if (controller == nullptr || world.Now() - progress->start < SETTLE_SECONDS) return false;
            if (!progress->dragged) {
                progress->dragged = true;
                if (controller->Puzzle() == nullptr || !LevelProbe::InjectDrag(controller->Puzzle()->ListHintPoints())) return true;
                progress->start = world.Now();
                return false;
            }
            if (world.Now() - progress->start < VERDICT_SECONDS) return false;
            progress->accepted = !controller->IsPlaying() && controller->Puzzle() != nullptr;
            return true;
        };
        play.outcome = [progress, name = options.testLevel] {
            if (progress->accepted) return 0;
            std::cerr << "Level " << name << ": its hint path was not accepted\n";
            return 1;
        };
    }
    return RunSingleScene(options, setup, TEST_LEVEL_SCENE,
                          [name = options.testLevel](engine::World& world) { RegisterTestLevelScene(world, name); }, play);
}

}  // namespace app
