#include "app/GameRun.h"

#include <iostream>
#include <optional>

#include "app/OptionChecks.h"
#include "app/RunModes.h"
#include "core/PlayerSession.h"
#include "engine/DataDirectory.h"
#include "engine/DataDirectoryLock.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace app {
namespace {

// Checks the data folder (there is one, it is the user's own) and takes it for a run that keeps
// player data; the exit code when the run cannot go on, with the reason on stderr (the log is not
// open yet: nothing of a refused run goes into the folder).
std::optional<int> ClaimDataFolder(const std::filesystem::path& dataDir, bool keepsPlayerData,
                                   std::optional<engine::DataDirectoryLock>& owner) {
    if (dataDir.empty()) {
        std::cerr << "No folder for the player's data: neither HOME nor XDG_DATA_HOME is set. "
                     "Set HOME, or pass --data-dir FOLDER.\n";
        return 2;
    }
    if (std::string why; !engine::PrepareDataDirectory(dataDir, why)) {
        std::cerr << "Data folder: " << why << "\n";
        return 2;
    }
    if (!keepsPlayerData) return std::nullopt;
    owner.emplace(dataDir);
    switch (owner->Result()) {
        case engine::DataDirectoryLock::Outcome::Owned: return std::nullopt;
        case engine::DataDirectoryLock::Outcome::InUse:
            std::cerr << "Sketchfill is already running with the data folder " << dataDir.string() << " ("
                      << owner->Why() << "). One game at a time can use it: close the other one, or pass "
                      << "--data-dir with another folder.\n";
            return EXIT_DATA_IN_USE;
        case engine::DataDirectoryLock::Outcome::Failed: break;
    }
    std::cerr << "Data folder: " << owner->Why() << "\n";
    return 2;
}

}  // namespace

int RunGame(const GameOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
    if (!options.assets.empty()) engine::Paths::SetAssetRoot(options.assets);
    if (std::string why; !OptionChecks::HoldsGameAssets(engine::Paths::AssetRoot(), why)) {
        std::cerr << "--assets: " << why << "\n";
        return 2;
    }
    const std::filesystem::path dataDir = engine::Paths::DataDir();
    std::optional<engine::DataDirectoryLock> owner;
    if (auto refused = ClaimDataFolder(dataDir, ChooseRunMode(options).keepsPlayerData, owner)) return *refused;
    // Made after the folder is claimed and ended before it is let go: everything stored reaches
    // the disk while the folder is still this process's.
    PlayerSession session({dataDir});
    engine::Log::OpenFile(dataDir / "sketchfill.log");
    if (options.verbose) engine::Log::SetTerminalLevel(engine::LogLevel::Debug);
    return RunChosenMode(options);
}

}  // namespace app
