/*
 * Plays a clip skeleton in a small world of its own, without a window: a software renderer draws
 * into a memory surface, and the pixels of every frame are collected before the GIF is written in
 * one go. Time moves only by the fixed ticks of the frame loop, so the result does not depend on
 * how fast the machine draws. The command repeats this for each entry of APPS and stops with exit
 * code 1 at the first clip that fails.
 */
#include "app/PromoClipsCommand.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cmath>
#include <iostream>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PngFile.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/ScreenSize.h"
#include "engine/video/GifWriter.h"

namespace app {
namespace {

constexpr const char* APPS[] = {"paperplanes", "bubblegarden", "tinytower"};

// Packs each pixel as 0xRRGGBB and drops its alpha: bytes 255, 128, 0 become 0xFF8000. The surface
// must have four bytes per pixel in R, G, B, A order, as the one made in Render has.
std::vector<std::uint32_t> ReadRgb(const SDL_Surface* surface) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(surface->w * surface->h));
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by the pitch, which is in bytes and may be larger than w * 4 when SDL
        // pads them.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            pixels.push_back(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
    }
    return pixels;
}

}  // namespace

bool PromoClipsCommand::Render(const std::string& skeleton, const std::filesystem::path& gif, const std::filesystem::path& still) {
    std::vector<std::vector<std::uint32_t>> frames;
    bool stillWritten = true;
    {
        engine::World world;
        world.Surface().Set(WIDTH, HEIGHT);
        engine::Node& canvas = world.ActiveScene().CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>().ApplyScreen();
        engine::Node& clip = canvas.CreateChild("Clip");
        clip.Transform().anchorMin = clip.Transform().anchorMax = {0.5f, 0.5f};
        clip.Transform().sizeDelta = {WIDTH, HEIGHT};
        auto& graphic = clip.AddComponent<engine::SkeletonGraphic>();
        if (!graphic.SetSkeletonDataPath(skeleton)) return false;
        const engine::TrackEntry* track = graphic.AnimationState()->GetCurrent(0);
        const double length = track != nullptr ? track->Animation().duration : 0.0;
        // A clip of 2.04 s gives 20.4, rounded to 20 frames. A skeleton with no current track has
        // length 0 and still yields one frame.
        const int count = std::max(1, static_cast<int>(std::lround(length * FRAMES_PER_SECOND)));

        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdl == nullptr) {
            engine::Log::Error(std::string("make-promo-clips: no software renderer: ") + SDL_GetError());
            if (surface != nullptr) SDL_FreeSurface(surface);
            return false;
        }
        {
            // The inner block ends the engine's renderer before the SDL renderer it was given is
            // destroyed.
            engine::Renderer renderer(sdl);
            renderer.SetScreenFormat(surface->format->format);
            // A tick of no time readies the world for the first draw, so frame i shows the clip at
            // i / 10 s.
            world.Tick(0);
            for (int i = 0; i < count; ++i) {
                renderer.DrawFrame(world);
                frames.push_back(ReadRgb(surface));
                // With 20 frames this is i = 10, with a single frame i = 0, so a still is written
                // for every clip length.
                if (!still.empty() && i == count / 2) stillWritten = engine::PngFile::Write(surface, still);
                world.Tick(1.0 / FRAMES_PER_SECOND);
            }
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // Tested only here, after the SDL objects are released; a failed still also means that no GIF
    // is written.
    if (!stillWritten) return false;

    std::filesystem::create_directories(gif.parent_path());
    // GIF delays count hundredths of a second: 100 / 10 gives 10. The division is whole, so a
    // frame rate that does not divide 100 would change the playing speed.
    const int colours = engine::GifWriter::WriteRgb(gif, WIDTH, HEIGHT, frames, 100 / FRAMES_PER_SECOND);
    if (colours == 0) {
        engine::Log::Error("make-promo-clips: cannot write " + gif.string());
        return false;
    }
    std::cout << gif.string() << ": " << frames.size() << " frames, " << colours << " colours\n";
    return true;
}

int PromoClipsCommand::Run(int argc, char** argv) {
    CLI::App cli{"Render the cross-promotion clips as animated GIFs"};
    std::filesystem::path out = "assets/crossads/video";
    std::string assets;
    std::filesystem::path stills;
    cli.add_option("--out", out, "Folder for the GIF files")->capture_default_str();
    cli.add_option("--stills", stills, "Also write the middle frame of each clip as DIR/<app>.png, to look at");
    cli.add_option("--assets", assets, "Asset root (default: assets/ next to the binary)");
    CLI11_PARSE(cli, argc, argv);
    if (!assets.empty()) engine::Paths::SetAssetRoot(assets);
    for (const char* app : APPS) {
        if (!stills.empty()) std::filesystem::create_directories(stills);
        const std::filesystem::path still = stills.empty() ? std::filesystem::path() : stills / (std::string(app) + ".png");
        if (!Render(std::string("crossads/apps/") + app, out / (std::string(app) + ".gif"), still)) return 1;
    }
    return 0;
}

}  // namespace app
