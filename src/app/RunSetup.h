#pragma once

#include <memory>

#include "engine/Application.h"

namespace engine {
class UiRuntime;
class World;
}  // namespace engine

namespace app {

// The engine one run of the game plays in: the application (window or headless surface) with its
// world, and the UI runtime fed by the application's input and resize events. Every run mode gets
// it from here, so the modes differ only in what they load and how they end.
class RunSetup {
public:
    explicit RunSetup(engine::ApplicationOptions options);
    ~RunSetup();
    RunSetup(const RunSetup&) = delete;
    RunSetup& operator=(const RunSetup&) = delete;

    // Opens SDL and the window (or the headless surface); false when the engine cannot start.
    bool Initialise();

    // The options the application was asked for (a window may still have fallen back to headless:
    // `App().IsHeadless()` says what it got).
    const engine::ApplicationOptions& Options() const { return _options; }
    engine::Application& App() { return _application; }
    engine::World& GetWorld() { return _application.GetWorld(); }

    // The UI runtime, made on the first call. Its input and render hooks run after the frame hooks
    // added before that call, which is why a mode that drives the input itself adds its hooks
    // first and asks for the UI afterwards.
    engine::UiRuntime& Ui();

private:
    engine::ApplicationOptions _options;
    engine::Application _application;
    // Declared after the application: released before its renderer goes.
    std::unique_ptr<engine::UiRuntime> _ui;
};

}  // namespace app
