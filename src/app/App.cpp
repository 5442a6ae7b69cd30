#include "app/App.h"

#include <CLI/CLI.hpp>

#include "app/SynthSoundsCommand.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace app {

int RunMain(int argc, char** argv) {
    CLI::App cli{"Sketchfill: draw the missing piece"};
    std::string dataDir;
    std::string assets;
    bool headless = false;
    int frames = 0;
    double seconds = 0;
    cli.add_option("--data-dir", dataDir, "Where saves and logs go");
    cli.add_option("--assets", assets, "Asset root");
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", frames, "Stop after N frames");
    cli.add_option("--seconds", seconds, "Stop after S seconds");
    SynthSoundsCommand synthSounds(cli);
    CLI11_PARSE(cli, argc, argv);
    if (synthSounds.Requested()) return synthSounds.Run();
    if (!dataDir.empty()) engine::Paths::SetDataDir(dataDir);
    if (!assets.empty()) engine::Paths::SetAssetRoot(assets);
    engine::Log::OpenFile(engine::Paths::DataDir() / "sketchfill.log");
    engine::Log::Info("Sketchfill starting");
    return 0;
}

}  // namespace app
