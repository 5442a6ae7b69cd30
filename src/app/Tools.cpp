/*
 * Picks a designer tool by the first word of the command line and runs it. RunTool searches a
 * constant table of name, summary and function, hands the matching function the rest of the
 * arguments and returns its exit code unchanged. The same table supplies the command list printed
 * for an unknown name, so a new tool needs one row and its header here to be both runnable and
 * listed.
 */
#include "app/Tools.h"

#include <iostream>
#include <string_view>

#include "app/CalibrateCommand.h"
#include "app/CheckLevelsCommand.h"
#include "app/ContactSheetCommand.h"
#include "app/EvalPatternsCommand.h"
#include "app/PromoClipsCommand.h"
#include "app/JudgeCommand.h"
#include "app/RecognizeCommand.h"
#include "app/SynthSoundsCommand.h"

namespace app {
namespace {

struct ToolEntry {
    std::string_view name;
    std::string_view summary;
    int (*run)(int argc, char** argv);
};

// One line per tool. Each receives its own name as argv[0].
constexpr ToolEntry TOOLS[] = {
    {"synth-sounds", "write the game's synthesised sounds (--out DIR)", &SynthSoundsCommand::Run},
    {"recognize", "recognise a drawing against patterns (--stroke S.json --pattern P.json ...)", &RunRecognizeCommand},
    {"eval-patterns", "judge patterns against recorded strokes (--strokes DIR --map gesture=Pattern,...)",
     &RunEvalPatternsCommand},
    {"make-promo-clips", "render the cross-promotion clips as GIFs (--out DIR)", &PromoClipsCommand::Run},
    {"check-levels", "prove every level loads and is solvable ([NAME...] [--json] [--strokes DIR])", &RunCheckLevelsCommand},
    {"contact-sheet", "thumbnails of every level in order, with names (--out PNG [--solved] [--from N] [--to M])", &ContactSheetCommand::Run},
    {"calibrate", "propose each level's recogniser threshold from people's strokes ([NAME...] --strokes DIR [--write])",
     &RunCalibrateCommand},
    {"judge", "judge one stroke on one level (--level NAME --stroke FILE)", &RunJudgeCommand},
};

}  // namespace

// Needs argc of at least 2, since argv[1] is read without a check.
int RunTool(int argc, char** argv) {
    std::string_view name = argv[1];
    for (const ToolEntry& tool : TOOLS) {
        // Shifts the line by one word: four words with `judge` second reach the tool as argc 3
        // with `judge` in front.
        if (tool.name == name) return tool.run(argc - 1, argv + 1);
    }
    std::cerr << "Unknown command \"" << name << "\". Commands:\n";
    for (const ToolEntry& tool : TOOLS) {
        std::cerr << "  " << tool.name << "  " << tool.summary << '\n';
    }
    std::cerr << "Run the game without a command; see --help.\n";
    return 2;
}

}  // namespace app
