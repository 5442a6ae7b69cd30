#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "app/AutoplayOptions.h"

namespace app {

// Everything the game's command line can set.
struct GameOptions {
    std::string dataDir;
    std::string assets;
    bool headless = false;
    // The window's drawable size (and the headless surface's), in pixels.
    int windowWidth = 540;
    int windowHeight = 960;
    long long frames = 0;
    double seconds = 0;
    std::string screenshot;
    std::string remoteConfig;
    bool servicesUnavailable = false;
    std::string pushMessage;
    std::string now;
    bool uiGallery = false;
    bool debugConsole = false;
    // Debug lines on the terminal too (the log file always has them).
    bool verbose = false;
    std::string ads;
    bool offline = false;
    std::string adPreview;
    AutoplayOptions autoplay;
    std::string story;
    std::string level;
    bool solved = false;
    // With `level`: a stroke (JSON [x, y] window pixels, y down) dragged onto it first.
    std::string stroke;
    bool debugUi = false;
    std::string popup;
    bool instantPlay = false;
    std::string testLevel;
};

void AddGameOptions(CLI::App& cli, GameOptions& options);

// True when nobody can watch the run: it was asked to be headless, or there is no display to open
// a window on.
bool Unwatched(const GameOptions& options);

}  // namespace app
