#pragma once

#include <vector>

#include "core/BaseController.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Node;
class SkeletonGraphic;
}  // namespace engine

// The intro story over the game, as a page of comic panels (`Manga`) or a four-screen short film
// (`ShortFilm`), and the cover that hides the game while it starts. Registered as the hub's
// `Story`; it survives level-scene loads.
class StoriesController : public BaseController {
public:
    // Set in the scene.
    engine::Ref<engine::Image> PanelCover;
    engine::Ref<engine::Node> MangaObj;
    engine::Ref<engine::Node> ShortFilmObj;
    // The film's skeleton; an image among its node's descendants is the white flash.
    engine::Ref<engine::SkeletonGraphic> StartStorySkeleton;
    // Children 0 … 3 are the places of the film's screens 1 … 4.
    engine::Ref<engine::Node> StartStoryPoints;
    // The comic panels in reveal order; an image among each panel's descendants is its cover.
    std::vector<engine::Ref<engine::SkeletonGraphic>> SkeletonFrames;

    // Seconds the comic page and the film stay on screen.
    static constexpr float MANGA_PAGE_SECONDS = 9.5f;
    static constexpr float PANEL_REVEAL_SECONDS = 1.0f;
    static constexpr float PANEL_REVEAL_FIRST_DELAY = 0.5f;
    static constexpr float PANEL_REVEAL_STEP = 2.0f;
    static constexpr float COVER_FADE_SECONDS = 0.3f;
    static constexpr float FLASH_FADE_SECONDS = 1.0f;
    static constexpr int FILM_SCREEN_COUNT = 4;

    void Manga();
    void ShortFilm();
    // Fades the cover away and then hides it.
    void SetDisable();
    // Shows screen `stateIndex` (1 … 4) of the short film.
    void RunStartStory(int stateIndex);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine MangaEndRoutine();
    engine::Routine ShortFilmRoutine();
};
