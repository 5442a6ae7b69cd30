#include "app/App.h"

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/Tools.h"

namespace app {

int RunMain(int argc, char** argv) {
    // Tools are subcommands of the game binary because they load the same assets and code.
    if (argc >= 2 && argv[1][0] != '-') {
        return RunTool(argc, argv);
    }
    GameOptions options;
    CLI::App cli{"Sketchfill: draw the missing piece of each picture"};
    AddGameOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is a success; every refused command line exits with 2, as the tools do.
        const int code = cli.exit(error);
        return code == 0 ? 0 : 2;
    }
    return RunGame(options);
}

}  // namespace app
