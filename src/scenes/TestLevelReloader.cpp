/*
 * Watches one level file and has the controller set the puzzle up again when it changes. The
 * template writes its load error into a shared state, the controller's OnPuzzleLoaded event
 * prompts ShowError to read it, and Poll compares file stamps to decide when to reload.
 */
#include "scenes/TestLevelReloader.h"

#include <system_error>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/ui/Text.h"
#include "puzzle/GameTestController.h"
#include "puzzle/LevelTemplates.h"

engine::Prefab TestLevelReloader::MakeTemplate() {
    // The template may outlive this component, so it holds the state weakly and keeps its own copy
    // of the name; LevelName must be set before this call.
    std::weak_ptr<State> state = _state;
    const std::string name = LevelName;
    return [state, name]() -> std::unique_ptr<engine::Node> {
        LevelTemplate level = LoadLevelTemplate(name);
        if (!level.root) engine::Log::Error(level.error);
        // A successful load clears the previous error, which lets ShowError hide the panel.
        if (auto alive = state.lock()) alive->error = level.root ? "" : level.error;
        return std::move(level.root);
    };
}

void TestLevelReloader::Start() {
    _stamp = StampNow();
    ShowError();
    if (Controller) {
        // Next reloads too: the panel follows whatever the last load said.
        engine::Ref<TestLevelReloader> self = this;
        Controller->OnPuzzleLoaded.AddListener([self](PuzzleObject*) {
            if (self) self->ShowError();
        });
    }
    StartRoutine(Poll());
}

std::optional<TestLevelReloader::Stamp> TestLevelReloader::StampNow() const {
    const auto file = engine::Paths::AssetRoot() / (std::string(LEVEL_TEMPLATE_FOLDER) + LevelName + ".json");
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return Stamp{time, size};
}

void TestLevelReloader::ShowError() {
    if (ErrorText) ErrorText->SetText(_state->error);
    if (ErrorPanel) ErrorPanel->SetActive(!_state->error.empty());
}

engine::Routine TestLevelReloader::Poll() {
    while (true) {
        co_await engine::Seconds{POLL_SECONDS};
        const std::optional<Stamp> now = StampNow();
        // Two empty stamps are equal, so a missing file causes one reload when it vanishes and
        // another when it returns, not one on each poll.
        if (now != _stamp) {
            _stamp = now;
            engine::Log::Info("==> Test level " + LevelName + " changed on disk; loading it again");
            if (Controller) Controller->LoadNextLevel();
        }
    }
}
