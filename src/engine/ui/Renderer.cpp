#include "engine/ui/Renderer.h"

#include <SDL.h>

#include <chrono>

#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChangedArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RenderPass.h"
#include "engine/ui/SolidFill.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiWalk.h"

namespace engine {

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (_renderer == nullptr) return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    _keepsPixels = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    _layers.Release();
    if (_renderer != nullptr) {
        Texture::ReleaseRenderer(_renderer);
        SolidFill::ReleaseRenderer(_renderer);
    }
}

void Renderer::Record(World& world, int& width, int& height) {
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) == 0 && width > 0 && height > 0) {
        world.Surface().Set(width, height);
    }

    const auto canvases = Canvas::RootCanvases(world);
    for (Canvas* canvas : canvases) canvas->ApplyScreen();
    LayoutRebuilder::RebuildDirty(world);

    _frame.Clear();
    RenderPass pass(_frame, world.Surface().Width(), world.Surface().Height());
    for (Canvas* canvas : canvases) {
        WalkCanvas(*canvas, [&](const UiNodeState& state) {
            // A node faded out by its groups draws nothing (its children may start afresh).
            if (state.alpha <= 0) return;
            for (std::size_t i = 0; i < state.node->Components().size(); ++i) {
                auto* graphic = dynamic_cast<Graphic*>(state.node->Components()[i].get());
                if (graphic == nullptr || !graphic->Enabled() || graphic->IsDestroyPending()) continue;
                pass.SetNode(state.localToWorld, state.alpha);
                pass.SetClip(graphic->IsMaskable() ? state.maskClip : state.canvasClip);
                graphic->Render(pass);
            }
        });
    }
}

void Renderer::Prepare(World& world) {
    if (_renderer == nullptr) return;
    int width = 0;
    int height = 0;
    Record(world, width, height);
    _frame.Upload(_renderer);
    PrepareHidden(world);
}

void Renderer::PrepareHidden(World& world) {
    // What the scene shows later (a level's result pictures, hidden or faded out until the win)
    // is drawn into a frame that is thrown away, at full alpha and unclipped, so that the frame in
    // which it appears finds its pictures rasterised and uploaded.
    DrawList hidden;
    RenderPass pass(hidden, world.Surface().Width(), world.Surface().Height());
    for (Canvas* canvas : Canvas::RootCanvases(world)) {
        WalkCanvas(
            *canvas,
            [&](const UiNodeState& state) {
                if (state.active && state.alpha > 0) return;  // drawn by the frame itself
                for (const auto& component : state.node->Components()) {
                    auto* graphic = dynamic_cast<Graphic*>(component.get());
                    if (graphic == nullptr || !graphic->Enabled() || graphic->IsDestroyPending() ||
                        !graphic->PreparedWhileHidden()) {
                        continue;
                    }
                    pass.SetNode(state.localToWorld, 1);
                    pass.SetClip(std::nullopt);
                    graphic->Render(pass);
                }
            },
            true);
    }
    hidden.Upload(_renderer);
}

void Renderer::DrawFrame(World& world) {
    if (_renderer == nullptr) return;
    const auto started = std::chrono::steady_clock::now();
    int width = 0;
    int height = 0;
    Record(world, width, height);

    World::Presentation& presentation = world.FramePresentation();
    const bool unchanged = _hasShown && !presentation.repaint && width == _shownWidth && height == _shownHeight &&
                           clearColor == _shownClear && _frame == _shown;
    _lastFrameDrawn = !unchanged;
    if (!unchanged) {
        // A repaint follows a window event, after which some backends have lost their textures.
        if (presentation.repaint) _layers.Invalidate();
        const bool sameSize = _hasShown && width == _shownWidth && height == _shownHeight;
        const bool follows = sameSize && clearColor == _shownClear;
        const std::size_t stable = follows ? _frame.CommonPrefix(_shown) : 0;
        const int held = _layers.Hold(_renderer, _frame, stable, clearColor, width, height, _screenFormat);
        // A software renderer's target keeps its pixels from frame to frame, so only the part of
        // it where this frame differs from the one shown is drawn again. A window's accelerated
        // back buffer is not kept once presented: there every frame is drawn whole.
        SDL_Rect changed{0, 0, width, height};
        if (follows && !presentation.repaint && _keepsPixels) {
            changed = ChangedArea(_frame, _shown, stable, held < 0 ? 0 : static_cast<std::size_t>(held), width, height);
        }
        const bool whole = changed.x == 0 && changed.y == 0 && changed.w == width && changed.h == height;
        const SDL_Rect* within = whole ? nullptr : &changed;
        _changedPixels = static_cast<std::int64_t>(changed.w) * changed.h;
        _heldMeshes = held < 0 ? 0 : static_cast<std::size_t>(held);
        if (held >= 0) {
            _drawCalls = _layers.DrawOver(_renderer, _frame, within);
        } else if (_changedPixels == 0) {
            _drawCalls = 0;
        } else {
            LayerCache::ClearTarget(_renderer, clearColor, within);
            _drawCalls = _frame.Draw(_renderer, 0, _frame.Size(), within);
        }
        std::swap(_frame, _shown);
        _hasShown = true;
        _shownWidth = width;
        _shownHeight = height;
        _shownClear = clearColor;
        presentation.repaint = false;
        presentation.drawn = true;
    }
    _drawMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void Renderer::Present() {
    if (_renderer != nullptr) SDL_RenderPresent(_renderer);
}

bool Renderer::SavePng(World& world, const std::string& path) {
    if (_renderer == nullptr) return false;
    world.FramePresentation().repaint = true;
    DrawFrame(world);
    return WriteRendererPng(_renderer, path);
}

}  // namespace engine
