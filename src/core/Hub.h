#pragma once

#include "core/HubRegistrations.h"

class MainController;
class AudioController;
class AnalyticController;
class RemoteConfigController;

// The one way game code reaches its collaborators. Every accessor goes through the main
// controller and answers null while the hub, or the member asked for, is absent (a scene run on
// its own, a tool, the moments before a controller has registered): callers skip their step then.
namespace hub {

// The hub itself (gems, store page, start-up flags); null while there is none.
::MainController* Main();

::AudioController* Audio();
::AnalyticController* Analytics();
::AdController* Ads();
::RemoteConfigController* RemoteConfig();
// The in-game HUD.
::UIGameController* Hud();
::PopupController* Popups();
::StoriesController* Story();
::LevelSceneManager* LevelFlow();

// Registration of the controllers created with the scenes; each does nothing without a hub.
void Register(::UIGameController& hud);
void Register(::PopupController& popups);
void Register(::StoriesController& story);
void Register(::LevelSceneManager& levelFlow);

}  // namespace hub
