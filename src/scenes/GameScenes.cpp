/*
 * Registers scene builders by name and holds those for "Boot", "Loading" and "Game".
 * RegisterGameScenes loads the settings, installs the platform services and then registers;
 * RegisterGameSceneBuilders does the registration alone. A builder creates root nodes in the scene
 * it is given, adds components and hands pointers from one to another, such as the slider and text
 * that LoadingController receives. BootController asks for "Loading" by name, so that string must
 * match the registered one.
 */
#include "scenes/GameScenes.h"

#include "analytics/AnalyticController.h"
#include "audio/AudioController.h"
#include "core/AppSettings.h"
#include "core/MainController.h"
#include "core/RemoteConfigController.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "platform/InGameLogConsole.h"
#include "platform/PlatformServices.h"
#include "levels/LevelSceneManager.h"
#include "scenes/AdControllerNode.h"
#include "scenes/BootController.h"
#include "scenes/HudLayout.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingController.h"
#include "stories/StoriesScreen.h"
#include "ui/ButtonEffect.h"
#include "ui/PopupLayer.h"

void BuildBootScene(engine::Scene& scene) {
    // BootController waits for the end of the frame before it requests the next scene, so the hub
    // built below exists by then.
    scene.CreateRoot("Boot").AddComponent<BootController>();

    // The hub lives here, before the loading scene polls it, and survives every later load.
    engine::Node& hubNode = scene.CreateRoot("MainController");
    MainController& hub = hubNode.AddComponent<MainController>();
    engine::Node& audio = hubNode.CreateChild("AudioController");
    audio.AddComponent<engine::AudioSource>();
    audio.AddComponent<AudioController>();
    hubNode.CreateChild("AnalyticController").AddComponent<AnalyticController>();
    hubNode.CreateChild("RemoteConfigController").AddComponent<RemoteConfigController>();
    engine::Node& console = hubNode.CreateChild("IngameDebugLog");
    console.AddComponent<platform::InGameLogConsole>();
    // The hub is given the node, not the console component on it.
    hub.IngameDebugLog = &console;
    AddAdControllerNode(hubNode);
}

namespace {

// A child placed on the reference canvas: centred horizontally at height `y` (from the bottom).
engine::Node& Place(engine::Node& parent, const std::string& name, float y, engine::Vector2 size) {
    engine::Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    // Both anchors sit on the bottom centre and the pivot is the middle, so `y` is the height of
    // the node's centre. The loading bar at 520, 44 high, spans 498 to 542; the label at 600, 80
    // high, starts at 560 and clears it by 18.
    t.anchorMin = t.anchorMax = {0.5f, 0};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {0, y};
    t.sizeDelta = size;
    return node;
}

void Stretch(engine::Node& node) {
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    // With the anchors on opposite corners, a zero sizeDelta means exactly the parent's size.
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
}

constexpr engine::Color BACKGROUND{0.98f, 0.96f, 0.90f, 1};
constexpr engine::Color BAR_BACK{0.85f, 0.82f, 0.74f, 1};
constexpr engine::Color BAR_FILL{0.96f, 0.62f, 0.20f, 1};
constexpr engine::Color LABEL{0.25f, 0.22f, 0.20f, 1};

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    engine::Node& root = scene.CreateRoot("Loading");
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>();
    // Created before the bar and the label, so that it draws beneath them.
    engine::Node& background = root.CreateChild("Background");
    Stretch(background);
    background.AddComponent<engine::Image>().SetColor(BACKGROUND);

    engine::Node& bar = Place(root, "SliderBar", 520, {760, 44});
    bar.AddComponent<engine::Image>().SetColor(BAR_BACK);
    engine::Node& fillArea = bar.CreateChild("Fill Area");
    Stretch(fillArea);
    engine::Node& fill = fillArea.CreateChild("Fill");
    Stretch(fill);
    fill.AddComponent<engine::Image>().SetColor(BAR_FILL);
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = &fill;
    // The bar only displays progress; the player cannot drag it.
    slider.SetInteractable(false);
    // Starts hidden. LoadingController still gets the slider pointer below, so it can reach the
    // bar.
    bar.SetActive(false);

    engine::Node& label = Place(root, "LoadingText", 600, {760, 80});
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 48;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor(LABEL);

    LoadingController& loading = root.AddComponent<LoadingController>();
    loading.sliderBar = &slider;
    loading.loadingText = &text;
}

// The persistent game scene: a backdrop shown until the first level scene replaces it, the HUD
// and the level flow. The HUD and the level flow survive every level-scene load.
void BuildGameScene(engine::Scene& scene) {
    // The backdrop has a root and canvas of its own, so replacing it leaves the HUD untouched.
    engine::Node& backdrop = scene.CreateRoot("Background");
    backdrop.AddComponent<engine::CanvasScaler>();
    backdrop.AddComponent<engine::Canvas>();
    engine::Node& picture = backdrop.CreateChild("Picture");
    Stretch(picture);
    auto& image = picture.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Load("art/ui/game_bg"));
    image.raycastTarget = false;

    BuildHud(scene);
    BuildPopupLayer(scene);
    StoriesScreen::Build(scene);
    scene.CreateRoot("LevelSceneManager").AddComponent<LevelSceneManager>();
}

void RegisterGameSceneBuilders(engine::World& world) {
    engine::SceneLoader& scenes = world.Scenes();
    scenes.Register("Boot", BuildBootScene);
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("Game", BuildGameScene);
    RegisterLevelScenes(world);
    // Takes no world, so unlike the registrations above it is not tied to the one passed in.
    InstantPlay::ButtonEffect::AddToEveryLoadedScene();
}

void RegisterGameScenes(engine::World& world, const platform::PlatformOptions& options) {
    // Comes first, so the settings have been read before the platform services are created.
    AppSettings::Load(engine::Paths::DataDir() / "settings.json");
    platform::Platform::Install(platform::PlatformServices::CreateLocal(options));
    RegisterGameSceneBuilders(world);
}
