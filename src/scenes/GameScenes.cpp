#include "scenes/GameScenes.h"

#include <vector>

#include "analytics/AnalyticController.h"
#include "audio/AudioController.h"
#include "core/AppSettings.h"
#include "core/MainController.h"
#include "core/RemoteConfigController.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "platform/PlatformServices.h"
#include "scenes/BootController.h"
#include "scenes/LoadingController.h"

namespace {

std::vector<std::function<void(engine::Node&)>>& Extensions() {
    static std::vector<std::function<void(engine::Node&)>> extensions;
    return extensions;
}

}  // namespace

void AddMainControllerExtension(std::function<void(engine::Node& mainControllerNode)> extension) {
    Extensions().push_back(std::move(extension));
}

void BuildBootScene(engine::Scene& scene) {
    scene.CreateRoot("Boot").AddComponent<BootController>();

    // The hub lives here, before the loading scene polls it, and survives every later load.
    engine::Node& hubNode = scene.CreateRoot("MainController");
    MainController& hub = hubNode.AddComponent<MainController>();
    engine::Node& audio = hubNode.CreateChild("AudioController");
    audio.AddComponent<engine::AudioSource>();
    audio.AddComponent<AudioController>();
    hubNode.CreateChild("AnalyticController").AddComponent<AnalyticController>();
    hubNode.CreateChild("RemoteConfigController").AddComponent<RemoteConfigController>();
    hub.IngameDebugLog = &hubNode.CreateChild("IngameDebugLog");
    for (const auto& extension : Extensions()) extension(hubNode);
}

void BuildLoadingScene(engine::Scene& scene) {
    engine::Node& root = scene.CreateRoot("Loading");
    LoadingController& loading = root.AddComponent<LoadingController>();
    engine::Node& bar = root.CreateChild("SliderBar");
    bar.SetActive(false);
    loading.sliderBarNode = &bar;
}

void BuildGameScene(engine::Scene& scene) { scene.CreateRoot("Game"); }

void RegisterGameSceneBuilders() {
    engine::SceneManager::Register("Boot", BuildBootScene);
    engine::SceneManager::Register("Loading", BuildLoadingScene);
    engine::SceneManager::Register("Game", BuildGameScene);
}

void RegisterGameScenes(const platform::PlatformOptions& options) {
    AppSettings::Load(engine::Paths::DataDir() / "settings.json");
    platform::Platform::Install(platform::PlatformServices::CreateLocal(options));
    RegisterGameSceneBuilders();
}
