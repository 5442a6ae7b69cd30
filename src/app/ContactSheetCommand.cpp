#include "app/ContactSheetCommand.h"

#include <SDL.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/ToolCommandLine.h"
#include "core/ConfigGame.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PngFile.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "puzzle/GameController.h"
#include "puzzle/LevelTemplates.h"
#include "scenes/LevelProbe.h"
#include "scenes/LevelScene.h"

namespace app {
namespace {

constexpr int EXIT_FAILED = 1;
// Levels are played in the game's default 540 x 960 window (strokes judged as on a phone) and
// drawn at a third of it, the thumbnail's size.
constexpr int WINDOW_WIDTH = 540;
constexpr int WINDOW_HEIGHT = 960;
constexpr int THUMB_WIDTH = 180;
constexpr int THUMB_HEIGHT = 320;
constexpr int GAP = 6;
constexpr double SETTLE_SECONDS = 0.8;
constexpr double SOLVED_SECONDS = 1.2;
// Canvas units hidden by the HUD in the game: the top bar and the bottom buttons.
constexpr float HUD_TOP = 260;
constexpr float HUD_BOTTOM = 300;

engine::Node& Band(engine::Node& parent, const char* name, float y, float height, engine::Color color) {
    engine::Node& band = parent.CreateChild(name);
    auto& t = band.Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {0, y};
    t.sizeDelta = {1080, height};
    auto& image = band.AddComponent<engine::Image>();
    image.SetColor(color);
    image.raycastTarget = false;
    return band;
}

// Shades what the HUD would cover and writes the level's name in the bottom band, over the level.
void AddLabel(engine::Scene& scene, const std::string& name) {
    engine::Node& root = scene.CreateRoot("ContactSheetLabel");
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>().sortingOrder = 1000;
    Band(root, "HudTop", 1920 - HUD_TOP, HUD_TOP, {0, 0, 0, 0.25f});
    engine::Node& bottom = Band(root, "HudBottom", 0, HUD_BOTTOM, {0, 0, 0, 0.55f});
    engine::Node& label = bottom.CreateChild("Name");
    label.Transform().anchorMin = {0, 0};
    label.Transform().anchorMax = {1, 1};
    label.Transform().sizeDelta = {0, 0};
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("<b>" + name + "</b>");
    text.fontSize = 120;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor({1, 1, 1, 1});
}

std::vector<std::string> LevelsInOrder() {
    std::vector<std::string> order = ConfigGame::LevelOrderList;
    if (order.empty()) order = ConfigGame::DefaultLevelOrder();
    std::vector<std::string> shown;
    for (const auto& name : order) {
        if (LevelTemplateExists(name)) shown.push_back(name);
    }
    return shown;
}

// The part of the sheet one process draws: every `stride`-th level from `first`, each into its
// cell of `sheet` (shared with the other processes). Levels are played in the game's default
// window, stepped without drawing, and drawn once, straight at the thumbnail's size.
int DrawCells(const std::vector<std::string>& levels, int first, int stride, bool solved, int cols, SDL_Surface* sheet) {
    engine::ApplicationOptions options;
    options.headless = true;
    options.windowWidth = WINDOW_WIDTH;
    options.windowHeight = WINDOW_HEIGHT;
    engine::Application application(options);
    if (!application.Initialise()) return EXIT_FAILED;
    engine::World& world = application.GetWorld();
    engine::EventSystem events(world);
    SDL_Surface* thumb = SDL_CreateRGBSurfaceWithFormat(0, THUMB_WIDTH, THUMB_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* thumbSdl = thumb != nullptr ? SDL_CreateSoftwareRenderer(thumb) : nullptr;
    if (thumbSdl == nullptr) {
        std::cerr << "contact-sheet: cannot make a thumbnail target: " << SDL_GetError() << "\n";
        SDL_FreeSurface(thumb);
        return EXIT_FAILED;
    }
    int exitCode = 0;
    {
        engine::Renderer renderer(thumbSdl);
        renderer.SetScreenFormat(thumb->format->format);
        SetLevelDebugUi(false);
        RegisterLevelScenes(world);
        for (int i = first; i < static_cast<int>(levels.size()); i += stride) {
            const std::string& name = levels[static_cast<std::size_t>(i)];
            engine::Screen::SetSize(WINDOW_WIDTH, WINDOW_HEIGHT);
            // A level that does not load still gets its cell (the scene shows the coming-soon
            // picture in its place), but the run fails.
            if (LevelTemplate checked = LoadLevelTemplate(name); !checked.root) {
                std::cerr << "contact-sheet: " << checked.error << "\n";
                exitCode = EXIT_FAILED;
            }
            LevelProbe probe(world);
            if (!probe.Load(name)) {
                std::cerr << "contact-sheet: " << name << " cannot be shown\n";
                exitCode = EXIT_FAILED;
                continue;
            }
            world.StepSeconds(SETTLE_SECONDS);
            if (solved && probe.Controller()->Puzzle() != nullptr) {
                auto verdict = probe.Drag(probe.HintStroke());
                if (!verdict || !verdict->accepted) {
                    std::cerr << "contact-sheet: " << name << ": its hint path was not accepted\n";
                    exitCode = EXIT_FAILED;
                }
                world.StepSeconds(SOLVED_SECONDS);
            }
            AddLabel(world.ActiveScene(), name);
            renderer.DrawFrame(world);
            const int col = i % cols, row = i / cols;
            SDL_Rect cell{GAP + col * (THUMB_WIDTH + GAP), GAP + row * (THUMB_HEIGHT + GAP), THUMB_WIDTH, THUMB_HEIGHT};
            if (SDL_BlitSurface(thumb, nullptr, sheet, &cell) != 0) {
                std::cerr << "contact-sheet: cannot draw " << name << ": " << SDL_GetError() << "\n";
                exitCode = EXIT_FAILED;
            }
        }
    }
    SDL_DestroyRenderer(thumbSdl);
    SDL_FreeSurface(thumb);
    return exitCode;
}

// Runs `DrawCells` in `workers` processes (each its own engine, on its own core) over one
// shared sheet; falls back to drawing in this process when it cannot start them.
int DrawSheet(const std::vector<std::string>& levels, int workers, bool solved, int cols, SDL_Surface* sheet) {
    if (workers <= 1) return DrawCells(levels, 0, 1, solved, cols, sheet);
    std::fflush(stdout);
    std::vector<pid_t> children;
    for (int k = 0; k < workers; ++k) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int code = DrawCells(levels, k, workers, solved, cols, sheet);
            std::fflush(nullptr);
            ::_exit(code);
        }
        if (pid < 0) break;
        children.push_back(pid);
    }
    if (children.empty()) return DrawCells(levels, 0, 1, solved, cols, sheet);
    int exitCode = 0;
    for (pid_t child : children) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) exitCode = EXIT_FAILED;
    }
    // A worker that could not be started leaves its levels to this process.
    for (int k = static_cast<int>(children.size()); k < workers; ++k) {
        for (int i = k; i < static_cast<int>(levels.size()); i += workers) {
            if (DrawCells({levels[static_cast<std::size_t>(i)]}, 0, 1, solved, cols, sheet) != 0) exitCode = EXIT_FAILED;
        }
    }
    return exitCode;
}

}  // namespace

int ContactSheetCommand::Run(int argc, char** argv) {
    CLI::App cli{"Thumbnails of every level in the level order, with their names, in one PNG"};
    std::string out, assets;
    bool solved = false;
    int from = 1, to = 0, columns = 20;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    cli.add_option("--out", out, "PNG to write")->required();
    cli.add_flag("--solved", solved, "Each level after its hint path was accepted");
    cli.add_option("--from", from, "First position in the level order (from 1)")->check(CLI::PositiveNumber);
    cli.add_option("--to", to, "Last position in the level order (default: the last)")->check(CLI::NonNegativeNumber);
    cli.add_option("--columns", columns, "Thumbnails per row")->check(CLI::Range(1, 60));
    cli.add_option("--jobs", jobs, "Processes drawing at once (default: one per core)")->check(CLI::Range(1, 256));
    cli.add_option("--assets", assets, "Asset root (default: assets/ next to the binary)");
    if (auto ended = ParseToolCommandLine(cli, argc, argv)) return *ended;
    if (!assets.empty()) engine::Paths::SetAssetRoot(assets);
    engine::Log::SetEchoToStderr(false);

    std::vector<std::string> levels = LevelsInOrder();
    const int last = to == 0 ? static_cast<int>(levels.size()) : std::min(to, static_cast<int>(levels.size()));
    if (from > last) {
        std::cerr << "contact-sheet: no level in positions " << from << " to " << last << "\n";
        return EXIT_BAD_INPUT;
    }
    levels = {levels.begin() + (from - 1), levels.begin() + last};

    const int count = static_cast<int>(levels.size());
    const int cols = std::min(columns, count), rows = (count + cols - 1) / cols;
    const int sheetWidth = GAP + cols * (THUMB_WIDTH + GAP), sheetHeight = GAP + rows * (THUMB_HEIGHT + GAP);
    // The pixels live in memory shared with the worker processes, which draw into their cells.
    const std::size_t bytes = static_cast<std::size_t>(sheetWidth) * static_cast<std::size_t>(sheetHeight) * 4;
    void* pixels = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    SDL_Surface* sheet = pixels == MAP_FAILED ? nullptr
                                               : SDL_CreateRGBSurfaceWithFormatFrom(pixels, sheetWidth, sheetHeight, 32,
                                                                                   sheetWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) {
        if (pixels != MAP_FAILED) ::munmap(pixels, bytes);
        std::cerr << "contact-sheet: cannot allocate the sheet: " << SDL_GetError() << "\n";
        return EXIT_FAILED;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 36, 48, 255));
    const int exitCode = DrawSheet(levels, std::min(jobs, count), solved, cols, sheet);
    // The levels' own log lines stayed quiet; why the sheet could not be written is told.
    engine::Log::SetEchoToStderr(true);
    const bool written = engine::PngFile::Write(sheet, out);
    SDL_FreeSurface(sheet);
    ::munmap(pixels, bytes);
    if (!written) {
        std::cerr << "contact-sheet: " << out << " was not written\n";
        return EXIT_FAILED;
    }
    std::cout << "Wrote " << out << ": " << count << " level(s), " << rows << " row(s) of " << cols << "\n";
    return exitCode;
}

}  // namespace app
