/*
 * Binds the autoplay command-line flags to the fields of an AutoplayOptions.
 */
#include "app/AutoplayOptions.h"

#include <CLI/CLI.hpp>

namespace app {

// CLI11 writes into `options` while parsing, so it must outlive the parse; flags not given leave
// its defaults in place.
void AddAutoplayOptions(CLI::App& cli, AutoplayOptions& options) {
    cli.add_flag("--autoplay", options.enabled, "Play by itself: drag each level's hint path, press Next");
    cli.add_option("--levels", options.levels, "With --autoplay: stop after N levels (default: up to coming soon)")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--fast", options.fast, "With --autoplay: run the game clock as fast as the machine allows");
    cli.add_option("--report", options.report, "With --autoplay: write a JSON report of every level");
}

}  // namespace app
