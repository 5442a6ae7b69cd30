/*
 * Measures how well single patterns tell people's strokes apart. The map text is parsed and its
 * patterns loaded first, then the stroke folder is read and converted once, and finally each
 * pattern judges every stroke alone, with results counted per gesture kind. Acceptance of its own
 * kind and of other kinds is reported as text rows or one JSON document. Bad input ends the run
 * before any judging starts.
 */
#include "app/EvalPatternsCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ToolCommandLine.h"
#include "app/PatternArgument.h"
#include "engine/Log.h"
#include "recognition/Recognizer.h"
#include "recognition/StrokeLog.h"

namespace app {
namespace {


// One --map entry. The pattern stays null after ParseMap and is filled by the loading loop in
// RunEvalPatternsCommand, which stops at the first failure, so the judging code can dereference
// it.
struct Mapping {
    std::string gesture;
    std::string patternArgument;
    std::shared_ptr<GesturePattern> pattern;
};

struct Tally {
    int accepted = 0;
    int total = 0;
    // A kind without strokes has a share of 0 instead of dividing by zero.
    double Share() const { return total == 0 ? 0.0 : static_cast<double>(accepted) / total; }
};

// Appends one mapping per comma-separated item: "circle=a,star=b" gives circle with a, then star
// with b. Entries before a bad one stay in the list when it returns false.
bool ParseMap(const std::string& text, std::vector<Mapping>& mappings) {
    std::size_t start = 0;
    // The <= lets an empty text or a trailing comma produce one empty item, which is rejected
    // below. After the last item, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        // Splits at the first equals sign, so "a=b=c" means gesture "a" and pattern "b=c".
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == item.size()) {
            std::cerr << "eval-patterns: --map entry \"" << item << "\" is not gesture=Pattern\n";
            return false;
        }
        mappings.push_back({item.substr(0, equals), item.substr(equals + 1), nullptr});
        start = end + 1;
    }
    return !mappings.empty();
}

std::string Percent(const Tally& tally) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", 100.0 * tally.Share());
    return text;
}

}  // namespace

int RunEvalPatternsCommand(int argc, char** argv) {
    CLI::App cli{"Judge shipped patterns against strokes drawn by people", "sketchfill eval-patterns"};
    std::string strokeFolder, mapText;
    float threshold = 0.7f;
    bool json = false;
    cli.add_option("--strokes", strokeFolder, "Folder of stroke logs (one JSON file per subject)")->required();
    cli.add_option("--map", mapText, "gesture=Pattern[,gesture=Pattern...]; a pattern is a file or a shipped name")
        ->required();
    cli.add_option("--threshold", threshold, "Lowest score a level accepts");
    cli.add_flag("--json", json, "Print the table as JSON");
    if (auto ended = ParseToolCommandLine(cli, argc, argv)) return *ended;
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);

    std::vector<Mapping> mappings;
    if (!ParseMap(mapText, mappings)) return EXIT_BAD_INPUT;
    for (Mapping& mapping : mappings) {
        mapping.pattern = LoadPatternArgument(mapping.patternArgument);
        if (!mapping.pattern) {
            std::cerr << "eval-patterns: cannot load pattern " << mapping.patternArgument << "\n";
            return EXIT_BAD_INPUT;
        }
    }
    std::string error;
    const auto strokes = StrokeLog::LoadFolder(strokeFolder, error);
    if (!strokes) {
        std::cerr << "eval-patterns: " << error << "\n";
        return EXIT_BAD_INPUT;
    }
    if (strokes->empty()) {
        std::cerr << "eval-patterns: no strokes in " << strokeFolder << "\n";
        return EXIT_BAD_INPUT;
    }

    // Kept parallel to the strokes: index i must name the same stroke in both, since the kind is
    // read from one and the shape from the other.
    std::vector<GestureData> drawings;
    drawings.reserve(strokes->size());
    for (const auto& stroke : *strokes) drawings.push_back(StrokeLog::ToDrawing(stroke));

    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const Mapping& mapping : mappings) {
        // A recognizer holding just this pattern, so no other mapped pattern can compete for the
        // stroke.
        Recognizer level;
        level.patterns = {mapping.pattern};
        std::map<std::string, Tally> byKind;
        for (std::size_t i = 0; i < strokes->size(); ++i) {
            const auto result = level.Recognize(drawings[i], true);
            Tally& tally = byKind[(*strokes)[i].gesture];
            ++tally.total;
            // Needs both a recognised gesture and a score at or above the threshold; a score equal
            // to it counts.
            if (result->gesture && result->score.score() >= threshold) ++tally.accepted;
        }
        // Indexing adds an empty tally when no stroke has this gesture, which then reports 0.0%
        // (0/0). The loop below skips that entry.
        const Tally own = byKind[mapping.gesture];
        nlohmann::ordered_json others = nlohmann::ordered_json::object();
        std::string alsoAccepts;
        for (const auto& [kind, tally] : byKind) {
            if (kind == mapping.gesture) continue;
            others[kind] = tally.Share();
            // One accepted stroke is enough to be listed: 1 of 200 shows as 0.5%. The JSON object
            // also keeps kinds with a share of 0.
            if (tally.accepted > 0) alsoAccepts += (alsoAccepts.empty() ? "" : ", ") + kind + " " + Percent(tally);
        }
        if (json) {
            // Shares are fractions here, 0.9 where the text row prints 90.0%.
            table.push_back({{"gesture", mapping.gesture},
                             {"pattern", mapping.pattern->name},
                             {"accepted", own.Share()},
                             {"acceptedCount", own.accepted},
                             {"count", own.total},
                             {"others", others}});
        } else {
            std::cout << mapping.gesture << " = " << mapping.pattern->name << ": accepts " << Percent(own) << " ("
                      << own.accepted << "/" << own.total << ") of its own kind; also accepts: "
                      << (alsoAccepts.empty() ? "nothing else" : alsoAccepts) << "\n";
        }
    }
    // Text rows were printed as each pattern finished; JSON waits until here so that the output is
    // a single document.
    if (json) {
        nlohmann::ordered_json output;
        output["threshold"] = threshold;
        output["strokes"] = strokes->size();
        output["patterns"] = std::move(table);
        std::cout << output.dump(2) << "\n";
    }
    // Low acceptance does not change the exit code; the command reports figures and leaves the
    // verdict to its reader.
    return 0;
}

}  // namespace app
