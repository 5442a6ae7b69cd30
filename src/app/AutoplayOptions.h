#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

// `--autoplay [--levels N] [--fast] [--report FILE]`: the game plays itself through the real
// pointer path.
struct AutoplayOptions {
    bool enabled = false;
    // Levels to play; 0 plays on until the coming-soon entry of the order.
    int levels = 0;
    // Step the virtual clock as fast as the machine allows, drawing only the frames it must.
    bool fast = false;
    std::string report;
};

void AddAutoplayOptions(CLI::App& cli, AutoplayOptions& options);

}  // namespace app
