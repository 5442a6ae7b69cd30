/*
 * Turns a scene name into a playable level. LoadContent finds the picture to show, falling back
 * step by step until there is one, and BuildLevelScene hangs it under the controller, lays the
 * shell over it and connects the two. A load error travels along in Content: it locks drawing and
 * is handed to the explainer when the debug UI is on. RegisterLevelScenes has to run before the
 * scene loader can resolve these names.
 */
#include "scenes/LevelScene.h"

#include <memory>
#include <optional>

#include "core/ConfigDebug.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/LevelComponentFactories.h"
#include "puzzle/GameController.h"
#include "puzzle/HintObject.h"
#include "puzzle/LevelBase.h"
#include "puzzle/LevelPrompt.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleComponentFactories.h"
#include "puzzle/PreparedLevelTemplate.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/RecognitionExplainer.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"
#include "scenes/LevelShell.h"

namespace {

using Shell = LevelShell;

// One flag for the whole process, created at the first call, so that it can be set before any
// scene exists.
bool& DebugUiFlag() {
    static bool enabled = false;
    return enabled;
}

constexpr engine::Color CARD_BACK{0.98f, 0.94f, 0.84f, 1};
constexpr engine::Color CARD_INK{0.36f, 0.25f, 0.18f, 1};

// The plain card shown when even the coming-soon level cannot be built.
std::unique_ptr<engine::Node> ComingSoonCard() {
    auto card = std::make_unique<engine::Node>("ComingSoonCard");
    card->AddComponent<engine::Image>().SetColor(CARD_BACK);
    card->GetComponent<engine::Image>()->raycastTarget = false;
    Shell::Picture(Shell::Place(*card, "Badge", {540, 1130}, {420, 420}), "art/LevelShell/check");
    auto& title = Shell::Place(*card, "Title", {540, 800}, {960, 160}).AddComponent<engine::Text>();
    title.SetText("<b>More levels soon</b>");
    title.fontSize = 84;
    title.alignment = engine::TextAnchor::MiddleCenter;
    title.SetColor(CARD_INK);
    return card;
}

// What LoadContent hands over: `root` is never null, and an empty `error` means that the named
// level itself is shown.
struct Content {
    std::unique_ptr<engine::Node> root;
    std::string error;  // why the named level is not shown
    std::optional<engine::Rect> target;
};

// A picture without a puzzle (the coming-soon scene) has nothing to draw; its own buttons lie
// under the drawing surface.
bool IsPicture(const engine::Node& root) { return root.GetComponentInChildren<PuzzleObject>(true) == nullptr; }

// Tries the named template, then the coming-soon template, then the card built in code. Both
// fallbacks keep the first error, so the scene reports why the level asked for is absent. They
// carry no target, because neither shows that level's puzzle.
Content LoadContent(const std::string& sceneName) {
    LevelTemplate level = PreparedLevelTemplate::Take(sceneName);
    if (level.root) return {std::move(level.root), {}, level.targetOnCanvas};
    engine::Log::Error(level.error);
    engine::Log::Info("==> Level scene " + sceneName + ": " + level.error + "; showing the coming-soon picture");
    // When the coming-soon scene itself failed, loading it again would be pointless, so the card
    // follows directly.
    if (sceneName != COMING_SOON_SCENE) {
        LevelTemplate soon = LoadLevelTemplate(COMING_SOON_SCENE);
        if (soon.root) return {std::move(soon.root), level.error, std::nullopt};
        engine::Log::Error(soon.error);
    }
    return {ComingSoonCard(), level.error, std::nullopt};
}

}  // namespace

void SetLevelDebugUi(bool enabled) { DebugUiFlag() = enabled; }

bool IsLevelDebugUiOn() { return DebugUiFlag() || !ConfigDebug::DisableAllDebugForBuild; }

void BuildLevelScene(engine::Scene& scene, const std::string& sceneName) {
    Content content = LoadContent(sceneName);

    engine::Node& canvasNode = scene.CreateRoot("Level");
    canvasNode.AddComponent<engine::CanvasScaler>();
    canvasNode.AddComponent<engine::Canvas>();

    engine::Node& controllerNode = canvasNode.CreateChild("GameController");
    Shell::Stretch(controllerNode);
    GameController& controller = controllerNode.AddComponent<GameController>();
    // A fallback picture must not be judged as if it were the level, hence the lock on any load
    // error.
    controller.IsDrawingLocked = !content.error.empty();
    // Has to be asked before the next line, which moves the root away and leaves the pointer in
    // `content` null.
    const bool picture = IsPicture(*content.root);
    engine::Node& level = controllerNode.AddChild(std::move(content.root));
    Shell::Stretch(level);

    // Built after the level, so that the drawing surface and the effects lie over the picture.
    const LevelShell shell = LevelShell::Build(canvasNode, content.target);
    if (picture) {
        // The surface spans the whole canvas and would take the touches meant for the picture's
        // buttons.
        if (auto* surface = shell.Detector->GetNode().GetComponent<engine::Image>()) surface->raycastTarget = false;
    }
    controller.DrawDetector = shell.Detector;
    LevelShell::ShowRejections(shell.Cue, controller.OnJudged);
    controller.ResultSuccessCheck = shell.Check;
    controller.HintObject = shell.Hints;
    controller.TutorialHand = shell.Tutorial;
    controller.WinConfettiEffect = shell.Confetti;
    controller.PuzzleEnviroment = shell.Enviroment;
    controller.LevelPrompt = shell.Prompt;
    engine::Ref<GameController> judge = &controller;
    // The judge is held as a Ref and tested, since a recognition may arrive when the controller is
    // already gone.
    shell.Detector->OnRecognize.AddListener([judge](const std::shared_ptr<const RecognitionResult>& result) {
        if (judge) judge->OnRecognize(result);
    });

    // Decided while the scene is built; changing the flag later affects only scenes built after
    // that.
    if (IsLevelDebugUiOn()) {
        engine::Node& overlay = canvasNode.CreateChild("RecognitionExplainer");
        Shell::Stretch(overlay);
        auto& explainer = overlay.AddComponent<RecognitionExplainer>();
        explainer.Controller = &controller;
        explainer.LoadError = content.error;
    }

    // Added last to cover everything else. It takes no touches, so the level beneath can still be
    // used while it shows.
    engine::Node& cover = canvasNode.CreateChild("PanelLoader");
    Shell::Stretch(cover);
    auto& panel = cover.AddComponent<engine::Image>();
    panel.raycastTarget = false;
    canvasNode.AddComponent<LevelBase>().PanelLoader = &panel;
}

void RegisterLevelScenes(engine::World& world) {
    RegisterPuzzleComponentFactories();
    RegisterLevelComponentFactories();
    engine::TemplateLoader::InstallPrefabResolver();
    world.Scenes().SetResolver([](const std::string& name) -> engine::SceneBuilder {
        // An empty builder tells the loader that this resolver does not know the name.
        if (!IsLevelSceneName(name)) return {};
        // The name is copied into the builder, because the reference passed to the resolver need
        // not last until the scene is built.
        return [name](engine::Scene& scene) { BuildLevelScene(scene, name); };
    });
}
