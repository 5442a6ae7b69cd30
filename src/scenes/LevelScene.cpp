#include "scenes/LevelScene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "core/ConfigDebug.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "puzzle/GameController.h"
#include "puzzle/HintObject.h"
#include "puzzle/LevelBase.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleComponentFactories.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/RecognitionExplainer.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"
#include "recognition/UILineRenderer.h"

namespace {

bool& DebugUiFlag() {
    static bool enabled = false;
    return enabled;
}

constexpr engine::Color STROKE{0.16f, 0.25f, 0.45f, 1};
constexpr engine::Color CARD_BACK{0.98f, 0.94f, 0.84f, 1};
constexpr engine::Color CARD_INK{0.36f, 0.25f, 0.18f, 1};

void Stretch(engine::Node& node) {
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
}

// A node anchored at the canvas's lower-left corner, centred on `centre`.
engine::Node& Place(engine::Node& parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size) {
    engine::Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.anchoredPosition = centre;
    t.sizeDelta = size;
    return node;
}

engine::Image& Picture(engine::Node& node, const char* sprite) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Load(sprite));
    image.raycastTarget = false;
    return image;
}

std::unique_ptr<engine::Node> HintDot() {
    auto dot = std::make_unique<engine::Node>("HintDot");
    dot->Transform().sizeDelta = {34, 34};
    Picture(*dot, "Art/LevelShell/hint_dot");
    return dot;
}

std::unique_ptr<engine::Node> TrailEffect() {
    auto trail = std::make_unique<engine::Node>("DrawEffect");
    auto& particles = trail->AddComponent<engine::ParticleSystem>();
    particles.settings = engine::ParticleSettings::Trail({1.0f, 0.85f, 0.35f, 1});
    particles.settings.looping = false;
    particles.settings.rateOverDistance = 0;
    particles.settings.bursts = {{0, 6}};
    particles.settings.duration = 0.6f;
    particles.playOnAwake = true;
    particles.raycastTarget = false;
    return trail;
}

// The plain card shown when even the coming-soon level cannot be built.
std::unique_ptr<engine::Node> ComingSoonCard() {
    auto card = std::make_unique<engine::Node>("ComingSoonCard");
    card->AddComponent<engine::Image>().SetColor(CARD_BACK);
    card->GetComponent<engine::Image>()->raycastTarget = false;
    Picture(Place(*card, "Badge", {540, 1130}, {420, 420}), "Art/LevelShell/check");
    auto& title = Place(*card, "Title", {540, 800}, {960, 160}).AddComponent<engine::Text>();
    title.SetText("<b>More levels soon</b>");
    title.fontSize = 84;
    title.alignment = engine::TextAnchor::MiddleCenter;
    title.SetColor(CARD_INK);
    return card;
}

struct Content {
    std::unique_ptr<engine::Node> root;
    std::string error;  // why the named level is not shown
    std::optional<engine::Rect> target;
};

// The check mark stands beside the target, never on it, so that a small solved thing stays in
// view: to its right or left (whichever has room, at the target's upper edge), else above or
// below it; always inside the safe area between the HUD's top bar and bottom buttons. A target
// too large for any side gets the side where the mark overlaps it least.
engine::Vector2 CheckMarkPlace(const std::optional<engine::Rect>& target) {
    constexpr float HALF = 110, GAP = 16, WIDTH = 1080;
    constexpr float LOW = 300 + HALF, HIGH = 1920 - 260 - HALF;
    if (!target) return {540, 1540};
    const engine::Rect& t = *target;
    auto clampX = [&](float x) { return std::clamp(x, HALF, WIDTH - HALF); };
    auto clampY = [&](float y) { return std::clamp(y, LOW, HIGH); };
    const float upper = clampY(t.yMax() - HALF), middleX = clampX(t.x + t.width / 2);
    const engine::Vector2 candidates[] = {
        {t.xMax() + GAP + HALF, upper},         // right
        {t.x - GAP - HALF, upper},              // left
        {middleX, t.yMax() + GAP + HALF},       // above
        {middleX, t.y - GAP - HALF},            // below
    };
    engine::Vector2 best{540, 1540};
    float bestOverlap = -1;
    for (const engine::Vector2& wanted : candidates) {
        const engine::Vector2 place{clampX(wanted.x), clampY(wanted.y)};
        const float overlapX = std::max(0.0f, std::min(place.x + HALF, t.xMax()) - std::max(place.x - HALF, t.x));
        const float overlapY = std::max(0.0f, std::min(place.y + HALF, t.yMax()) - std::max(place.y - HALF, t.y));
        const float overlap = overlapX * overlapY;
        if (overlap <= 0) return place;
        if (bestOverlap < 0 || overlap < bestOverlap) {
            bestOverlap = overlap;
            best = place;
        }
    }
    return best;
}

Content LoadContent(const std::string& sceneName) {
    LevelTemplate level = LoadLevelTemplate(sceneName);
    if (level.root) return {std::move(level.root), {}, level.targetOnCanvas};
    engine::Log::Error(level.error);
    engine::Log::Info("==> Level scene " + sceneName + ": " + level.error + "; showing the coming-soon picture");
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
    Stretch(controllerNode);
    GameController& controller = controllerNode.AddComponent<GameController>();
    controller.IsDrawingLocked = !content.error.empty();
    engine::Node& level = controllerNode.AddChild(std::move(content.root));
    Stretch(level);

    engine::Node& night = canvasNode.CreateChild("ImageNight");
    Stretch(night);
    auto& enviroment = canvasNode.CreateChild("PuzzleEnviroment").AddComponent<PuzzleEnviroment>();
    enviroment.ImageNight = &Picture(night, "Art/LevelShell/night");
    night.SetActive(false);

    engine::Node& surface = canvasNode.CreateChild("DrawDetector");
    Stretch(surface);
    surface.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    auto& line = surface.AddComponent<UILineRenderer>();
    line.LineThickness = 16;
    line.SetColor(STROKE);
    line.raycastTarget = false;
    auto& detector = surface.AddComponent<DrawDetector>();
    detector.line = &line;
    detector.drawEffect = TrailEffect;
    detector.effectDelay = 0.08f;

    engine::Node& hints = canvasNode.CreateChild("HintObject");
    Stretch(hints);
    auto& hintObject = hints.AddComponent<HintObject>();
    hintObject._pointObj = HintDot;
    hints.SetActive(false);

    engine::Node& tutorial = canvasNode.CreateChild("TutorialHand");
    Stretch(tutorial);
    engine::Node& hand = tutorial.CreateChild("Hand");
    hand.Transform().sizeDelta = {150, 190};
    hand.Transform().pivot = {0.28f, 0.94f};  // the fingertip
    Picture(hand, "Art/LevelShell/hand");
    auto& tutorialHand = tutorial.AddComponent<TutorialHand>();
    tutorialHand.Hand = &hand;
    tutorial.SetActive(false);

    auto& confetti = canvasNode.CreateChild("WinConfettiEffect").AddComponent<WinConfettiEffect>();
    for (const auto& [name, x, direction] : {std::tuple{"ConfettiLeft", 90.0f, 70.0f}, std::tuple{"ConfettiRight", 990.0f, 110.0f}}) {
        engine::Node& emitter = Place(confetti.GetNode(), name, {x, 320}, {10, 10});
        auto& particles = emitter.AddComponent<engine::ParticleSystem>();
        particles.settings = engine::ParticleSettings::Confetti();
        particles.settings.direction = direction;
        particles.raycastTarget = false;
        emitter.SetActive(false);
        confetti.ConfettiObjects.emplace_back(&emitter);
    }

    engine::Node& check = Place(canvasNode, "ResultSuccessCheck", CheckMarkPlace(content.target), {220, 220});
    Picture(check, "Art/LevelShell/check");
    check.SetActive(false);

    controller.DrawDetector = &detector;
    controller.ResultSuccessCheck = &check;
    controller.HintObject = &hintObject;
    controller.TutorialHand = &tutorialHand;
    controller.WinConfettiEffect = &confetti;
    controller.PuzzleEnviroment = &enviroment;
    engine::Ref<GameController> judge = &controller;
    detector.OnRecognize.AddListener([judge](const std::shared_ptr<const RecognitionResult>& result) {
        if (judge) judge->OnRecognize(result);
    });

    if (IsLevelDebugUiOn()) {
        engine::Node& overlay = canvasNode.CreateChild("RecognitionExplainer");
        Stretch(overlay);
        auto& explainer = overlay.AddComponent<RecognitionExplainer>();
        explainer.Controller = &controller;
        explainer.LoadError = content.error;
    }

    engine::Node& cover = canvasNode.CreateChild("PanelLoader");
    Stretch(cover);
    auto& panel = cover.AddComponent<engine::Image>();
    panel.raycastTarget = false;
    canvasNode.AddComponent<LevelBase>().PanelLoader = &panel;
}

void RegisterLevelScenes() {
    RegisterPuzzleComponentFactories();
    engine::TemplateLoader::InstallPrefabResolver();
    engine::SceneManager::SetResolver([](const std::string& name) -> engine::SceneBuilder {
        if (!IsLevelSceneName(name)) return {};
        return [name](engine::Scene& scene) { BuildLevelScene(scene, name); };
    });
}
