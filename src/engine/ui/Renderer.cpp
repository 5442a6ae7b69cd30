#include "engine/ui/Renderer.h"

#include <SDL.h>

#include <chrono>

#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RenderPass.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiWalk.h"

namespace engine {

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (_renderer != nullptr) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    _layers.Release();
    if (_renderer != nullptr) Texture::ReleaseRenderer(_renderer);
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
        const std::size_t stable = sameSize && clearColor == _shownClear ? _frame.CommonPrefix(_shown) : 0;
        _drawCalls = _layers.Draw(_renderer, _frame, stable, clearColor, width, height, _screenFormat);
        _heldMeshes = _drawCalls < 0 ? 0 : _layers.HeldMeshes();
        if (_drawCalls < 0) {
            LayerCache::ClearTarget(_renderer, clearColor);
            _drawCalls = _frame.Draw(_renderer);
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
