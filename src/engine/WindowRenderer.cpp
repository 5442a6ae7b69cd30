/*
 * Creates the SDL renderer for a window. Create first tries an accelerated one, then asks the
 * OpenGL context behind it for its renderer name; if that names a software rasteriser, SDL's
 * software renderer takes its place. A name that cannot be read counts as no match and keeps the
 * accelerated renderer.
 */
#include "engine/WindowRenderer.h"

#include <array>

namespace engine {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER

// The GL_RENDERER string of the context an OpenGL renderer made current, or empty.
std::string OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2" && name != "opengles") return {};
    if (SDL_GL_GetCurrentContext() == nullptr) return {};
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString needs the current context checked above; its address comes from SDL, so this
    // code needs no OpenGL header.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace

bool WindowRenderer::IsSoftwareRasteriser(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> SOFTWARE = {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"};
    for (std::string_view name : SOFTWARE) {
        // A substring match, since the full string may carry more than the name; case matters.
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

WindowRenderer WindowRenderer::Create(SDL_Window* window) {
    WindowRenderer chosen;
    // No vertical sync: the frame loop paces itself.
    chosen.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (chosen.renderer == nullptr) {
        // This can fail too and leave renderer null, so the caller has to check it.
        chosen.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        chosen.description = "software (no accelerated renderer)";
        return chosen;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(chosen.renderer, &info);
    chosen.description = std::string("accelerated (") + (info.name != nullptr ? info.name : "?") + ")";
    // A driver named by hint is kept even when it runs on a software rasteriser.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return chosen;
    const std::string gl = OpenGlRendererName(chosen.renderer);
    if (!IsSoftwareRasteriser(gl)) return chosen;
    // SDL allows one renderer per window, so the first goes before the second is made; gl is a
    // copy and outlives it.
    SDL_DestroyRenderer(chosen.renderer);
    // Present the software renderer's frames through the window system, not through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    chosen.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    chosen.description = "software (OpenGL here is the software rasteriser " + gl + ")";
    return chosen;
}

}  // namespace engine
