#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/AutoplayReport.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class EventSystem;
class World;
}  // namespace engine
class GameController;
struct PuzzleJudgement;
namespace platform {
class FullScreenAdOverlay;
}

namespace app {

// Plays the game as a player would: on every level it drags the level's own hint path through
// the event system, waits for the win, lets the win effect run, and taps Next. It only ever
// touches the game through the pointer; what it reads (the hint path, the verdict, the HUD's
// buttons) it reads from the running scene. One Step per frame, before the frame's input.
class AutoplayDriver {
public:
    struct Settings {
        int levels = 0;                // 0: until the coming-soon entry
        double celebrateSeconds = 1.5;  // the win screen stays this long before Next
        double levelTimeoutSeconds = 30;
    };

    AutoplayDriver(engine::World& world, engine::EventSystem& events, AutoplayReport& report, Settings settings);
    AutoplayDriver(const AutoplayDriver&) = delete;
    AutoplayDriver& operator=(const AutoplayDriver&) = delete;

    void Step();
    bool Done() const { return _phase == Phase::Done; }
    // Told once per level after it ends, with the level's line of the report.
    std::function<void(const AutoplayReport::Level&)> OnLevelDone;
    // Told on the frame a solved level shows its win screen (a screenshot is worth taking).
    std::function<void()> OnWinScreen;

private:
    enum class Phase { WaitLevel, Drag, WaitVerdict, Celebrate, Done };

    // A full-screen ad or a popup in the way is answered as a player would: the ad closed once it
    // can be, consent accepted, any other popup closed. True while one is shown.
    bool AnswerPopup();
    void Tap(engine::Vector3 at);
    void WaitForLevel();
    // The level order's end (nothing to draw): ends the run, or presses its play-again control.
    void ReachEnding(GameController& controller);
    void StartLevel(GameController& controller);
    void DragStep();
    void WaitForVerdict();
    void Celebrate();
    void EndLevel(const std::string& outcome);
    // Moves on without a win: the next level through the level flow.
    // Counts one more entry passed without playing; false (and the run done) when that is more
    // entries than the order has.
    bool CountSkip();
    void SkipAhead();
    // A level that could not be played is a failure of the run, with its name: one the driver
    // stands on (`outcome` "broken" or "timed out"), or one the level flow skipped on its way
    // to the level now loaded. False once the run is over.
    bool ReportUnplayed(int number, const std::string& name, const std::string& outcome, const std::string& why);
    bool ReportLevelsSkippedByTheFlow();
    std::vector<engine::Vector2> StrokeFor(const GameController& controller) const;
    // A press at the start of the level's stroke would land on its drawing surface.
    bool ReachesSurface(const GameController& controller) const;

    engine::World& _world;
    engine::EventSystem& _events;
    AutoplayReport& _report;
    Settings _settings;

    Phase _phase = Phase::WaitLevel;
    engine::Ref<GameController> _controller;
    // The full-screen ad last counted, so that each one counts once however long it stays.
    engine::Ref<platform::FullScreenAdOverlay> _adCounted;
    // The ending already answered (its scene stays until the next one has loaded).
    engine::Ref<GameController> _ending;
    AutoplayReport::Level _level;
    std::vector<engine::Vector2> _stroke;
    std::size_t _strokeIndex = 0;
    int _attempts = 0;
    bool _judged = false;
    bool _accepted = false;
    float _score = 0;
    long long _levelStartFrame = 0;
    double _phaseStartTime = 0;
    std::chrono::steady_clock::time_point _loadRequested = std::chrono::steady_clock::now();
    int _played = 0;
    int _skipsInARow = 0;  // levels skipped since one was last drawn on
    // The order index the next level should have (-1 before the first): a larger one means the
    // level flow skipped levels that cannot be played.
    int _expectedIndex = -1;
    double _nextPopupTap = 0;
};

}  // namespace app
