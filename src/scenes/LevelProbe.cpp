/*
 * Drives a level from outside by turning a stroke into pointer events and waiting for the
 * controller's judgement. Load hooks a listener onto the new scene's controller, which counts
 * judgements and keeps the latest in the shared Answers. Drag compares that count before and after
 * its injected stroke to tell a fresh answer from an old one, so Load has to succeed first.
 * DragPoints fixes the reported positions for both InjectDrag and SurfaceStroke, which keeps the
 * predicted stroke in line with the injected one.
 */
#include "scenes/LevelProbe.h"

#include <algorithm>
#include <cmath>

#include "core/GameInfo.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/DrawRect.h"
#include "puzzle/GameController.h"
#include "puzzle/LevelOrder.h"
#include "puzzle/MyFunc.h"
#include "puzzle/PuzzleObject.h"

namespace {

constexpr float DRAG_STEP_PIXELS = 12;
// A finger reports a move every frame: some 6 to 12 pixels apart at an ordinary drawing speed.
constexpr float DRAG_MIN_STEP_PIXELS = 6;
// Upper limit on the frames Drag waits, so that a stroke nobody judges ends in an empty result
// instead of an endless loop.
constexpr int MAX_ANSWER_FRAMES = 4;

}  // namespace

// Held by shared pointer, so that the listener can tell through a weak one whether the probe still
// exists.
struct LevelProbe::Answers {
    int count = 0;
    PuzzleJudgement last;
};

LevelProbe::LevelProbe(engine::World& world) : _world(world), _answers(std::make_shared<Answers>()) {}
LevelProbe::~LevelProbe() = default;

bool LevelProbe::Load(const std::string& sceneName) {
    GameInfo::CurrentLevelId = LevelIdOfScene(sceneName);
    if (!_world.Scenes().Load(sceneName)) return false;
    // The switch happens after this frame; the next one starts the level's components.
    _world.StepFrames(2);
    GameController* controller = Controller();
    if (controller == nullptr) return false;
    // The controller belongs to the scene and may outlive the probe; a judgement arriving after
    // that finds the lock empty and is dropped.
    std::weak_ptr<Answers> answers = _answers;
    controller->OnJudged.AddListener([answers](const PuzzleJudgement& judgement) {
        if (auto alive = answers.lock()) {
            alive->count += 1;
            alive->last = judgement;
        }
    });
    return true;
}

GameController* LevelProbe::Controller() const { return _world.FindObjectOfType<GameController>(); }

std::vector<engine::Vector2> LevelProbe::HintStroke() const {
    GameController* controller = Controller();
    if (controller == nullptr || controller->Puzzle() == nullptr) return {};
    return controller->Puzzle()->ListHintPoints();
}

engine::Rect LevelProbe::TargetBox() const {
    GameController* controller = Controller();
    if (controller == nullptr || controller->Puzzle() == nullptr) return {};
    return MyFunc::Bounds(controller->Puzzle()->ListPointDrawRect());
}

std::vector<engine::Vector2> LevelProbe::Densify(const std::vector<engine::Vector2>& points, float step) {
    std::vector<engine::Vector2> dense;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            const engine::Vector2 a = points[i - 1], b = points[i];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // A gap of 30 with step 12 gives ceil(2.5) = 3 pieces: two points are inserted, at one
            // and two thirds, 10 apart. Coinciding points give 0 pieces and insert nothing. `step`
            // must be above zero.
            const int pieces = static_cast<int>(std::ceil(length / step));
            for (int k = 1; k < pieces; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(pieces);
                dense.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
        dense.push_back(points[i]);
    }
    return dense;
}

std::vector<engine::Vector2> LevelProbe::FitInto(const std::vector<engine::Vector2>& points, const engine::Rect& box, float share) {
    if (points.empty()) return {};
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The floor keeps a straight line from dividing by zero. A stroke 200 wide and 0 high, fitted
    // into a 100 x 100 box at share 0.8, scales by min(80 / 200, 80 / 0.001) = 0.4, so the flat
    // side never decides.
    const float width = std::max(maxX - minX, 1e-3f), height = std::max(maxY - minY, 1e-3f);
    const float scale = std::min(box.width * share / width, box.height * share / height);
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    const float tx = box.x + box.width / 2, ty = box.y + box.height / 2;
    std::vector<engine::Vector2> fitted;
    fitted.reserve(points.size());
    for (const auto& p : points) fitted.push_back({tx + (p.x - cx) * scale, ty + (p.y - cy) * scale});
    return fitted;
}

std::optional<PuzzleJudgement> LevelProbe::Drag(const std::vector<engine::Vector2>& stroke) {
    // Taken before the injection, because the judge may answer while the events are being
    // injected.
    const int before = _answers->count;
    if (!InjectDrag(stroke)) return std::nullopt;
    for (int frame = 0; frame < MAX_ANSWER_FRAMES && _answers->count == before; ++frame) _world.StepFrames(1);
    if (_answers->count == before) return std::nullopt;
    return _answers->last;
}

std::vector<engine::Vector2> LevelProbe::DragPoints(const std::vector<engine::Vector2>& stroke) {
    std::vector<engine::Vector2> dense;
    if (stroke.empty()) return dense;
    for (const engine::Vector2& p : Densify(stroke, DRAG_STEP_PIXELS)) {
        // Distance is measured from the last point kept, not the last one seen: for x = 0, 4, 8
        // the 4 is dropped and the 8 stays, being 8 away from 0.
        if (dense.empty() || std::hypot(p.x - dense.back().x, p.y - dense.back().y) >= DRAG_MIN_STEP_PIXELS) dense.push_back(p);
    }
    // The end of the stroke is kept even when its last step is shorter than the minimum, so that
    // the finger lifts exactly there.
    if (dense.back() != stroke.back()) dense.push_back(stroke.back());
    return dense;
}

std::vector<engine::Vector2> LevelProbe::SurfaceStroke(const std::vector<engine::Vector2>& stroke) const {
    const std::vector<engine::Vector2> dense = DragPoints(stroke);
    std::vector<engine::Vector2> surface;
    const engine::EventSystem* events = _world.Events();
    // Without an event system nothing is dragged at all.
    if (dense.empty() || events == nullptr) return surface;
    const float threshold = events->pixelDragThreshold;
    for (std::size_t i = 1; i < dense.size(); ++i) {
        // The threshold counts only until the drag begins; later points are kept even if they come
        // back near the press. With threshold 10 and x = 0, 8, 20, 30 the surface holds 20, 20,
        // 30, 30.
        if (surface.empty() && engine::Vector2::Distance(dense.front(), dense[i]) < threshold) continue;
        if (surface.empty()) surface.push_back(dense[i]);
        surface.push_back(dense[i]);
    }
    if (!surface.empty()) surface.push_back(dense.back());
    return surface;
}

bool LevelProbe::InjectDrag(const std::vector<engine::Vector2>& stroke) const {
    engine::EventSystem* events = _world.Events();
    return events != nullptr && InjectDrag(*events, stroke);
}

bool LevelProbe::InjectDrag(engine::EventSystem& events, const std::vector<engine::Vector2>& stroke) {
    if (stroke.empty()) return false;
    const std::vector<engine::Vector2> dense = DragPoints(stroke);
    // The press already reports the first point, so the moves start at the second. A stroke of one
    // point is a press and a lift in the same place.
    events.InjectPointerDown(dense.front());
    for (std::size_t i = 1; i < dense.size(); ++i) events.InjectPointerMove(dense[i]);
    events.InjectPointerUp(dense.back());
    return true;
}

void LevelProbe::Replay() {
    if (GameController* controller = Controller()) controller->InitLevel();
}
