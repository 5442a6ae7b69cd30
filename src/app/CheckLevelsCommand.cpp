/*
 * Tests that levels can be solved by their own hint and refuse wrong drawings, and that their
 * puzzles are named, drawn and distinct as they should be. CheckLevel plays one level through a
 * LevelProbe and collects its findings in a LevelReport. FindRepeats then compares the finished
 * reports with each other and can still fail a level that passed alone, so it has to run before
 * the results are summed, printed or turned into JSON. Recorded strokes are optional; when given,
 * they add goals per level and one over all levels.
 */
#include "app/CheckLevelsCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/ToolCommandLine.h"
#include "app/JudgeJson.h"
#include "app/LevelArtCheck.h"
#include "app/PuzzleIdentity.h"
#include "app/PuzzleRepeats.h"
#include "app/JudgeSession.h"
#include "app/LevelStrokeTrial.h"
#include "app/StrokeGoals.h"
#include "app/StrokeScores.h"
#include "engine/JsonLimits.h"
#include "engine/Resources.h"
#include "puzzle/GameController.h"
#include "puzzle/LevelOrder.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/MyFunc.h"
#include "puzzle/PuzzleObject.h"
#include "recognition/DrawDetector.h"
#include "recognition/StrokeLog.h"
#include "scenes/LevelProbe.h"

namespace app {
namespace {

using engine::Vector2;
using Json = nlohmann::ordered_json;

constexpr int EXIT_FAILED = 1;
// Test shapes are fitted into this share of the target's box, as a player fills the gap.
constexpr float HUMAN_FIT = LevelStrokeTrial::FIT;

// Shapes to try as "clearly different": the first one the level's recogniser does not take for
// one of its own patterns is used. Unit-square coordinates, y up.
const std::vector<std::pair<std::string, std::vector<Vector2>>>& DifferentShapes() {
    // Built on the first call and kept. The order counts, because CheckLevel takes the first shape
    // that suits the level.
    static const std::vector<std::pair<std::string, std::vector<Vector2>>> shapes = [] {
        std::vector<std::pair<std::string, std::vector<Vector2>>> all;
        all.push_back({"zigzag", {{0, 1}, {0.25f, 0}, {0.5f, 1}, {0.75f, 0}, {1, 1}}});
        std::vector<Vector2> spiral;
        for (int i = 0; i <= 60; ++i) {
            // The angle grows with the radius over two turns: at i = 30, t is 0.5 and the curve
            // has made one turn at a radius of 0.25.
            const float t = static_cast<float>(i) / 60.0f, a = t * 12.566f;
            spiral.push_back({0.5f + 0.5f * t * std::cos(a), 0.5f + 0.5f * t * std::sin(a)});
        }
        all.push_back({"spiral", spiral});
        std::vector<Vector2> circle;
        for (int i = 0; i <= 40; ++i) {
            // Starts at the top, (0.5, 1), and runs counter-clockwise. Points 0 and 40 are a full
            // turn apart, which closes the circle.
            const float a = 1.5708f + 6.2832f * static_cast<float>(i) / 40.0f;
            circle.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        all.push_back({"circle", circle});
        all.push_back({"horizontal line", {{0, 0.5f}, {1, 0.5f}}});
        return all;
    }();
    return shapes;
}

// One drawing tried on a level and its verdict. An empty judgement means that the drag was not
// judged; passed then stays false, so a drawing that goes nowhere fails the check instead of
// looking like a rejection.
struct Check {
    explicit Check(std::string checked) : what(std::move(checked)) {}
    std::string what;
    std::optional<PuzzleJudgement> judgement;
    bool passed = false;
    std::string note;
};

// What is known about one level. It ends in one of three states: error set, a picture without a
// puzzle, or a full set of checks. As passed starts out false, an early return counts as a failure
// unless it sets the flag itself.
struct LevelReport {
    std::string name;
    std::string theme;
    std::vector<std::string> patterns;
    std::vector<Vector2> target;
    std::vector<Vector2> hints;
    PuzzleIdentity puzzle;
    LevelArtCheck::Result art;
    // Faults found besides the judged checks: the puzzle's names, its art, a repeated puzzle.
    std::vector<std::string> problems;
    // These two flags remember where an entry in problems came from, so that Tally can sort
    // failures by kind without reading the texts. FindRepeats sets the first, CheckLevel the
    // second.
    bool repeated = false;
    bool misnamed = false;
    std::string error;
    bool picture = false;
    std::vector<Check> checks;
    std::optional<StrokeGoals::Tally> human;
    bool passed = false;
};

// The theme is the name under the file's "base" key. Any failure gives an empty string and drops
// the error text, because CheckLevel reports a level that does not load with the text from
// LoadLevelTemplate.
std::string ThemeOf(const std::string& name) {
    std::string ignored;
    auto file = engine::Resources::Find(std::string(LEVEL_TEMPLATE_FOLDER) + name, {".json"});
    if (!file) return "";
    auto text = engine::JsonLimits::ReadFile(*file, ignored);
    // The limits are checked before the parser sees the text.
    if (!text || !engine::JsonLimits::Accept(*text, name, ignored)) return "";
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("base") || !json["base"].is_string()) return "";
    return json["base"].get<std::string>();
}

// The hint stroke moved (and shrunk if need be) into the screen quarter farthest from the target.
std::vector<Vector2> AwayFromTarget(const std::vector<Vector2>& stroke, const engine::Rect& target) {
    const float w = JudgeSession::WIDTH, h = JudgeSession::HEIGHT;
    const Vector2 centre{target.x + target.width / 2, target.y + target.height / 2};
    engine::Rect best{};
    // Below any real distance, so the first quarter is always taken. On a tie the earlier quarter
    // stays: a target in the middle of the screen sends the stroke to the quarter at the origin.
    float bestDistance = -1;
    for (float qx : {0.0f, w / 2}) {
        for (float qy : {0.0f, h / 2}) {
            // Measured from the middle of the quarter to the middle of the target.
            const float d = std::hypot(qx + w / 4 - centre.x, qy + h / 4 - centre.y);
            if (d > bestDistance) {
                bestDistance = d;
                best = {qx, qy, w / 2, h / 2};
            }
        }
    }
    // The larger of the two ratios decides, so neither side outgrows the quarter. In a quarter 500
    // wide and 900 high, a stroke of 300 by 180 has ratios 0.6 and 0.2 and gets 0.6; one 450 wide
    // would get 0.9 and is held at 0.8.
    const engine::Rect own = engine::Rect::Around(stroke);
    // The stroke's own size when it fits in most of that quarter, smaller when it does not.
    const float share = std::min(0.8f, std::max(own.width / best.width, own.height / best.height));
    return LevelProbe::FitInto(stroke, best, share);
}

// Runs the checks on one probe in a fixed order: hint path, different shape, hint path away from
// the target, then people's strokes if `human` is not null. The drags share the probe's level, so
// an accepted drawing has to be followed by Replay() before the next one.
LevelReport CheckLevel(engine::World& world, const std::string& name, StrokeScores* human) {
    LevelReport report;
    report.name = name;
    report.theme = ThemeOf(name);
    LevelTemplate checked = LoadLevelTemplate(name);
    if (!checked.root) {
        report.error = checked.error;
        return report;
    }
    // The template was loaded only to learn whether it loads and why not; it is dropped before the
    // probe loads the level by name.
    checked.root.reset();
    LevelProbe probe(world);
    if (!probe.Load(name)) {
        report.error = "the scene has no game controller";
        return report;
    }
    GameController& controller = *probe.Controller();
    controller.ExplainRejections = true;
    if (controller.Puzzle() == nullptr) {
        // A picture (the coming-soon entry): nothing may be drawn on it.
        report.picture = true;
        // A picture passes on this one condition, and the puzzle, art and drawing checks below do
        // not apply to it.
        report.passed = !controller.DrawDetector->IsCanDraw();
        if (!report.passed) report.error = "a picture without a puzzle takes drawings";
        return report;
    }
    // A level may come without a recogniser; its pattern list then stays empty and the shape test
    // below has to cope with a null pointer.
    if (controller.DrawDetector->recognizer) {
        for (const auto& pattern : controller.DrawDetector->recognizer->patterns) report.patterns.push_back(pattern->name);
    }
    // Hints and target are filled in before the next early return, so the JSON report still shows
    // them for a level where drawing is disabled.
    report.hints = probe.HintStroke();
    for (const Vector2& corner : controller.Puzzle()->ListPointDrawRect()) report.target.push_back(corner);
    if (!controller.DrawDetector->IsCanDraw()) {
        report.error = "drawing is disabled on this level (is it the last entry of the level order?)";
        return report;
    }
    const engine::Rect box = probe.TargetBox();
    report.puzzle = PuzzleIdentity::Of(*controller.Puzzle());
    report.problems = report.puzzle.Problems();
    // Has to be read before the art problems are added to the same list, or a fault in the art
    // would count as a wrong name.
    report.misnamed = !report.problems.empty();
    report.art = LevelArtCheck::Check(*controller.Puzzle());
    report.problems.insert(report.problems.end(), report.art.problems.begin(), report.art.problems.end());

    Check hint{"hint path accepted"};
    hint.judgement = probe.Drag(report.hints);
    hint.passed = hint.judgement && hint.judgement->accepted;
    report.checks.push_back(hint);
    // Replayed whatever the verdict was; the two checks below replay only when a drawing was
    // accepted against expectation.
    probe.Replay();

    Check different{"different shape rejected"};
    Recognizer* recognizer = controller.DrawDetector->recognizer.Get();
    // Asks the recogniser directly before drawing anything, since a level whose own answer is a
    // circle would rightly accept a circle. At most one shape is then dragged.
    for (const auto& [shapeName, shape] : DifferentShapes()) {
        const auto stroke = LevelProbe::FitInto(shape, box, HUMAN_FIT);
        GestureData drawing;
        drawing.lines.push_back(std::make_shared<GestureLine>());
        drawing.lines[0]->points = stroke;
        auto guess = recognizer ? recognizer->Recognize(drawing) : nullptr;
        // Passed over only if the best match is one of the level's own patterns and reaches the
        // threshold. With a ScoreDetector of 0.7, an own match at 0.82 moves on to the next shape,
        // while one at 0.55, or a rival at any score, leaves this shape usable.
        if (guess && guess->gesture && !guess->rival && guess->score.score() >= controller.ScoreDetector) continue;
        different.note = shapeName;
        different.judgement = probe.Drag(stroke);
        // Needs a judgement that says no; a missing one is not taken for a rejection.
        different.passed = different.judgement && !different.judgement->accepted;
        break;
    }
    // No shape was usable, so nothing was dragged: the check stays failed and the note says why.
    if (different.note.empty()) different.note = "the level's patterns take every test shape";
    report.checks.push_back(different);
    if (different.judgement && different.judgement->accepted) probe.Replay();

    Check away{"right shape away from the target rejected"};
    // Uses the hint path, which the first check draws in its proper place, so that the position is
    // what should make the difference here.
    away.judgement = probe.Drag(AwayFromTarget(report.hints, box));
    away.passed = away.judgement && !away.judgement->accepted;
    report.checks.push_back(away);
    if (away.judgement && away.judgement->accepted) probe.Replay();

    // Stays true without recorded strokes, so their absence does not fail a level.
    bool humanPassed = true;
    if (human != nullptr) {
        LevelStrokeTrial trial(probe, *human);
        report.human = StrokeGoals::Measure(trial);
        humanPassed = report.human->OwnPassed() && report.human->OtherPassed();
    }
    // Naming and art problems fail the level even when each drawing was judged as expected.
    report.passed = humanPassed && report.problems.empty();
    for (const Check& check : report.checks) report.passed = report.passed && check.passed;
    return report;
}

// Takes a share from 0 to 1: 0.934 gives 93.4%.
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100.0 * share);
    return text;
}

// Infinite and not-a-number values become a text of the same five characters that the number
// format fills, so the columns hold.
std::string Fixed(float value) {
    if (!std::isfinite(value)) return "  n/a";
    char text[16];
    std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(value));
    return text;
}

// Prints the verdict and name first; an error or a picture ends the row there, because the
// remaining fields were not all filled in.
void PrintRow(const LevelReport& r) {
    std::cout << (r.passed ? "ok    " : "FAIL  ") << r.name;
    if (!r.error.empty()) {
        std::cout << "  " << r.error << "\n";
        return;
    }
    if (r.picture) {
        std::cout << "  picture, drawing disabled\n";
        return;
    }
    std::string patterns;
    for (const auto& p : r.patterns) patterns += (patterns.empty() ? "" : ",") + p;
    std::cout << "  [" << patterns << "]";
    if (!r.theme.empty()) std::cout << " theme " << r.theme;
    if (!r.puzzle.scene.empty() || !r.puzzle.missing.empty()) std::cout << " puzzle " << r.puzzle.scene << " / " << r.puzzle.missing;
    std::cout << "\n";
    for (const std::string& problem : r.problems) std::cout << "        FAIL " << problem << "\n";
    for (const Check& check : r.checks) {
        std::cout << "        " << (check.passed ? "pass " : "FAIL ") << check.what;
        if (!check.note.empty()) std::cout << " (" << check.note << ")";
        if (check.judgement) {
            const auto& j = *check.judgement;
            std::cout << ": score " << Fixed(j.score) << " pos " << Fixed(j.pos) << " size " << Fixed(j.size) << "/"
                      << Fixed(j.sizeThreshold) << " " << PuzzleJudgement::MeasureName(j.sizeMeasure);
        } else {
            std::cout << ": not judged";
        }
        std::cout << "\n";
    }
    if (r.human) {
        const auto& h = *r.human;
        // Left out when no recorded stroke is of the level's own kind, as there is no share to
        // show. The line for other kinds is printed regardless.
        if (h.ownTotal > 0) {
            std::cout << "        " << (h.OwnPassed() ? "pass " : "FAIL ") << "people's strokes (" << h.ownKinds << ") accepted "
                      << h.ownAccepted << "/" << h.ownTotal << " " << Percent(h.Own()) << "\n";
        }
        std::cout << "        " << (h.OtherPassed() ? "pass " : "FAIL ") << "other kinds accepted " << h.otherAccepted << "/"
                  << h.otherTotal << " " << Percent(h.Other()) << "\n";
    }
}

Json ReportJson(const LevelReport& r) {
    // Both branches are wrapped in Json because the conditional operator needs one common type.
    Json json{{"name", r.name}, {"passed", r.passed}, {"theme", r.theme.empty() ? Json(nullptr) : Json(r.theme)}};
    if (!r.error.empty()) json["error"] = r.error;
    json["picture"] = r.picture;
    // Unknown names are written as null rather than left out, so a reader finds the same keys for
    // every level.
    auto nameOrNull = [](const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); };
    json["scene"] = nameOrNull(r.puzzle.scene);
    json["missing"] = nameOrNull(r.puzzle.missing);
    json["prompt"] = nameOrNull(r.puzzle.prompt);
    json["problems"] = r.problems;
    json["patterns"] = r.patterns;
    Json target = Json::array(), hints = Json::array();
    // Points pass through WindowPoint on their way out, so target and hints share one coordinate
    // form in the report.
    for (const auto& p : r.target) target.push_back(WindowPoint(p));
    for (const auto& p : r.hints) hints.push_back(WindowPoint(p));
    json["target"] = target;
    json["hints"] = hints;
    Json checks = Json::array();
    for (const Check& check : r.checks) {
        Json entry{{"check", check.what}, {"passed", check.passed}};
        if (!check.note.empty()) entry["shape"] = check.note;
        entry["judgement"] = check.judgement ? JudgementJson(*check.judgement) : Json(nullptr);
        checks.push_back(entry);
    }
    json["checks"] = checks;
    // Pictures and levels with an error return before the art check, so their art result would
    // hold nothing but default values.
    if (!r.picture && r.error.empty()) {
        Json art{{"thingNodes", r.art.thingNodes}, {"insideShare", r.art.insideShare}, {"hintDistance", r.art.hintDistance},
                 {"clipped", r.art.clipped}};
        if (r.art.thing) art["thingBounds"] = {r.art.thing->x, r.art.thing->y, r.art.thing->width, r.art.thing->height};
        json["art"] = art;
    }
    if (r.human) {
        const auto& h = *r.human;
        json["humanStrokes"] = {{"kinds", h.ownKinds},
                                {"total", h.ownTotal},
                                {"accepted", h.ownAccepted},
                                {"share", h.Own()},
                                {"otherTotal", h.otherTotal},
                                {"otherAccepted", h.otherAccepted},
                                {"otherShare", h.Other()}};
    }
    return json;
}

// Levels of the order (not special variants, which stand in for their level) that repeat an
// earlier level's puzzle, in the order's sequence, each marked with the level it repeats.
PuzzleRepeats FindRepeats(std::vector<LevelReport>& reports) {
    // Holds pointers into reports, so that vector must not grow or be reordered while they are in
    // use.
    std::vector<LevelReport*> inOrder;
    for (LevelReport& report : reports) {
        // A variant scene maps to another level's id and so fails the first test; a level that is
        // not in the order has a negative index and fails the second.
        if (LevelIdOfScene(report.name) == report.name && LevelIndexFromOrder(report.name) >= 0) inOrder.push_back(&report);
    }
    // Sorted by the game's order, not that of the command line: if the fifth level is named before
    // the second and both have the same puzzle, the fifth is still the one marked as the repeat.
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const LevelReport* a, const LevelReport* b) { return LevelIndexFromOrder(a->name) < LevelIndexFromOrder(b->name); });
    PuzzleRepeats repeats;
    for (LevelReport* report : inOrder) {
        const auto earlier = repeats.Add(report->name, report->puzzle.scene, report->puzzle.missing);
        if (!earlier) continue;
        report->repeated = true;
        report->problems.push_back("the same puzzle (" + report->puzzle.scene + " without its " + report->puzzle.missing + ") as " +
                                   *earlier + " earlier in the order");
        // Overrides the verdict from CheckLevel, which sees one level at a time and cannot know
        // about repeats.
        report->passed = false;
    }
    return repeats;
}

// " (12 repeat an earlier puzzle, 3 lack ...)": what kind of failures there were, for the summary.
std::string Tally(const std::vector<LevelReport>& reports) {
    // Counts causes, not levels. A failed level that repeats a puzzle and also has faulty art adds
    // to both numbers, so their sum can exceed the number of failures.
    int repeated = 0, unnamed = 0, art = 0, other = 0;
    for (const LevelReport& r : reports) {
        if (r.passed) continue;
        if (r.repeated) ++repeated;
        if (r.misnamed) ++unnamed;
        if (!r.art.problems.empty()) ++art;
        // Takes what the other three leave over: load errors, but also failed drawing checks and
        // missed goals for people's strokes.
        if (!r.repeated && !r.misnamed && r.art.problems.empty()) ++other;
    }
    std::string tally;
    auto add = [&tally](int count, const char* what) {
        // Causes that did not occur are left out, and the comma goes in only from the second entry
        // on.
        if (count > 0) tally += (tally.empty() ? "" : ", ") + std::to_string(count) + " " + what;
    };
    add(repeated, "repeat an earlier puzzle");
    add(unnamed, "lack or misname their scene, missing thing or prompt");
    add(art, "have art that disagrees with the target");
    add(other, "fail to load or to judge");
    return tally.empty() ? "" : " (" + tally + ")";
}

}  // namespace

int RunCheckLevelsCommand(int argc, char** argv) {
    CLI::App cli{"Prove every level loads and is solvable"};
    std::vector<std::string> names;
    bool asJson = false;
    std::string strokes, assets;
    cli.add_option("names", names, "Level scenes to check (default: every shipped level)");
    cli.add_flag("--json", asJson, "One JSON document instead of rows");
    cli.add_option("--strokes", strokes, "Folder of recorded strokes (unistroke JSON files) to try on each level");
    cli.add_option("--assets", assets, "Asset root (default: assets/ next to the binary)");
    if (auto ended = ParseToolCommandLine(cli, argc, argv)) return *ended;
    JudgeSession session(assets);
    // Empty means that no folder was given, which differs from a folder that could not be loaded:
    // the latter ends the command as bad input.
    std::optional<std::vector<StrokeLog::Stroke>> human;
    if (!strokes.empty()) {
        std::string error;
        human = StrokeLog::LoadFolder(strokes, error);
        if (!human) {
            std::cerr << "check-levels: " << error << "\n";
            return EXIT_BAD_INPUT;
        }
    }
    std::optional<StrokeScores> scores;
    // One StrokeScores serves all levels, and CheckLevel gets a null pointer when there is none.
    if (human) scores.emplace(*human);
    StrokeShares allHuman;
    if (names.empty()) names = ShippedLevelNames();
    std::vector<LevelReport> reports;
    // Each level is checked before the first row is printed, since finding repeats needs the whole
    // set.
    for (const std::string& name : names) reports.push_back(CheckLevel(session.GetWorld(), name, scores ? &*scores : nullptr));
    const PuzzleRepeats repeats = FindRepeats(reports);

    bool allPassed = true;
    Json all = Json::array();
    for (const LevelReport& report : reports) {
        allPassed = allPassed && report.passed;
        // Adds up the levels' tallies for the overall goal, which is judged once, after the loop.
        if (report.human) allHuman += *report.human;
        if (asJson) {
            all.push_back(ReportJson(report));
        } else {
            PrintRow(report);
        }
    }
    // The overall goal can fail the run even when each level met its own; without recorded strokes
    // it counts as met.
    const bool overallPassed = !human || StrokeGoals::OverallPassed(allHuman);
    allPassed = allPassed && overallPassed;
    if (asJson) {
        Json document{{"window", {JudgeSession::WIDTH, JudgeSession::HEIGHT}},
                      {"passed", allPassed},
                      {"distinctPuzzles", repeats.Distinct()},
                      {"scenes", repeats.Scenes()},
                      {"levels", all}};
        // The key is present only when strokes were given, so a reader can tell a run without them
        // from one in which none was accepted.
        if (human) {
            document["humanStrokes"] = {{"ownAccepted", allHuman.ownAccepted}, {"ownTotal", allHuman.ownTotal},
                                        {"otherAccepted", allHuman.otherAccepted}, {"otherTotal", allHuman.otherTotal},
                                        {"otherShare", allHuman.Other()}, {"passed", overallPassed}};
        }
        std::cout << document.dump(2) << "\n";
    } else {
        if (human) {
            std::cout << (overallPassed ? "pass " : "FAIL ") << "people's strokes over all levels: own kind accepted "
                      << Percent(allHuman.Own()) << " (" << allHuman.ownAccepted << "/" << allHuman.ownTotal
                      << "), other kinds accepted " << Percent(allHuman.Other()) << " (" << allHuman.otherAccepted << "/"
                      << allHuman.otherTotal << "; at most " << Percent(StrokeGoals::OTHER_OVERALL) << ")\n";
        }
        // Tally is called only on failure. It can return an empty text, when the overall stroke
        // goal is the sole thing missed.
        std::cout << names.size() << " level(s) checked: " << (allPassed ? "all pass" : "FAILURES" + Tally(reports)) << "; "
                  << repeats.Distinct() << " distinct puzzle(s) over " << repeats.Scenes() << " scene(s)\n";
    }
    return allPassed ? 0 : EXIT_FAILED;
}

}  // namespace app
