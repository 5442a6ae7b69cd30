/*
 * Builds the level test scene as one canvas and registers it with the scene loader. The
 * catalogue's single entry is a template from the reloader, the controller plays it on the shell's
 * pieces, and drawings recognised by the detector go to the controller for judging. The reloader
 * fills in and toggles the load error panel. References are wired once the nodes they point to
 * exist.
 */
#include "scenes/TestLevelScene.h"

#include <memory>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "puzzle/GameTestController.h"
#include "puzzle/HintObject.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TestLevelReloader.h"

namespace {

constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color ERROR_INK{0.61f, 0.20f, 0.13f, 1};
constexpr engine::Color INK{0.36f, 0.22f, 0.14f, 1};
constexpr engine::Color BACKGROUND{0.96f, 0.91f, 0.78f, 1};

// Builds the panel hidden and returns its "Reason" text, which the reloader fills; the panel
// itself comes back through `panelOut`, since it is switched on and off separately. Positions
// inside are from the panel's lower-left corner, so x = 490 is the middle of its 980 width.
engine::Text& BuildErrorPanel(engine::Node& canvas, engine::Node*& panelOut) {
    // Spans y 570 to 1470 on the canvas, which leaves the AGAIN button below it (y 125 to 275)
    // uncovered.
    engine::Node& panel = LevelShell::Place(canvas, "LoadError", {540, 1020}, {980, 900});
    // Art keeps the sprite's proportions; here it has to fill the whole rectangle.
    SceneWidgets::Art(panel, "art/popups/panel_large").preserveAspect = false;
    SceneWidgets::Art(LevelShell::Place(panel, "Icon", {490, 730}, {200, 200}), "art/popups/wrench");
    SceneWidgets::Label(panel, "Title", "This level does not load", {490, 570}, {900, 90}, 54, INK);
    auto& text = SceneWidgets::Label(panel, "Reason", "", {490, 350}, {860, 300}, 34, ERROR_INK);
    text.alignment = engine::TextAnchor::UpperCenter;
    SceneWidgets::Label(panel, "Advice", "Fix the file and save: it reloads by itself.", {490, 110}, {900, 70}, 34, INK);
    panel.SetActive(false);
    panelOut = &panel;
    return text;
}

}  // namespace

void BuildTestLevelScene(engine::Scene& scene, const std::string& levelName) {
    engine::Node& canvas = scene.CreateRoot("TestLevel");
    canvas.AddComponent<engine::CanvasScaler>();
    canvas.AddComponent<engine::Canvas>();
    // Seen only while the level does not load.
    engine::Node& background = canvas.CreateChild("Background");
    LevelShell::Stretch(background);
    background.AddComponent<engine::Image>().SetColor(BACKGROUND);

    engine::Node& catalogueNode = canvas.CreateChild("LevelManager");
    LevelShell::Stretch(catalogueNode);
    auto& catalogue = catalogueNode.AddComponent<LevelManager>();

    // No target is known before a level has loaded; the OnPuzzleLoaded listener below moves the
    // check mark into place.
    const LevelShell shell = LevelShell::Build(canvas, std::nullopt);
    engine::Button& next = SceneWidgets::PillButton(canvas, "BtnNext", "art/ui/btn_green", "art/ui/icon_replay", "AGAIN", {540, 200});
    engine::Node& title = LevelShell::Place(canvas, "LevelRibbon", {540, 1790}, {560, 124});
    SceneWidgets::Art(title, "art/ui/ribbon").preserveAspect = false;
    SceneWidgets::Label(title, "LevelTitle", levelName, {280, 70}, {520, 100}, 56, WHITE);

    engine::Node* errorPanel = nullptr;
    engine::Text& errorText = BuildErrorPanel(canvas, errorPanel);

    engine::Node& controllerNode = canvas.CreateChild("GameTestController");
    auto& controller = controllerNode.AddComponent<GameTestController>();
    controller.DrawDetector = shell.Detector;
    LevelShell::ShowRejections(shell.Cue, controller.OnJudged);
    controller.ResultSuccessCheck = shell.Check;
    controller.LevelManager = &catalogue;
    controller.HintObject = shell.Hints;
    controller.TutorialHand = shell.Tutorial;
    controller.WinConfettiEffect = shell.Confetti;
    controller.PuzzleEnviroment = shell.Enviroment;
    controller.BtnNext = &next;
    // The listeners capture references they can test, so a call after one of these objects is gone
    // does nothing.
    engine::Ref<GameTestController> judge = &controller;
    engine::Ref<engine::Node> check = shell.Check, canvasRef = &canvas;
    controller.OnPuzzleLoaded.AddListener([check, canvasRef](PuzzleObject* puzzle) {
        // Without a puzzle there is no target to follow, so the mark stays where it was.
        if (check && canvasRef && puzzle != nullptr) LevelShell::PlaceCheckMark(*check, *canvasRef, *puzzle);
    });
    shell.Detector->OnRecognize.AddListener([judge](const std::shared_ptr<const RecognitionResult>& result) {
        if (judge) judge->OnRecognize(result);
    });

    auto& reloader = controllerNode.AddComponent<TestLevelReloader>();
    // Has to come before MakeTemplate, which copies the name into the template.
    reloader.LevelName = levelName;
    reloader.Controller = &controller;
    reloader.ErrorPanel = errorPanel;
    reloader.ErrorText = &errorText;
    catalogue.ListPuzzle.push_back({reloader.MakeTemplate(), {}});
}

void RegisterTestLevelScene(engine::World& world, const std::string& levelName) {
    RegisterLevelScenes(world);
    // The name is captured by value because the builder can run after this call has returned.
    world.Scenes().Register(TEST_LEVEL_SCENE, [levelName](engine::Scene& scene) { BuildTestLevelScene(scene, levelName); });
}
