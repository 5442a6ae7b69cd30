#pragma once

#include "app/CommandLine.h"

namespace app {

class RunSetup;

// The modes that show one scene of the game's UI for a person (or a screenshot) to look at, until
// the window closes or a frame or time limit ends the run.

// `--ui-gallery`: every UI widget once.
int RunUiGallery(const GameOptions& options, RunSetup& setup);
// `--story FORM`: one intro story form alone.
int RunStoryPreview(const GameOptions& options, RunSetup& setup);

}  // namespace app
