#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class DrawDetector;
class HintObject;
class LevelPrompt;
class PuzzleEnviroment;
class RejectionCue;
struct PuzzleJudgement;
class TutorialHand;
class WinConfettiEffect;

// The pieces every puzzle scene puts over its level picture, in drawing order: the night
// overlay, the rejection cue, the full-screen drawing surface, the hint dots, the tutorial hand, confetti and the
// overlay, the level's prompt (hidden), the full-screen drawing surface, the hint dots, the tutorial hand, confetti and the
// success check mark (hidden). Shared by the level scenes and the single-scene loops.
struct LevelShell {
    DrawDetector* Detector = nullptr;
    HintObject* Hints = nullptr;
    TutorialHand* Tutorial = nullptr;
    WinConfettiEffect* Confetti = nullptr;
    PuzzleEnviroment* Enviroment = nullptr;
    engine::Node* Check = nullptr;
    // Why a drawing was refused; bound to the scene's judge by the scene.
    RejectionCue* Cue = nullptr;
    LevelPrompt* Prompt = nullptr;

    // Builds the shell as children of `canvas` (a 1080 x 1920 canvas node); the check mark beside
    // the target (CheckMarkPlace; centred above without a target).
    static LevelShell Build(engine::Node& canvas, const std::optional<engine::Rect>& target);
    // Where the check mark goes for a target's bounding box on the canvas.
    static engine::Vector2 CheckMarkPlace(const std::optional<engine::Rect>& target);

    // Shows every judgement of `judged` on `cue` (the cue ignores accepted ones).
    static void ShowRejections(RejectionCue* cue, engine::Event<const PuzzleJudgement&>& judged);

    // Moves the check mark to the target of `puzzle` (world corners of its DrawRect) on `canvas`.
    static void PlaceCheckMark(engine::Node& check, const engine::Node& canvas, const class PuzzleObject& puzzle);

    // --- small builders for scenes on the 1080 x 1920 canvas -------------------------------
    static void Stretch(engine::Node& node);
    // A node anchored at the canvas's lower-left corner, centred on `centre`.
    static engine::Node& Place(engine::Node& parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size);
    // A picture that does not catch the pointer.
    static engine::Image& Picture(engine::Node& node, const char* sprite);
};
