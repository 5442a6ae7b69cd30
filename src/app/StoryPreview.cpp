#include "app/StoryPreview.h"

#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "stories/StoriesController.h"
#include "stories/StoriesScreen.h"

namespace app {
namespace {

// Starts the chosen form once the story layer has woken, as the HUD or the debug popup would.
class StoryPreviewStarter : public engine::Component {
public:
    StoryPreviewStarter(StoriesController& story, std::string form) : _story(&story), _form(std::move(form)) {}

protected:
    void Start() override {
        if (!_story) return;
        if (_form == "film") _story->ShortFilm();
        if (_form == "manga") _story->Manga();
    }

private:
    engine::Ref<StoriesController> _story;
    std::string _form;  // "cover" leaves the start-up cover on
};

}  // namespace

bool IsStoryForm(const std::string& form) { return form == "manga" || form == "film" || form == "cover"; }

bool RegisterStoryPreview(engine::World& world, const std::string& form) {
    if (!IsStoryForm(form)) return false;
    world.Scenes().Register(STORY_PREVIEW_SCENE, [form](engine::Scene& scene) {
        StoriesController& story = StoriesScreen::Build(scene);
        scene.CreateRoot("StoryPreview").AddComponent<StoryPreviewStarter>(story, form);
    });
    return true;
}

}  // namespace app
