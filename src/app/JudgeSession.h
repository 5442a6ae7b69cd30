#pragma once

#include <memory>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/World.h"

namespace app {

// A headless world for the level tools: a 540 × 960 screen (as the game's default window), an
// event system, the level scenes registered, built-in configuration, the log kept off the
// terminal, and nothing written to the player's data.
class JudgeSession {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    explicit JudgeSession(const std::string& assetRoot);
    ~JudgeSession();
    JudgeSession(const JudgeSession&) = delete;
    JudgeSession& operator=(const JudgeSession&) = delete;

    engine::World& GetWorld() { return _world; }
    const engine::EventSystem& Events() const { return _events; }

private:
    engine::World _world;
    engine::EventSystem _events{_world};
};

}  // namespace app
