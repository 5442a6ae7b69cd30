/*
 * Plays the intro over the game and then takes the cover away. Awake puts the cover up and hides
 * both stories; Manga or ShortFilm hides the banner ads and starts a timed routine that ends by
 * closing the story and fading the cover through SetDisable. A story whose node is absent goes
 * straight to SetDisable, so the game still comes into view. Hub services are looked up at each
 * use and may be null.
 */
#include "stories/StoriesController.h"

#include <string>

#include "ads/AdController.h"
#include "core/Hub.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/skeleton/SkeletonErrors.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/UIGameController.h"

namespace {

// The first image among a node's descendants, hidden ones included (a panel's cover, the film's
// flash).
engine::Image* FirstImageIn(const engine::Node& node) { return node.GetComponentInChildren<engine::Image>(true); }

// The ad orchestration, or null while there is none (the banner steps are then skipped).
}  // namespace

// The scene references must be set before this runs: a null one is passed over and its node keeps
// the state it was built in.
void StoriesController::Awake() {
    BaseController::Awake();
    hub::Register(*this);
    if (MangaObj) MangaObj->SetActive(false);
    if (ShortFilmObj) ShortFilmObj->SetActive(false);
    if (PanelCover) PanelCover->GetNode().SetActive(true);
}

void StoriesController::Start() {
    BaseController::Start();
    engine::DontDestroyOnLoad(GetNode());
}

void StoriesController::SetDisable() {
    if (!PanelCover) return;
    // The image may be gone by the time the fade ends, so the callback tests a reference of its
    // own.
    engine::Ref<engine::Image> cover = PanelCover;
    engine::Tweens::Fade(*PanelCover, 0, COVER_FADE_SECONDS)->OnComplete([cover] {
        if (cover) cover->GetNode().SetActive(false);
    });
}

void StoriesController::Manga() {
    if (!MangaObj) {
        // No page to show (its layout was refused): the game comes out from under the cover at once.
        engine::Log::Info("Story: there is no comic page; skipped");
        SetDisable();
        if (UIGameController* hud = hub::Hud()) hud->InitBannerAd();
        return;
    }
    if (AdController* ads = hub::Ads()) ads->HideBannerAds();
    std::vector<engine::Image*> covers;
    for (const auto& panel : SkeletonFrames) {
        engine::Image* cover = panel ? FirstImageIn(panel->GetNode()) : nullptr;
        // Absent covers are stored as null so that index i stays the panel's number and later
        // panels keep their reveal times.
        covers.push_back(cover);
        if (cover == nullptr) continue;
        // Covers turn opaque before the page is shown, so no covered panel is seen ahead of its
        // turn.
        cover->SetColor(engine::Color{0, 0, 0, 1});
        cover->GetNode().SetActive(true);
    }
    if (MangaObj) MangaObj->SetActive(true);
    for (std::size_t i = 0; i < covers.size(); ++i) {
        if (covers[i] == nullptr) continue;
        // Panel 0 starts to clear at 0.5 s, panel 1 at 2.5 s and panel 4 at 8.5 s. With a
        // one-second fade, the fifth panel is clear just as the page closes at 9.5 s, so more
        // panels need a longer MANGA_PAGE_SECONDS.
        const float delay = PANEL_REVEAL_STEP * static_cast<float>(i) + PANEL_REVEAL_FIRST_DELAY;
        engine::Tweens::Fade(*covers[i], 0, PANEL_REVEAL_SECONDS)->SetDelay(delay);
    }
    StartRoutine(MangaEndRoutine());
}

engine::Routine StoriesController::MangaEndRoutine() {
    co_await engine::Seconds{MANGA_PAGE_SECONDS};
    if (MangaObj) MangaObj->SetActive(false);
    SetDisable();
    if (UIGameController* hud = hub::Hud()) hud->InitBannerAd();
}

void StoriesController::ShortFilm() {
    if (!ShortFilmObj) {
        engine::Log::Info("Story: there is no film; skipped");
        SetDisable();
        return;
    }
    if (AdController* ads = hub::Ads()) ads->HideBannerAds();
    StartRoutine(ShortFilmRoutine());
}

// The four screens start 0.5, 2.5, 4.5 and 6.5 s in, and the strip closes at 9.5 s. The skeleton
// stays hidden until RunStartStory shows it for the first screen.
engine::Routine StoriesController::ShortFilmRoutine() {
    if (ShortFilmObj) ShortFilmObj->SetActive(true);
    if (StartStorySkeleton) StartStorySkeleton->GetNode().SetActive(false);
    co_await engine::Seconds{0.5f};
    RunStartStory(1);
    co_await engine::Seconds{2.0f};
    RunStartStory(2);
    co_await engine::Seconds{2.0f};
    RunStartStory(3);
    co_await engine::Seconds{2.0f};
    RunStartStory(4);
    co_await engine::Seconds{3.0f};
    if (ShortFilmObj) ShortFilmObj->SetActive(false);
    SetDisable();
    if (AdController* ads = hub::Ads()) ads->ShowBannerAds();
}

void StoriesController::RunStartStory(int stateIndex) {
    if (!StartStorySkeleton) return;
    engine::Node& node = StartStorySkeleton->GetNode();
    engine::Image* flash = FirstImageIn(node);

    node.SetActive(false);
    if (flash != nullptr) {
        // The flash is built inactive, and the previous screen's fade left it transparent, so both
        // are reset for each screen.
        flash->GetNode().SetActive(true);
        flash->SetColor(engine::Color{1, 1, 1, 1});
    }
    node.SetActive(true);

    // Screen 1 uses child 0. The lower bound keeps a stateIndex of 0 from wrapping round to a huge
    // index. Without a place the skeleton stays under its current parent and still plays.
    engine::Node* place = StartStoryPoints && stateIndex >= 1 ? StartStoryPoints->Child(static_cast<std::size_t>(stateIndex - 1)) : nullptr;
    if (place != nullptr) {
        node.SetParent(place);
        node.Transform().SetLocalPosition({0, 0, 0});
    } else {
        engine::Log::Debug("Story: no place for film screen " + std::to_string(stateIndex));
    }

    if (flash != nullptr) engine::Tweens::Fade(*flash, 0, FLASH_FADE_SECONDS);

    const std::string animation = "Screen" + std::to_string(stateIndex);
    engine::AnimationState* state = StartStorySkeleton->AnimationState();
    if (state == nullptr) {
        engine::Log::Debug("Story: the film has no skeleton to play " + animation);
        return;
    }
    // A missing animation is only logged; if the exception left this method, ShortFilmRoutine
    // would not reach the steps that close the film.
    try {
        state->SetAnimation(0, animation, false);
    } catch (const engine::AnimationNotFoundError&) {
        engine::Log::Debug("Story: the film's skeleton has no animation " + animation);
    }
}
