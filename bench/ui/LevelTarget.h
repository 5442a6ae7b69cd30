#pragma once

// The offscreen target the level benchmarks draw on: a software renderer on a surface in the
// pixel format the game's headless surface has, with the screen set to its size.
#include <SDL.h>

#include <memory>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "scenes/LevelScene.h"

struct LevelTarget {
    LevelTarget(int width, int height) {
        engine::Log::SetEchoToStderr(false);
        RegisterLevelScenes(world);
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<engine::Renderer>(sdl);
        engine::Screen::SetSize(width, height);
    }
    ~LevelTarget() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    }
    LevelTarget(const LevelTarget&) = delete;
    LevelTarget& operator=(const LevelTarget&) = delete;

    engine::World world;
    engine::EventSystem events{world};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
};

