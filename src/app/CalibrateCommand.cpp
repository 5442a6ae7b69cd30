/*
 * Fits each level's recogniser threshold to a folder of recorded strokes. RunCalibrateCommand
 * loads the strokes once into a StrokeScores that the levels share, and Calibrate turns one level
 * at a time into a LevelCalibration: it measures the strokes, caps the threshold below the hint
 * path's score, asks ThresholdCalibrator for a proposal and may ease the size threshold. Failures
 * travel as text in the record, so one bad level does not stop the others. Storing has to run
 * before the report, because Store sets the flag that PrintRow and LevelJson show.
 */
#include "app/CalibrateCommand.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/ToolCommandLine.h"
#include "app/JudgeSession.h"
#include "app/LevelStrokeTrial.h"
#include "app/LevelThresholdFile.h"
#include "app/StrokeScores.h"
#include "app/ThresholdCalibrator.h"
#include "engine/JsonLimits.h"
#include "engine/Resources.h"
#include "puzzle/GameController.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleObject.h"
#include "recognition/StrokeLog.h"
#include "scenes/LevelProbe.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

constexpr int EXIT_FAILED = 1;
// Strokes that cannot score this much are not judged (no proposal goes below the floor).
constexpr float MEASURE_FROM = 0.6f;
// Percent below the hint path's own score that a threshold stays.
constexpr int HINT_MARGIN = 2;
// Below this share of own strokes kept the level's size threshold is lowered (not below the
// floor) until it keeps ThresholdCalibrator::OWN_KEPT: the goal of 90 % then holds for people
// the logs do not have.
constexpr double OWN_SAFE = 0.95;
// In percent, like LevelCalibration::size. The easing loop still tries this value itself, but
// nothing below it.
constexpr int SIZE_FLOOR = 15;

// Result for one level. A non-empty error means that calibration stopped early: later fields may
// be empty or zero, the report shows just the name and the error, and the writing passes skip the
// level. Otherwise current, pos and size are whole percents, and size is the value to store,
// already eased where sizeBefore is set.
struct LevelCalibration {
    std::string name;
    std::string error;
    std::vector<std::string> patterns, rivals, ownKinds;
    int current = 0, pos = 0, size = 0;
    // The size threshold was lowered so that the own kind keeps its share (`size` before it).
    std::optional<int> sizeBefore;
    ThresholdCalibrator::Proposal proposal;
    ThresholdCalibrator::Shares crossValidated;
    // Wrong answers the proposal lets through, by kind (a rival may stop the larger ones).
    std::map<std::string, int> passing;
    bool written = false;
};

// Rounds to the nearest whole percent: 0.876 gives 88, where a plain cast would give 87.
int Percent(float fraction) { return static_cast<int>(std::lround(fraction * 100.0f)); }

// Measures each usable stroke once and afterwards only repeats the comparisons for other size
// thresholds, so trying many sizes needs no new measuring. Returns at the first obstacle with
// error set.
LevelCalibration Calibrate(engine::World& world, const std::string& name, StrokeScores& scores) {
    LevelCalibration level;
    level.name = name;
    // Loaded first for its error text. The template goes out of scope with this if, before the
    // probe loads the level.
    if (LevelTemplate checked = LoadLevelTemplate(name); !checked.root) {
        level.error = checked.error;
        return level;
    }
    LevelProbe probe(world);
    if (!probe.Load(name) || probe.Controller()->Puzzle() == nullptr) {
        level.error = "no puzzle to calibrate";
        return level;
    }
    GameController& controller = *probe.Controller();
    level.current = Percent(controller.ScoreDetector);
    level.pos = Percent(controller.ScorePos);
    level.size = Percent(controller.ScoreSize);
    LevelStrokeTrial trial(probe, scores);
    level.patterns = trial.Patterns();
    level.rivals = trial.Rivals();
    level.ownKinds.assign(trial.OwnKinds().begin(), trial.OwnKinds().end());
    // Three lists with one shared index: measured[n], samples[n] and kinds[n] belong to the same
    // stroke. Strokes are skipped while filling them, so this index is not the one into
    // scores.Strokes().
    std::vector<std::optional<PuzzleJudgement>> measured;
    std::vector<ThresholdCalibrator::Sample> samples;
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < scores.Strokes().size(); ++i) {
        const auto side = trial.SideOf(i);
        if (!trial.Usable(i) || side == LevelStrokeTrial::Side::Neither) continue;
        measured.push_back(trial.Measured(i, MEASURE_FROM));
        // The -1 is overwritten by samplesAt before the first proposal is made.
        samples.push_back({scores.Strokes()[i].subject, side == LevelStrokeTrial::Side::Own, -1});
        kinds.push_back(scores.Strokes()[i].gesture);
    }
    // The score from which each stroke is accepted with a size threshold of `sizePercent`, as
    // the judge compares: the drawing's size against ScoreSize × MultiScoreSize.
    const float multi = controller.Puzzle()->MultiScoreSize;
    auto samplesAt = [&](int sizePercent) {
        // With 40 percent and a MultiScoreSize of 1.5 a drawing's size has to reach 0.6.
        const float sizeThreshold = static_cast<float>(sizePercent) / 100.0f * multi;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const auto& j = measured[i];
            // -1 marks a stroke that fails on something other than its score, so a lower
            // recogniser threshold must not count it as accepted.
            samples[i].acceptedFrom = j && j->recognised && j->PosPassed() && j->size >= sizeThreshold ? j->score : -1.0f;
        }
        // Hands out a copy, but samples itself also stays at this size, which the code after the
        // easing loop has to allow for.
        return samples;
    };
    // The hint path (what the hint shows and the tutorial hand traces) must stay accepted, with room.
    std::optional<int> ceiling;
    const auto hint = trial.HintJudgement();
    // Without a matched pattern there is no score to derive the ceiling from, so the level is
    // given up rather than calibrated without a cap.
    if (!hint || hint->pattern.empty()) {
        level.error = "its hint path cannot be drawn on it";
        return level;
    }
    // A score earned by a rival says nothing about the level's own patterns, so it cannot serve as
    // the cap.
    if (!trial.IsOwnPattern(hint->pattern)) {
        level.error = "its hint path is matched best by its rival " + hint->pattern + ": drop that rival or redraw the hint";
        return level;
    }
    // Rounded down before the margin comes off, so the cap stays below the hint's own score: 0.874
    // gives 87 and then 85.
    ceiling = static_cast<int>(std::floor(hint->score * 100.0f)) - HINT_MARGIN;
    level.proposal = ThresholdCalibrator::Propose(samplesAt(level.size), ceiling);
    // A level whose size test costs the own kind its margin is eased, just enough.
    if (level.proposal.shares.ownTotal > 0 && level.proposal.shares.Own() < OWN_SAFE) {
        // Goes down one percent at a time and stops at the first size that keeps enough, so the
        // threshold drops as little as possible: from 40, if 38 is the first to do, sizeBefore
        // becomes 40 and size 38. If no size down to the floor is enough, the level keeps its size
        // and its first proposal.
        for (int size = level.size - 1; size >= SIZE_FLOOR; --size) {
            const auto eased = ThresholdCalibrator::Propose(samplesAt(size), ceiling);
            // The bar here is OWN_KEPT, not the OWN_SAFE that started the easing.
            if (eased.shares.Own() < ThresholdCalibrator::OWN_KEPT) continue;
            level.sizeBefore = level.size;
            level.size = size;
            level.proposal = eased;
            break;
        }
    }
    // The loop above leaves samples at the last size it tried, which may be one it turned down.
    // They are set to the chosen size again before being counted and cross-validated.
    samples = samplesAt(level.size);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // At gets a list of one sample, so its otherAccepted count tells whether this single
        // stroke passes the proposed percent.
        if (!samples[i].own && ThresholdCalibrator::At({samples[i]}, level.proposal.percent).otherAccepted > 0) level.passing[kinds[i]] += 1;
    }
    level.crossValidated = ThresholdCalibrator::CrossValidated(samples, ceiling);
    return level;
}

// Five characters wide so that the columns line up: 3 of 8 gives 37.5 after a space. A total of
// zero gives a dash of the same width instead of a division by zero.
std::string Share(int accepted, int total) {
    if (total == 0) return "    -";
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f", 100.0 * accepted / total);
    return text;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

void PrintRow(const LevelCalibration& level) {
    if (!level.error.empty()) {
        std::cout << "FAIL  " << level.name << "  " << level.error << "\n";
        return;
    }
    const auto& s = level.proposal.shares;
    const auto& cv = level.crossValidated;
    // This row goes through printf and the other lines through cout, so their order relies on the
    // two being synchronised, which is the C++ default. The strings behind the c_str() calls are
    // temporaries that live until printf has returned.
    std::printf("%-6s%-10s %3d -> %3d  own %s%%  other %s%%  held-out own %s%%  other %s%%  %-11s [%s]%s%s\n",
                level.written ? "wrote" : "", level.name.c_str(), level.current, level.proposal.percent,
                Share(s.ownAccepted, s.ownTotal).c_str(), Share(s.otherAccepted, s.otherTotal).c_str(),
                Share(cv.ownAccepted, cv.ownTotal).c_str(), Share(cv.otherAccepted, cv.otherTotal).c_str(),
                ThresholdCalibrator::BasisName(level.proposal.basis), Join(level.patterns).c_str(),
                level.rivals.empty() ? "" : " rivals ", Join(level.rivals).c_str());
    if (level.sizeBefore) std::cout << "                 size threshold eased " << *level.sizeBefore << " -> " << level.size << "\n";
    if (!level.passing.empty()) {
        std::cout << "                 wrong answers passing:";
        for (const auto& [kind, count] : level.passing) std::cout << " " << kind << " " << count;
        std::cout << "\n";
    }
}

Json SharesJson(const ThresholdCalibrator::Shares& shares) {
    return {{"own", {{"accepted", shares.ownAccepted}, {"total", shares.ownTotal}, {"share", shares.Own()}}},
            {"other", {{"accepted", shares.otherAccepted}, {"total", shares.otherTotal}, {"share", shares.Other()}}}};
}

Json LevelJson(const LevelCalibration& level) {
    Json json{{"name", level.name}};
    if (!level.error.empty()) {
        json["error"] = level.error;
        return json;
    }
    json["patterns"] = level.patterns;
    json["rivals"] = level.rivals;
    json["ownKinds"] = level.ownKinds;
    json["current"] = level.current;
    json["proposed"] = level.proposal.percent;
    json["pos"] = level.pos;
    json["size"] = level.size;
    if (level.sizeBefore) json["sizeBefore"] = *level.sizeBefore;
    json["basis"] = ThresholdCalibrator::BasisName(level.proposal.basis);
    json["shares"] = SharesJson(level.proposal.shares);
    json["crossValidated"] = SharesJson(level.crossValidated);
    json["passing"] = level.passing;
    json["written"] = level.written;
    return json;
}

// Stores the proposal where the level's files do not already say it; a level built on a base
// that now says it is left alone, so bases are written first.
bool Store(LevelCalibration& level, std::string& error) {
    // All three percents are compared, so an eased size alone is enough to cause a write. Files
    // that already agree count as success, with written left false.
    const auto inFile = LevelThresholdFile::Read(level.name);
    const LevelThresholdFile::Percent wanted{level.proposal.percent, level.pos, level.size};
    if (inFile && *inFile == wanted) return true;
    if (!LevelThresholdFile::Write(level.name, wanted, error)) return false;
    level.written = true;
    return true;
}

// Looks for the key in the level's own JSON file. A file that cannot be found, read or parsed
// counts as having no base.
bool HasBase(const std::string& name) {
    auto file = engine::Resources::Find(std::string(LEVEL_TEMPLATE_FOLDER) + name, {".json"});
    if (!file) return false;
    std::string error;
    auto text = engine::JsonLimits::ReadFile(*file, error);
    if (!text) return false;
    // With exceptions turned off a syntax error yields a discarded value, which is_object() then
    // turns down.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    return json.is_object() && json.contains("base");
}

}  // namespace

int RunCalibrateCommand(int argc, char** argv) {
    CLI::App cli{"Propose each level's recogniser threshold from people's strokes", "sketchfill calibrate"};
    std::vector<std::string> names;
    std::string strokes, assets;
    bool write = false, asJson = false;
    cli.add_option("names", names, "Level scenes to calibrate (default: every shipped level)");
    cli.add_option("--strokes", strokes, "Folder of recorded strokes (unistroke JSON files)")->required();
    cli.add_flag("--write", write, "Store the proposed thresholds in the level files");
    cli.add_flag("--json", asJson, "One JSON document instead of rows");
    cli.add_option("--assets", assets, "Asset root (default: assets/ next to the binary)");
    if (auto ended = ParseToolCommandLine(cli, argc, argv)) return *ended;
    JudgeSession session(assets);
    std::string error;
    const auto human = StrokeLog::LoadFolder(strokes, error);
    if (!human) {
        std::cerr << "calibrate: " << error << "\n";
        return EXIT_BAD_INPUT;
    }
    StrokeScores scores(*human);
    if (names.empty()) names = ShippedLevelNames();
    std::vector<LevelCalibration> levels;
    for (const std::string& name : names) {
        // Left out even when named on the command line, so it is missing from the rows and from
        // the level count too.
        if (name == "LevelComingSoon") continue;
        levels.push_back(Calibrate(session.GetWorld(), name, scores));
    }
    bool ok = true;
    if (write) {
        // The first pass stores the levels without a base, the second those with one. Store
        // compares with what the files say at that moment, so a level in the second pass can find
        // its values already there through its base.
        for (const bool bases : {false, true}) {
            for (LevelCalibration& level : levels) {
                if (!level.error.empty() || HasBase(level.name) == !bases) continue;
                // A failed write spoils the exit code, but the remaining levels are still stored.
                if (!Store(level, error)) {
                    std::cerr << "calibrate: " << error << "\n";
                    ok = false;
                }
            }
        }
    }
    ThresholdCalibrator::Shares chosen, held;
    Json all = Json::array();
    for (const LevelCalibration& level : levels) {
        ok = ok && level.error.empty();
        // Totals are kept as counts, so a level with more strokes weighs more: 9 of 10 and 10 of
        // 30 make 19 of 40, printed as 47.5. Levels with an error add their untouched default
        // shares.
        chosen += level.proposal.shares;
        held += level.crossValidated;
        if (asJson) {
            all.push_back(LevelJson(level));
        } else {
            PrintRow(level);
        }
    }
    if (asJson) {
        std::cout << Json{{"levels", all}, {"shares", SharesJson(chosen)}, {"crossValidated", SharesJson(held)}}.dump(2) << "\n";
    } else {
        std::cout << levels.size() << " level(s): own " << Share(chosen.ownAccepted, chosen.ownTotal) << "%, other "
                  << Share(chosen.otherAccepted, chosen.otherTotal) << "%; held-out subjects: own "
                  << Share(held.ownAccepted, held.ownTotal) << "%, other " << Share(held.otherAccepted, held.otherTotal)
                  << "%\n";
    }
    return ok ? 0 : EXIT_FAILED;
}

}  // namespace app
