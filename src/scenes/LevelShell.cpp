/*
 * Builds the layers that both kinds of playable scene put over a level: night, rejection cue,
 * prompt, drawing surface, hints, tutorial hand, confetti, check mark and captions. Children
 * created later lie over earlier ones, so the order of the blocks in Build is part of the design.
 * Build returns pointers to the parts, and the scene passes them on to its controller. The check
 * mark is placed from the target box, either in Build or later through PlaceCheckMark when the
 * puzzle is loaded afterwards.
 */
#include "scenes/LevelShell.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "engine/Node.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "puzzle/CanvasUnits.h"
#include "puzzle/HintObject.h"
#include "puzzle/MyFunc.h"
#include "puzzle/LevelPrompt.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/RejectionCue.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"
#include "recognition/UILineRenderer.h"

namespace {

constexpr engine::Color STROKE{0.16f, 0.25f, 0.45f, 1};

// Makes a new dot at each call and hands it to the caller, so HintObject can be given the function
// itself and ask for as many as it needs.
std::unique_ptr<engine::Node> HintDot() {
    auto dot = std::make_unique<engine::Node>("HintDot");
    dot->Transform().sizeDelta = {34, 34};
    LevelShell::Picture(*dot, "art/LevelShell/hint_dot");
    return dot;
}

std::unique_ptr<engine::Node> TrailEffect() {
    auto trail = std::make_unique<engine::Node>("DrawEffect");
    auto& particles = trail->AddComponent<engine::ParticleSystem>();
    particles.settings = engine::ParticleSettings::Trail({1.0f, 0.85f, 0.35f, 1});
    // These lines adjust the trail preset to a short effect that ends by itself: no looping and
    // nothing emitted for distance travelled.
    particles.settings.looping = false;
    particles.settings.rateOverDistance = 0;
    particles.settings.bursts = {{0, 6}};
    particles.settings.duration = 0.6f;
    particles.playOnAwake = true;
    particles.raycastTarget = false;
    return trail;
}

}  // namespace

// With the anchors in opposite corners the size delta is measured against the parent's size, so
// zero means exactly as large as the parent, also after the parent is resized.
void LevelShell::Stretch(engine::Node& node) {
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
}

engine::Node& LevelShell::Place(engine::Node& parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size) {
    engine::Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    // Both anchors sit in the parent's lower left corner, so `centre` counts from there with y up,
    // and `size` is the node's full size rather than an offset to the parent's.
    t.anchorMin = t.anchorMax = {0, 0};
    t.anchoredPosition = centre;
    t.sizeDelta = size;
    return node;
}

engine::Image& LevelShell::Picture(engine::Node& node, const char* sprite) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Load(sprite));
    // Pictures let touches through, so that decoration lying over the drawing surface does not
    // interrupt a stroke.
    image.raycastTarget = false;
    return image;
}

// The check mark stands beside the target, never on it, so that a small solved thing stays in
// view: to its right or left (whichever has room, at the target's upper edge), else above or
// below it; always inside the safe area between the HUD's top bar and bottom buttons. A target
// too large for any side gets the side where the mark overlaps it least.
engine::Vector2 LevelShell::CheckMarkPlace(const std::optional<engine::Rect>& target) {
    constexpr float HALF = 110, GAP = 16, WIDTH = 1080;
    // Limits for the mark's centre, not its edge: y stays within 410 and 1550, and x within 110
    // and 970.
    constexpr float LOW = 300 + HALF, HIGH = 1920 - 260 - HALF;
    if (!target) return {540, 1540};
    const engine::Rect& t = *target;
    auto clampX = [&](float x) { return std::clamp(x, HALF, WIDTH - HALF); };
    auto clampY = [&](float y) { return std::clamp(y, LOW, HIGH); };
    // Lines up the top of the mark with the top of the target: a target ending at y = 1200 puts
    // the centre at 1090.
    const float upper = clampY(t.yMax() - HALF), middleX = clampX(t.x + t.width / 2);
    // In order of preference, as the first free place wins. For a target spanning x 700 to 1000
    // and y 900 to 1200, the right side wants x = 1126, is clamped to 970 and overlaps by 140 x
    // 220; the left side, at 574, ends at 684 and is taken.
    const engine::Vector2 candidates[] = {
        {t.xMax() + GAP + HALF, upper},         // right
        {t.x - GAP - HALF, upper},              // left
        {middleX, t.yMax() + GAP + HALF},       // above
        {middleX, t.y - GAP - HALF},            // below
    };
    engine::Vector2 best{540, 1540};
    // Negative stands for nothing measured yet, so the first candidate is always recorded.
    float bestOverlap = -1;
    for (const engine::Vector2& wanted : candidates) {
        // Overlap is measured after clamping, because clamping can push a place that was free back
        // onto the target.
        const engine::Vector2 place{clampX(wanted.x), clampY(wanted.y)};
        const float overlapX = std::max(0.0f, std::min(place.x + HALF, t.xMax()) - std::max(place.x - HALF, t.x));
        const float overlapY = std::max(0.0f, std::min(place.y + HALF, t.yMax()) - std::max(place.y - HALF, t.y));
        const float overlap = overlapX * overlapY;
        if (overlap <= 0) return place;
        // Strictly smaller, so that of two equal overlaps the earlier, preferred side stays.
        if (bestOverlap < 0 || overlap < bestOverlap) {
            bestOverlap = overlap;
            best = place;
        }
    }
    return best;
}

LevelShell LevelShell::Build(engine::Node& canvas, const std::optional<engine::Rect>& target) {
    engine::Node& night = canvas.CreateChild("ImageNight");
    Stretch(night);
    auto& enviroment = canvas.CreateChild("PuzzleEnviroment").AddComponent<PuzzleEnviroment>();
    enviroment.ImageNight = &Picture(night, "art/LevelShell/night");
    // Hidden through the node, while the environment keeps the image to show later. The other
    // parts switched off in this method likewise wait for their owners.
    night.SetActive(false);

    // Under the surface, so that the next stroke draws over a cue still fading.
    engine::Node& cueNode = canvas.CreateChild("RejectionCue");
    Stretch(cueNode);
    auto& cue = cueNode.AddComponent<RejectionCue>();
    cueNode.SetActive(false);
    // Under the drawing surface, so that a stroke across it stays in view; over the night.
    LevelPrompt& prompt = LevelPrompt::Build(canvas);

    engine::Node& surface = canvas.CreateChild("DrawDetector");
    Stretch(surface);
    // Fully transparent: the image is there to catch touches over the whole canvas, not to be
    // seen.
    surface.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    auto& line = surface.AddComponent<UILineRenderer>();
    line.LineThickness = 16;
    line.SetColor(STROKE);
    line.raycastTarget = false;
    auto& detector = surface.AddComponent<DrawDetector>();
    detector.line = &line;
    detector.drawEffect = TrailEffect;
    detector.effectDelay = 0.08f;
    // The cue is created before the detector to lie beneath it, so the link can be made only here.
    // The thickness is copied once; a later change to the line would not reach the cue.
    cue.Detector = &detector;
    cue.LineThickness = line.LineThickness;

    engine::Node& hints = canvas.CreateChild("HintObject");
    Stretch(hints);
    auto& hintObject = hints.AddComponent<HintObject>();
    hintObject._pointObj = HintDot;
    hints.SetActive(false);

    engine::Node& tutorial = canvas.CreateChild("TutorialHand");
    Stretch(tutorial);
    engine::Node& hand = tutorial.CreateChild("Hand");
    hand.Transform().sizeDelta = {150, 190};
    hand.Transform().pivot = {0.28f, 0.94f};  // the fingertip
    Picture(hand, "art/LevelShell/hand");
    auto& tutorialHand = tutorial.AddComponent<TutorialHand>();
    tutorialHand.Hand = &hand;
    tutorial.SetActive(false);

    auto& confetti = canvas.CreateChild("WinConfettiEffect").AddComponent<WinConfettiEffect>();
    // Two emitters mirrored about the middle of the 1080 wide canvas: 90 from either edge, with
    // directions 20 to each side of 90.
    for (const auto& [name, x, direction] : {std::tuple{"ConfettiLeft", 90.0f, 70.0f}, std::tuple{"ConfettiRight", 990.0f, 110.0f}}) {
        engine::Node& emitter = Place(confetti.GetNode(), name, {x, 320}, {10, 10});
        auto& particles = emitter.AddComponent<engine::ParticleSystem>();
        particles.settings = engine::ParticleSettings::Confetti();
        particles.settings.direction = direction;
        particles.raycastTarget = false;
        emitter.SetActive(false);
        confetti.ConfettiObjects.emplace_back(&emitter);
    }

    // The size is twice the HALF used in CheckMarkPlace; change them together, or the overlap test
    // measures a different mark from the one shown.
    engine::Node& check = Place(canvas, "ResultSuccessCheck", CheckMarkPlace(target), {220, 220});
    Picture(check, "art/LevelShell/check");
    check.SetActive(false);

    // The cue's words go over everything of the level (hint dots, hand, check mark).
    engine::Node& captions = canvas.CreateChild("RejectionCaption");
    Stretch(captions);
    captions.SetActive(false);
    cue.CaptionLayer = &captions;

    // The parts belong to nodes under the canvas; the shell merely points at them and can be
    // dropped once the scene is wired.
    LevelShell shell;
    shell.Detector = &detector;
    shell.Hints = &hintObject;
    shell.Tutorial = &tutorialHand;
    shell.Confetti = &confetti;
    shell.Enviroment = &enviroment;
    shell.Check = &check;
    shell.Cue = &cue;
    shell.Prompt = &prompt;
    return shell;
}

// Must be called once per event, as each call adds another listener. Without a cue nothing is
// added.
void LevelShell::ShowRejections(RejectionCue* cue, engine::Event<const PuzzleJudgement&>& judged) {
    if (cue == nullptr) return;
    engine::Ref<RejectionCue> shown = cue;
    judged.AddListener([shown](const PuzzleJudgement& judgement) {
        if (shown) shown->Show(judgement);
    });
}

void LevelShell::PlaceCheckMark(engine::Node& check, const engine::Node& canvas, const PuzzleObject& puzzle) {
    // A puzzle without a draw rectangle leaves the mark where it was.
    if (!puzzle.DrawRectPoints()) return;
    // The canvas spans the reference 1080 x 1920 whatever the screen.
    const auto target = CanvasUnits(canvas).BoxOf(*puzzle.DrawRectPoints());
    if (target) check.Transform().anchoredPosition = CheckMarkPlace(target);
}
