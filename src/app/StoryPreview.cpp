#include "app/StoryPreview.h"

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "stories/StoriesController.h"
#include "stories/StoriesScreen.h"

namespace app {
namespace {

// Starts the chosen form once the story layer has woken, as the HUD or the debug popup would.
class StoryPreviewStarter : public engine::Component {
public:
    StoryPreviewStarter(StoriesController& story, bool film) : _story(&story), _film(film) {}

protected:
    void Start() override {
        if (!_story) return;
        if (_film) {
            _story->ShortFilm();
        } else {
            _story->Manga();
        }
    }

private:
    engine::Ref<StoriesController> _story;
    bool _film;
};

}  // namespace

bool RegisterStoryPreview(const std::string& form) {
    if (form != "manga" && form != "film") return false;
    const bool film = form == "film";
    engine::SceneManager::Register(STORY_PREVIEW_SCENE, [film](engine::Scene& scene) {
        StoriesController& story = StoriesScreen::Build(scene);
        scene.CreateRoot("StoryPreview").AddComponent<StoryPreviewStarter>(story, film);
    });
    return true;
}

}  // namespace app
