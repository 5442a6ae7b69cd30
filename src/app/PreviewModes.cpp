/*
 * Each mode registers its one scene, loads it and hands control to the application's loop, whose
 * exit code it returns; a story that cannot be registered ends the run with 2 before anything
 * loads.
 */
#include "app/PreviewModes.h"

#include "app/RunSetup.h"
#include "app/StoryPreview.h"
#include "app/UiGallery.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace app {

int RunUiGallery(const GameOptions&, RunSetup& setup) {
    engine::SceneLoader& scenes = setup.GetWorld().Scenes();
    scenes.Register(UI_GALLERY_SCENE, BuildUiGallery);
    scenes.Load(UI_GALLERY_SCENE);
    return setup.App().Run();
}

int RunStoryPreview(const GameOptions& options, RunSetup& setup) {
    if (!RegisterStoryPreview(setup.GetWorld(), options.story)) return 2;
    setup.GetWorld().Scenes().Load(STORY_PREVIEW_SCENE);
    return setup.App().Run();
}

}  // namespace app
