/*
 * Gives other code short access to the subsystems held by the main controller. Each getter looks
 * up the current hub through Main and reads one slot, so callers must be ready for null. Register
 * fills a slot in the same way, for the four subsystems that have an overload.
 */
#include "core/Hub.h"

#include "ads/AdController.h"
#include "analytics/AnalyticController.h"
#include "audio/AudioController.h"
#include "core/MainController.h"
#include "core/RemoteConfigController.h"
#include "levels/LevelSceneManager.h"
#include "stories/StoriesController.h"
#include "ui/PopupController.h"
#include "ui/UIGameController.h"

namespace hub {
namespace {

// The hub's member `slot`, or null when there is no hub or the member is absent.
template <class T>
T* Member(engine::Ref<T> MainController::*slot) {
    ::MainController* main = Main();
    return main != nullptr ? (main->*slot).Get() : nullptr;
}

template <class T>
void Set(engine::Ref<T> MainController::*slot, T& controller) {
    // Without a hub the registration is dropped and not repeated here, so the hub must exist
    // first. A later registration replaces the earlier one.
    if (::MainController* main = Main()) main->*slot = &controller;
}

}  // namespace

::MainController* Main() { return BaseController::MainController(); }

::AudioController* Audio() { return Member(&::MainController::Audio); }
::AnalyticController* Analytics() { return Member(&::MainController::AnalyticController); }
::AdController* Ads() { return Member(&::MainController::AdController); }
::RemoteConfigController* RemoteConfig() { return Member(&::MainController::RemoteConfigController); }
::UIGameController* Hud() { return Member(&::MainController::UIGame); }
::PopupController* Popups() { return Member(&::MainController::Popup); }
::StoriesController* Story() { return Member(&::MainController::Story); }
::LevelSceneManager* LevelFlow() { return Member(&::MainController::LevelSceneManager); }

void Register(::UIGameController& hud) { Set(&::MainController::UIGame, hud); }
void Register(::PopupController& popups) { Set(&::MainController::Popup, popups); }
void Register(::StoriesController& story) { Set(&::MainController::Story, story); }
void Register(::LevelSceneManager& levelFlow) { Set(&::MainController::LevelSceneManager, levelFlow); }

}  // namespace hub
