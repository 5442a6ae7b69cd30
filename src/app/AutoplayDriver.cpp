/*
 * Runs a per-frame state machine over the level order: wait for a level that takes drawing, drag
 * its stroke, await the verdict, linger on the win screen, then press Next or skip ahead and wait
 * again. Input goes out as injected pointer events; the verdict comes back through a listener on
 * the level's controller. A level that ends, played or not, is handed to the shared report and
 * counts towards the level limit. Game time paces taps, verdicts and the win screen, while wall
 * time measures loading.
 */
#include "app/AutoplayDriver.h"

#include <algorithm>

#include "core/ConfigGame.h"
#include "core/Hub.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "levels/LevelSceneManager.h"
#include "levels/PlayAgain.h"
#include "platform/FullScreenAdOverlay.h"
#include "platform/ProcessStats.h"
#include "puzzle/GameController.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleJudgement.h"
#include "puzzle/PuzzleObject.h"
#include "recognition/DrawDetector.h"
#include "scenes/LevelProbe.h"
#include "ui/PopupBase.h"
#include "ui/PopupController.h"
#include "ui/PopupGDPR.h"
#include "ui/UIGameController.h"

namespace app {
namespace {

// A finger moves about this far between two frames of a brisk drag.
constexpr float STROKE_STEP_PIXELS = 18;
// Game seconds counted from the release of the stroke; the same limit covers the wait for a
// verdict and, after an accepted one, the wait for the Next button.
constexpr double VERDICT_TIMEOUT_SECONDS = 5;
// Strokes per level in total, the first one included.
constexpr int ATTEMPTS = 2;
constexpr double POPUP_TAP_SECONDS = 0.6;

// Null unless the button can be pressed right now, which is why WaitForVerdict also uses it as the
// sign that the win screen is up.
engine::Button* NextButton() {
    UIGameController* hud = hub::Hud();
    if (hud == nullptr) return nullptr;
    engine::Button* next = hud->BtnNext.Get();
    return next != nullptr && next->GetNode().ActiveInHierarchy() ? next : nullptr;
}

}  // namespace

AutoplayDriver::AutoplayDriver(engine::World& world, engine::EventSystem& events, AutoplayReport& report,
                               Settings settings)
    : _world(world), _events(events), _report(report), _settings(settings) {}

void AutoplayDriver::Tap(engine::Vector3 at) {
    _events.InjectPointerDown({at.x, at.y});
    _events.InjectPointerUp({at.x, at.y});
}

// Ads are looked for before popups, and both share _nextPopupTap, so closing an ad also delays the
// first tap on a popup behind it. Returning true makes Step skip the current phase for this frame.
bool AutoplayDriver::AnswerPopup() {
    // A full-screen ad: closed as soon as it offers its close button.
    if (auto* ad = _world.FindObjectOfType<platform::FullScreenAdOverlay>()) {
        if (ad != _adCounted.Get()) {
            _adCounted = ad;
            const auto& spec = ad->GetSpec();
            ++_report.adsShown[spec.isRewardedInterstitial ? "rewarded_interstitial"
                               : spec.isRewarded           ? "rewarded"
                                                           : "interstitial"];
        }
        if (ad->IsCloseShown() && ad->CloseButton() != nullptr && _world.Now() >= _nextPopupTap) {
            _nextPopupTap = _world.Now() + POPUP_TAP_SECONDS;
            engine::Log::Info("Autoplay: closing the ad");
            Tap(ad->CloseButton()->Transform().position());
        }
        return true;
    }
    PopupController* popups = hub::Popups();
    PopupBase* popup = popups != nullptr ? popups->TopmostShown() : nullptr;
    if (popup == nullptr) return false;
    // Give the popup time to open and to close after a tap.
    if (_world.Now() < _nextPopupTap) return true;
    // Moved on even if no button turns out to be active, so the popup is simply tried again 0.6 s
    // later.
    _nextPopupTap = _world.Now() + POPUP_TAP_SECONDS;
    engine::Button* answer = popup->BtnClose.Get();
    if (auto* consent = dynamic_cast<PopupGDPR*>(popup)) answer = consent->BtnAccpet.Get();
    if (answer != nullptr && answer->GetNode().ActiveInHierarchy()) {
        engine::Log::Info("Autoplay: answering " + popup->GetNode().Name());
        Tap(answer->Transform().position());
    }
    return true;
}

void AutoplayDriver::Step() {
    // Never in the middle of a stroke: popups open on a win or at start.
    if ((_phase == Phase::WaitLevel || _phase == Phase::Celebrate) && AnswerPopup()) return;
    switch (_phase) {
        case Phase::WaitLevel: WaitForLevel(); break;
        case Phase::Drag: DragStep(); break;
        case Phase::WaitVerdict: WaitForVerdict(); break;
        case Phase::Celebrate: Celebrate(); break;
        case Phase::Done: break;
    }
}

// Polled each frame until the scene settles into one of three cases: a level to draw on, an entry
// without drawing, or nothing usable yet. A surface that accepts drawing but has no recognizer
// counts as the last and falls through to the timeout.
void AutoplayDriver::WaitForLevel() {
    GameController* controller = _world.FindObjectOfType<GameController>();
    LevelSceneManager* flow = hub::LevelFlow();
    const std::string scene = _world.ActiveScene().Name();
    if (controller != nullptr && controller->IsPlaying() && controller->DrawDetector) {
        if (!ReportLevelsSkippedByTheFlow()) return;
        DrawDetector& surface = *controller->DrawDetector;
        if (surface.IsCanDraw() && surface.recognizer) {
            // Whatever still covers the picture (the start-up cover, a fade) would take the press.
            if (ReachesSurface(*controller)) StartLevel(*controller);
            return;
        }
        if (!surface.IsCanDraw()) {
            const int index = flow != nullptr ? flow->CurrentLevel() : 0;
            // The last entry of the order counts as the ending whatever its scene is called: with
            // 10 entries, index 9 does.
            const bool comingSoon = scene == COMING_SOON_SCENE || (flow != nullptr && index >= flow->GetNumLevel() - 1);
            if (!comingSoon) {
                // A level of the order that takes no drawing is broken, not the end.
                _expectedIndex = index + 1;
                // _expectedIndex has already moved past this level; otherwise the next one to load
                // would make ReportLevelsSkippedByTheFlow report it a second time.
                if (ReportUnplayed(index + 1, scene, "broken", "it takes no drawing")) SkipAhead();
            } else if (controller != _ending.Get()) {
                ReachEnding(*controller);
            }
            return;
        }
    }
    // Start-up and loads wait on service threads, which run on wall time however fast the game
    // clock goes.
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - _loadRequested).count();
    // Both clocks must pass the limit: under a fast game clock, game time alone would run out long
    // before a load had its real seconds.
    if (waited > _settings.levelTimeoutSeconds && _world.Now() - _phaseStartTime > _settings.levelTimeoutSeconds) {
        const int number = flow != nullptr ? flow->CurrentLevel() + 1 : 0;
        ReportUnplayed(number, scene, "timed out", "no playable level appeared");
        _phase = Phase::Done;
    }
}

// Fills a Level of its own, leaving _level alone. The entry counts as played, so a broken level
// uses up one of the requested number and may end the run here.
bool AutoplayDriver::ReportUnplayed(int number, const std::string& name, const std::string& outcome,
                                    const std::string& why) {
    engine::Log::Error("Autoplay: level " + std::to_string(number) + " (" + name + ") cannot be played: " + why);
    AutoplayReport::Level level;
    level.number = number;
    level.name = name;
    level.outcome = outcome;
    level.residentKb = platform::ProcessStats::ResidentKb();
    _report.FinishLevel(level);
    if (OnLevelDone) OnLevelDone(_report.levels.back());
    ++_played;
    if (_settings.levels > 0 && _played >= _settings.levels) _phase = Phase::Done;
    return _phase != Phase::Done;
}

// Compares the loaded index with the expected one. After level 5 (index 4) the expected index is
// 5; if the flow lands on 7, levels 6 and 7 are reported as broken. Before the first level the
// expected index is -1, so starting further into the order reports nothing.
bool AutoplayDriver::ReportLevelsSkippedByTheFlow() {
    LevelSceneManager* flow = hub::LevelFlow();
    if (flow == nullptr) return true;
    const int index = flow->CurrentLevel();
    const auto& order = ConfigGame::LevelOrderList;
    // Only a step forward counts: after the last level the order starts again.
    for (int skipped = std::max(_expectedIndex, 0); _expectedIndex >= 0 && skipped < index; ++skipped) {
        const std::string name = skipped < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(skipped)] : "";
        _expectedIndex = skipped + 1;
        if (!ReportUnplayed(skipped + 1, name, "broken", "the level flow skipped it")) return false;
    }
    _expectedIndex = index;
    return true;
}

void AutoplayDriver::ReachEnding(GameController& controller) {
    // The coming-soon entry: nothing to draw. It ends a run without a number of levels; with one,
    // its play-again control is pressed as a player would, and play goes on from the first level.
    _ending = &controller;
    // _ending is set by now, so WaitForLevel does not come back here on later frames while this
    // scene is still up.
    _report.endingsReached += 1;
    const std::string scene = _world.ActiveScene().Name();
    if (_settings.levels == 0) {
        engine::Log::Info("Autoplay: reached " + scene + ", the end of the order; done");
        _phase = Phase::Done;
        return;
    }
    auto* again = _world.FindObjectOfType<PlayAgain>();
    auto* button = again != nullptr ? again->GetNode().GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) {
        engine::Log::Error("Autoplay: " + scene + " offers no way back to the first level; skipping ahead");
        SkipAhead();
        return;
    }
    // Pressing Play again counts as a skip too; without that, an order with nothing to draw would
    // loop from its end to its start forever.
    if (!CountSkip()) return;
    engine::Log::Info("Autoplay: " + scene + " ends the order; pressing Play again");
    _report.playedAgain += 1;
    Tap(button->Transform().position());
    _loadRequested = std::chrono::steady_clock::now();
    _phaseStartTime = _world.Now();
}

bool AutoplayDriver::ReachesSurface(const GameController& controller) const {
    std::vector<engine::Vector2> stroke = StrokeFor(controller);
    if (stroke.empty()) return true;  // nothing to draw: the level is skipped at once
    engine::Node* top = _events.RaycastTop(stroke.front());
    // The topmost node under the first point may be a child of the surface, so its parents are
    // searched; a cover lying above belongs to no such detector and keeps the level waiting.
    return top != nullptr && top->GetComponentInParent<DrawDetector>() == controller.DrawDetector.Get();
}

// Empty when there is no puzzle or no hint path. Densify spaces the points by the drag step, since
// DragStep sends one point per frame.
std::vector<engine::Vector2> AutoplayDriver::StrokeFor(const GameController& controller) const {
    PuzzleObject* puzzle = controller.Puzzle();
    if (puzzle == nullptr || !puzzle->HintPoints()) return {};
    return LevelProbe::Densify(*puzzle->HintPoints(), STROKE_STEP_PIXELS);
}

void AutoplayDriver::StartLevel(GameController& controller) {
    // Only the first level marks the start of play; later levels keep these values, so the run's
    // game and wall time span all of them.
    if (!_report.Playing()) {
        _report.firstAcceptingFrameSeconds = platform::ProcessStats::SecondsSinceStart();
        _report.playStartGameTime = _world.Now();
        _report.playStartWallTime = std::chrono::steady_clock::now();
    }
    _controller = &controller;
    _level = {};
    LevelSceneManager* flow = hub::LevelFlow();
    _level.number = flow != nullptr ? flow->CurrentLevel() + 1 : 0;
    // The one-based number of this level is also the zero-based index of the next: level 5 has
    // index 4, and index 5 should follow.
    _expectedIndex = _level.number;
    _level.name = _world.ActiveScene().Name();
    _level.loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _loadRequested).count();
    _levelStartFrame = _world.FrameCount();
    _attempts = 0;
    _report.StartLevel();
    // The listener captures this driver, so the driver must outlive any verdict the controller
    // raises. It just stores the result; WaitForVerdict acts on it in a later step.
    controller.OnJudged.AddListener([this](const PuzzleJudgement& judgement) {
        _judged = true;
        _accepted = judgement.accepted;
        _score = judgement.score;
    });
    _stroke = StrokeFor(controller);
    // A drag needs a press point and at least one move. The skip counter is reset only past this
    // check, so a row of levels without a stroke still reaches CountSkip's limit.
    if (_stroke.size() < 2) {
        EndLevel("skipped");
        SkipAhead();
        return;
    }
    _skipsInARow = 0;
    _strokeIndex = 0;
    _judged = false;
    _events.InjectPointerDown(_stroke.front());
    _phase = Phase::Drag;
}

// One event per frame: a stroke of 5 points is pressed in StartLevel, moved on the next 4 frames
// and released on the one after. The verdict timeout starts at the release.
void AutoplayDriver::DragStep() {
    ++_strokeIndex;
    if (_strokeIndex < _stroke.size()) {
        _events.InjectPointerMove(_stroke[_strokeIndex]);
        return;
    }
    _events.InjectPointerUp(_stroke.back());
    _phase = Phase::WaitVerdict;
    _phaseStartTime = _world.Now();
}

void AutoplayDriver::WaitForVerdict() {
    bool timedOut = _world.Now() - _phaseStartTime > VERDICT_TIMEOUT_SECONDS;
    if (_judged && _accepted) {
        // An accepted drawing is a win even if Next never shows: after the timeout the phase moves
        // on, and Celebrate skips ahead for want of a button.
        if (NextButton() == nullptr && !timedOut) return;
        _level.acceptedScore = _score;
        _phase = Phase::Celebrate;
        _phaseStartTime = _world.Now();
        if (OnWinScreen) OnWinScreen();
        return;
    }
    if (!_judged && !timedOut) return;
    // The first failure makes this 1 and allows the reversed stroke; the second makes it 2 and
    // ends the level.
    ++_attempts;
    if (_attempts < ATTEMPTS && _controller) {
        // Once more the other way round: a level's patterns may allow only one direction.
        std::reverse(_stroke.begin(), _stroke.end());
        _strokeIndex = 0;
        // Clearing this flag is enough, because _accepted and _score are read only once a new
        // verdict has set it.
        _judged = false;
        _events.InjectPointerDown(_stroke.front());
        _phase = Phase::Drag;
        return;
    }
    EndLevel(_judged ? "rejected" : "timed out");
    SkipAhead();
}

void AutoplayDriver::Celebrate() {
    if (_world.Now() - _phaseStartTime < _settings.celebrateSeconds) return;
    engine::Button* next = NextButton();
    // Worked out before EndLevel raises _played, hence the + 1. On the last level Next is not
    // pressed, so no further scene is requested.
    bool last = _settings.levels > 0 && _played + 1 >= _settings.levels;
    EndLevel("won");
    if (last) {
        _phase = Phase::Done;
        return;
    }
    if (next == nullptr) {
        SkipAhead();
        return;
    }
    Tap(next->Transform().position());
    _loadRequested = std::chrono::steady_clock::now();
}

void AutoplayDriver::EndLevel(const std::string& outcome) {
    _level.outcome = outcome;
    _level.frames = _world.FrameCount() - _levelStartFrame;
    _level.residentKb = platform::ProcessStats::ResidentKb();
    _report.FinishLevel(_level);
    // Passes the report's copy rather than _level, because FinishLevel fills in the frame times
    // there.
    if (OnLevelDone) OnLevelDone(_report.levels.back());
    ++_played;
    _controller = nullptr;
    _phase = _settings.levels > 0 && _played >= _settings.levels ? Phase::Done : Phase::WaitLevel;
    _phaseStartTime = _world.Now();
}

bool AutoplayDriver::CountSkip() {
    LevelSceneManager* flow = hub::LevelFlow();
    // Each skip (or play-again) moves the flow one entry on: more in a row than the order has
    // entries (one for an empty order, which only ever shows the coming-soon picture) find nothing
    // to play.
    if (++_skipsInARow > (flow != nullptr ? flow->GetNumLevel() : 0)) {
        engine::Log::Error("Autoplay: the level order has no playable level; stopping");
        _phase = Phase::Done;
        return false;
    }
    return true;
}

void AutoplayDriver::SkipAhead() {
    // EndLevel may just have finished the run; returning here keeps the phase from being set back
    // to WaitLevel.
    if (_phase == Phase::Done || !CountSkip()) return;
    LevelSceneManager* flow = hub::LevelFlow();
    if (flow != nullptr) flow->SkipLevel();
    _loadRequested = std::chrono::steady_clock::now();
    _phase = Phase::WaitLevel;
    _phaseStartTime = _world.Now();
}

}  // namespace app
