/*
 * Judges a stroke by replaying it on a loaded level, and prints the verdict as JSON on stdout
 * while errors go to stderr. The session is built first because it sets the asset root and
 * registers the scenes that the later loads need. Input is then checked in stages, stroke,
 * template and level, so that each failure gets its own message. A rejected stroke still prints
 * its full verdict; only the exit code differs from an accepted one.
 */
#include "app/JudgeCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/ToolCommandLine.h"
#include "app/JudgeSession.h"
#include "app/JudgeJson.h"
#include "engine/ui/EventSystem.h"
#include "recognition/DrawDetector.h"
#include "puzzle/GameController.h"
#include "puzzle/LevelTemplates.h"
#include "scenes/LevelProbe.h"

namespace app {
namespace {

constexpr int EXIT_REJECTED = 1;

// A stroke that never leaves the drag threshold around its press is a tap: the drawing surface
// never begins a drawing. Only a level whose surface does not draw takes no drawing at all.
std::string WhyNoVerdict(const GameController& controller, const engine::EventSystem& events,
                         const std::vector<engine::Vector2>& stroke, const std::string& level) {
    if (!controller.DrawDetector || !controller.DrawDetector->IsCanDraw()) return "level " + level + " takes no drawing";
    const float threshold = events.pixelDragThreshold;
    // Measures the farthest distance from the press, not the length drawn: (100, 100), (103, 104),
    // (100, 100) reaches 5, though the path is 10 long. With a threshold of 7.5 that is a tap, and
    // the message rounds the limit up to 8.
    float reach = 0;
    for (const engine::Vector2& point : stroke) reach = std::max(reach, engine::Vector2::Distance(stroke.front(), point));
    if (reach < threshold) {
        return "the stroke stays within " + std::to_string(static_cast<int>(std::ceil(threshold))) +
               " px of its start: a tap, not a drawing";
    }
    return "level " + level + " gave no verdict on the stroke";
}

}  // namespace

int RunJudgeCommand(int argc, char** argv) {
    CLI::App cli{"Judge one stroke on one level"};
    std::string level, strokeFile, assets;
    cli.add_option("--level", level, "The level scene, e.g. Level12")->required();
    cli.add_option("--stroke", strokeFile, "JSON array of [x, y] window pixels (540 x 960, y down)")->required();
    cli.add_option("--assets", assets, "Asset root (default: assets/ next to the binary)");
    if (auto ended = ParseToolCommandLine(cli, argc, argv)) return *ended;
    JudgeSession session(assets);
    std::string error;
    auto stroke = ReadWindowStroke(strokeFile, error);
    if (!stroke) {
        std::cerr << "judge: " << error << "\n";
        return EXIT_BAD_INPUT;
    }
    // Loaded ahead of the probe for its error text, as the probe reports only success or failure.
    LevelTemplate checked = LoadLevelTemplate(level);
    if (!checked.root) {
        std::cerr << "judge: " << checked.error << "\n";
        return EXIT_BAD_INPUT;
    }
    LevelProbe probe(session.GetWorld());
    if (!probe.Load(level)) {
        std::cerr << "judge: level " << level << " cannot be played\n";
        return EXIT_BAD_INPUT;
    }
    // Set before the drag, because the drag is what returns the verdict.
    probe.Controller()->ExplainRejections = true;
    auto verdict = probe.Drag(*stroke);
    // No verdict is not a rejection: it exits as bad input, with the likeliest reason worked out
    // from the stroke and the level.
    if (!verdict) {
        std::cerr << "judge: " << WhyNoVerdict(*probe.Controller(), session.Events(), *stroke, level) << "\n";
        return EXIT_BAD_INPUT;
    }
    nlohmann::ordered_json out = JudgementJson(*verdict);
    // The right-hand side takes the old `out` in under "checks" before the assignment replaces it.
    // The ordered type prints the keys in the order written here.
    out = nlohmann::ordered_json{{"level", level}, {"accepted", verdict->accepted}, {"checks", out}};
    std::cout << out.dump(2) << "\n";
    return verdict->accepted ? 0 : EXIT_REJECTED;
}

}  // namespace app
