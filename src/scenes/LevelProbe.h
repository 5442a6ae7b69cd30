#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "puzzle/PuzzleJudgement.h"

class GameController;

namespace engine {
class EventSystem;
class World;
}  // namespace engine

// Plays a level scene in the world it is given the way a player would, for the level tools, the
// screenshot run and tests: loads it, drags strokes through that world's event system onto the
// real drawing surface and reads what the judge decided. Positions are screen pixels, y up.
class LevelProbe {
public:
    // `world` outlives the probe; the probe loads its scenes and steps its frames.
    explicit LevelProbe(engine::World& world);
    ~LevelProbe();
    LevelProbe(const LevelProbe&) = delete;
    LevelProbe& operator=(const LevelProbe&) = delete;

    // Loads `sceneName` (the played level id is set from it for the set-up) and steps until its
    // controller has set up; false when the scene has no controller.
    bool Load(const std::string& sceneName);
    GameController* Controller() const;

    // The level's hint way-points in screen space.
    std::vector<engine::Vector2> HintStroke() const;
    // The bounding box of the target rectangle in screen space.
    engine::Rect TargetBox() const;

    // Presses at the first point, moves along the stroke in steps of at most a few pixels, lifts
    // at the last point, and steps frames until the judge answered; nothing when it did not
    // (drawing disabled).
    std::optional<PuzzleJudgement> Drag(const std::vector<engine::Vector2>& stroke);
    // Presses at the first point of `stroke` (screen pixels), moves along it at a finger's pace and
    // lifts at the last point, through the world's event system; false without one.
    bool InjectDrag(const std::vector<engine::Vector2>& stroke) const;
    // The same through `events`; false for an empty stroke.
    static bool InjectDrag(engine::EventSystem& events, const std::vector<engine::Vector2>& stroke);
    // The positions InjectDrag reports for `stroke`: its points with steps of a finger's pace.
    static std::vector<engine::Vector2> DragPoints(const std::vector<engine::Vector2>& stroke);
    // The stroke (screen space) the drawing surface holds when the finger lifts after InjectDrag
    // of `stroke`: the drag begins only once the finger is the event system's drag threshold
    // away from the press, so the stroke starts there (that point twice: begin, then drag), and
    // the lift-off point closes it again. Empty when the drag never passed the threshold (or
    // the world has no event system).
    std::vector<engine::Vector2> SurfaceStroke(const std::vector<engine::Vector2>& stroke) const;
    // After a win: sets the level up again in the same scene, so that another stroke can be judged.
    void Replay();

    // `points` scaled (keeping proportions) and centred to fill `share` of `box`.
    static std::vector<engine::Vector2> FitInto(const std::vector<engine::Vector2>& points, const engine::Rect& box, float share);
    // The stroke with points inserted so that no step is longer than `step`.
    static std::vector<engine::Vector2> Densify(const std::vector<engine::Vector2>& points, float step);

private:
    struct Answers;
    engine::World& _world;
    std::shared_ptr<Answers> _answers;
};
