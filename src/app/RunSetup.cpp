/*
 * Builds the application from its options, and the UI runtime only when first asked for, hooking
 * it to input and resize events once.
 */
#include "app/RunSetup.h"

#include <utility>

#include "engine/ui/UiRuntime.h"

namespace app {

RunSetup::RunSetup(engine::ApplicationOptions options) : _options(options), _application(std::move(options)) {}

// Defined here, where UiRuntime is a complete type, because the unique_ptr needs that to delete
// it.
RunSetup::~RunSetup() = default;

bool RunSetup::Initialise() { return _application.Initialise(); }

engine::UiRuntime& RunSetup::Ui() {
    if (!_ui) {
        _ui = std::make_unique<engine::UiRuntime>(GetWorld(), _application.Renderer(), _application.Width(),
                                                  _application.Height());
        engine::UiRuntime* ui = _ui.get();
        _application.AddEventHandler([ui](const SDL_Event& event) { ui->HandleSdlEvent(event); });
        _application.AddResizeHandler([ui](int width, int height) { ui->Resize(width, height); });
    }
    return *_ui;
}

}  // namespace app
