/*
 * Reads the drawing and all patterns first, so a bad input ends the command before any result is
 * printed. One Recognizer then holds every pattern and picks the result for the drawing; with
 * --all, each pattern is also tried alone. Results go to stdout as a single line of JSON, while
 * the command's own input errors go to stderr.
 */
#include "app/RecognizeCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ToolCommandLine.h"
#include "app/PatternArgument.h"
#include "app/StrokeFile.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "recognition/Recognizer.h"

namespace app {
namespace {


// The ordered JSON type keeps the keys in the order they are set here. When no gesture was
// recognised, "pattern" is null but the distances and the score are still given.
nlohmann::ordered_json Describe(const RecognitionResult& result) {
    nlohmann::ordered_json json;
    json["pattern"] = result.gesture ? nlohmann::ordered_json(result.gesture->name) : nlohmann::ordered_json(nullptr);
    json["positionDistance"] = result.score.positionDistance;
    json["curvatureDistance"] = result.score.curvatureDistance;
    json["angleDistance"] = result.score.angleDistance;
    json["score"] = result.score.score();
    json["recognitionTime"] = result.recognitionTime;
    return json;
}

// Reading the file and parsing it fail separately, and both leave `drawing` untouched; `refused`
// carries the reason into the message.
bool ReadDrawing(const std::string& file, bool yDown, GestureData& drawing) {
    std::string refused;
    const auto text = engine::JsonLimits::ReadFile(file, refused);
    if (!text) {
        std::cerr << "recognize: cannot read stroke file " << refused << "\n";
        return false;
    }
    auto read = StrokeFile::Drawing(*text, file, yDown, refused);
    if (!read) {
        std::cerr << "recognize: " << refused << "\n";
        return false;
    }
    drawing = std::move(*read);
    return true;
}

}  // namespace

int RunRecognizeCommand(int argc, char** argv) {
    CLI::App cli{"Recognise one drawing against patterns and print the result as JSON", "sketchfill recognize"};
    std::string strokeFile;
    std::vector<std::string> patternArguments;
    bool noScale = false, yDown = false, all = false;
    cli.add_option("--stroke", strokeFile, "Drawing: {\"lines\": [{\"points\": [[x, y], ...], \"closedLine\": false}]}")
        ->required();
    cli.add_option("--pattern", patternArguments, "Pattern file or shipped pattern name (repeatable)")->required();
    cli.add_flag("--no-scale", noScale, "Compare coordinates as given instead of scaling to the unit square");
    cli.add_flag("--y-down", yDown, "The stroke's y grows downwards (screen pixels)");
    cli.add_flag("--all", all, "Also print every pattern's own result");
    // A value here means the command line has already ended the run, and it is the exit code.
    if (auto ended = ParseToolCommandLine(cli, argc, argv)) return *ended;
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);

    GestureData drawing;
    if (!ReadDrawing(strokeFile, yDown, drawing)) return EXIT_BAD_INPUT;
    Recognizer recognizer;
    for (const std::string& argument : patternArguments) {
        auto pattern = LoadPatternArgument(argument);
        if (!pattern) {
            std::cerr << "recognize: cannot load pattern " << argument << " (see the log line above)\n";
            return EXIT_BAD_INPUT;
        }
        recognizer.patterns.push_back(std::move(pattern));
    }

    // The flag is negative and the parameter positive: without --no-scale, noScale is false and
    // Recognize gets true.
    nlohmann::ordered_json output = Describe(*recognizer.Recognize(drawing, !noScale));
    if (all) {
        nlohmann::ordered_json each = nlohmann::ordered_json::array();
        for (const auto& pattern : recognizer.patterns) {
            // A recognizer with a single pattern gives that pattern's own figures, which the
            // shared one would give only for its chosen result.
            Recognizer alone;
            alone.patterns = {pattern};
            nlohmann::ordered_json entry = Describe(*alone.Recognize(drawing, !noScale));
            // Set again because Describe leaves null for a pattern that was not recognised, and
            // the entry must still say which pattern it is about.
            entry["pattern"] = pattern->name;
            each.push_back(std::move(entry));
        }
        output["all"] = std::move(each);
    }
    std::cout << output.dump() << "\n";
    return 0;
}

}  // namespace app
