/*
 * Builds the whole preview under one canvas and wires it together. The catalogue gets one prefab
 * per playable level, the shell supplies the drawing surface and effects, and the controller is
 * handed all of these with the buttons and the end card. From then on events carry the flow: a
 * recognised stroke goes from the detector to the controller, its judgement goes to the rejection
 * cue, and a loaded puzzle moves the check mark. The nodes the listeners use are held as Refs and
 * tested before each use.
 */
#include "scenes/InstantPlayScene.h"

#include <algorithm>
#include <memory>

#include "core/ConfigGame.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "puzzle/InstantPlayController.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/HintObject.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"
#include "scenes/InstallPromptCard.h"
#include "scenes/InstantPlayRibbon.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneWidgets.h"

namespace {

constexpr engine::Color WHITE{1, 1, 1, 1};

// A copy of the level's template, made when the catalogue asks for it.
engine::Prefab LevelTemplateOf(const std::string& id) {
    // The id is captured by value because the prefab runs long after this call returns. The
    // template is looked up anew on each run, and a failed lookup yields a null node.
    return [id]() -> std::unique_ptr<engine::Node> {
        engine::Prefab prefab = engine::Prefabs::Load(LEVEL_TEMPLATE_FOLDER + id);
        return prefab ? prefab() : nullptr;
    };
}

}  // namespace

void BuildInstantPlayScene(engine::Scene& scene, int levels) {
    engine::Node& canvas = scene.CreateRoot("InstantPlay");
    canvas.AddComponent<engine::CanvasScaler>();
    canvas.AddComponent<engine::Canvas>();

    engine::Node& catalogueNode = canvas.CreateChild("LevelManager");
    LevelShell::Stretch(catalogueNode);
    auto& catalogue = catalogueNode.AddComponent<LevelManager>();
    // The last entry of the order is the coming-soon placeholder: never a puzzle to play.
    const auto& order = ConfigGame::LevelOrderList;
    // An empty order is tested first because size() is unsigned, so 0 - 1 would wrap to a huge
    // count.
    const std::size_t playable = order.empty() ? 0 : order.size() - 1;
    // A negative `levels` is raised to 0 before the cast, which would otherwise turn it into a
    // huge number. With 5 asked for and an order of 4 entries, 3 are playable and 3 are listed.
    for (std::size_t i = 0; i < std::min(playable, static_cast<std::size_t>(std::max(levels, 0))); ++i) {
        catalogue.ListPuzzle.push_back({LevelTemplateOf(order[i]), {}});
    }

    // No target is known yet, since puzzles are loaded later; the check mark takes its default
    // place until OnPuzzleLoaded moves it.
    const LevelShell shell = LevelShell::Build(canvas, std::nullopt);

    engine::Node& ribbon = LevelShell::Place(canvas, "LevelRibbon", {540, 1790}, {460, 124});
    SceneWidgets::Art(ribbon, "art/ui/ribbon").preserveAspect = false;
    auto& ribbonTitle = SceneWidgets::Label(ribbon, "LevelTitle", "LEVEL 1", {230, 70}, {420, 100}, 60, WHITE);
    auto& ribbonView = ribbon.AddComponent<InstantPlayRibbon>();
    ribbonView.LevelManager = &catalogue;
    ribbonView.Title = &ribbonTitle;

    // Hint and Next share one place on the canvas, so they must not be shown together; Next starts
    // hidden.
    engine::Button& hint = SceneWidgets::PillButton(canvas, "BtnHint", "art/ui/btn_orange", "art/ui/icon_bulb", "HINT", {540, 200});
    engine::Button& next = SceneWidgets::PillButton(canvas, "BtnNext", "art/ui/btn_green", "art/ui/icon_next", "NEXT", {540, 200});
    next.GetNode().SetActive(false);

    // Created after the buttons, so that its backdrop lies over them.
    const InstallPromptCard card = InstallPromptCard::Build(canvas);

    engine::Node& controllerNode = canvas.CreateChild("InstantPlayController");
    auto& controller = controllerNode.AddComponent<InstantPlayController>();
    controller.DrawDetector = shell.Detector;
    LevelShell::ShowRejections(shell.Cue, controller.OnJudged);
    controller.ResultSuccessCheck = shell.Check;
    controller.LevelManager = &catalogue;
    controller.HintObject = shell.Hints;
    controller.TutorialHand = shell.Tutorial;
    controller.WinConfettiEffect = shell.Confetti;
    controller.PuzzleEnviroment = shell.Enviroment;
    controller.BtnNext = &next;
    controller.BtnHint = &hint;
    controller.InstallPrompt = card.Root;
    engine::Ref<InstantPlayController> judge = &controller;
    engine::Ref<engine::Node> check = shell.Check, canvasRef = &canvas;
    controller.OnPuzzleLoaded.AddListener([check, canvasRef](PuzzleObject* puzzle) {
        if (check && canvasRef && puzzle != nullptr) LevelShell::PlaceCheckMark(*check, *canvasRef, *puzzle);
    });
    shell.Detector->OnRecognize.AddListener([judge](const std::shared_ptr<const RecognitionResult>& result) {
        if (judge) judge->OnRecognize(result);
    });
    // There is no store to open in a preview build: the install button asks for the prompt again.
    card.BtnInstall->onClick.AddListener([judge] {
        if (judge) judge->LoadNextLevel();
    });
}

void RegisterInstantPlayScene(engine::World& world, int levels) {
    // Brings in the component factories and the prefab resolver along with the level scenes, so it
    // has to run before the scene is built.
    RegisterLevelScenes(world);
    world.Scenes().Register(INSTANT_PLAY_SCENE, [levels](engine::Scene& scene) { BuildInstantPlayScene(scene, levels); });
}
