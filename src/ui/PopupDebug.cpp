#include "ui/PopupDebug.h"

#include "core/MainController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "stories/StoriesController.h"

void PopupDebug::Start() {
    PopupBase::Start();
    auto playStory = [this](void (StoriesController::*form)()) {
        return [this, form] {
            ::MainController* hub = MainController();
            if (hub != nullptr && hub->Story) (hub->Story.Get()->*form)();
            Hide();
        };
    };
    if (engine::Button* manga = BtnStoryManga.Get()) manga->onClick.AddListener(playStory(&StoriesController::Manga));
    if (engine::Button* film = BtnStoryFilm.Get()) film->onClick.AddListener(playStory(&StoriesController::ShortFilm));
    if (engine::Button* take = BtnDiffGem.Get()) {
        take->onClick.AddListener([] {
            if (::MainController* hub = MainController()) hub->DiffGem(DEBUG_GEMS);
        });
    }
    if (engine::Button* give = BtnAddGem.Get()) {
        give->onClick.AddListener([] {
            if (::MainController* hub = MainController()) hub->AddGem(DEBUG_GEMS);
        });
    }
}
