#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/Application.h"

namespace app {

class RunSetup;

// One way the game binary can run (the game, one level, the gallery...). The modes are tried in
// table order; the first whose `applies` answers true runs, so a mode earlier in the table wins
// over a later one when a command line names both. The last entry, the game, always applies.
struct RunMode {
    std::string_view name;
    bool (*applies)(const GameOptions& options) = nullptr;
    // Readies the options and the process before the engine starts (a mode may fill in what its
    // options imply, start the clocks); the exit code when an option cannot be used, with the
    // reason logged or on stderr. Null when there is nothing to do.
    std::optional<int> (*prepare)(GameOptions& options) = nullptr;
    engine::ApplicationOptions (*application)(const GameOptions& options) = nullptr;
    // The UI runtime is made before `run` starts; a mode that adds input hooks of its own which
    // must run before the UI's asks the set-up for the UI itself.
    bool startsUi = true;
    // The mode plays with the player's data (progress, settings, analytics outlets) and so takes
    // the data folder for itself; the others show one level, scene or picture and only write the log.
    bool keepsPlayerData = false;
    int (*run)(const GameOptions& options, RunSetup& setup) = nullptr;
};

// Every mode, in the order they are tried.
std::span<const RunMode> RunModes();

// The mode `options` ask for.
const RunMode& ChooseRunMode(const GameOptions& options);

// Runs the mode `options` ask for in a set-up made for it; returns the exit code.
int RunChosenMode(const GameOptions& options);

}  // namespace app
