/*
 * Connects SDL to a world's UI. The constructor registers drawing with the render phase and
 * preparation with scene loading, and lets the event system switch SDL text input on and off.
 * `HandleSdlEvent` then turns mouse, finger and keyboard events into calls on the event system,
 * with positions in surface pixels and y pointing up. The surface size is the scale for those
 * positions, so `Resize` has to follow each change of the drawable area.
 */
#include "engine/ui/UiRuntime.h"

#include <SDL.h>

#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/ScreenSize.h"

namespace engine {

UiRuntime::UiRuntime(World& world, SDL_Renderer* renderer, int width, int height)
    : _world(world),
      _events(std::make_unique<EventSystem>(world)),
      _renderer(std::make_unique<Renderer>(renderer)) {
    _world.Surface().Set(width, height);
    _renderHook = _world.AddHook(FramePhase::Render, [this] { _renderer->DrawFrame(_world); }, "UiRuntime");
    // A level's art is rasterised while it loads, not in the first frame that shows it.
    _loadedListener = _world.Scenes().AddLoadedListener([this](Scene&) { _renderer->Prepare(_world); });
    _events->SetTextInputListener([](bool on) {
        // Without SDL's video subsystem, as in a run with no window, there is no text input to
        // switch.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
        if (on) SDL_StartTextInput();
        else SDL_StopTextInput();
    });
}

// Both callbacks capture `this` and use `_renderer`, so they are removed here, before the members
// are destroyed.
UiRuntime::~UiRuntime() {
    _world.RemoveHook(_renderHook);
    _world.Scenes().RemoveLoadedListener(_loadedListener);
}

void UiRuntime::Resize(int width, int height) { _world.Surface().Set(width, height); }

bool UiRuntime::SaveScreenshot(const std::string& path) { return _renderer->SavePng(_world, path); }

// With an 800 x 600 window on a 1600 x 1200 surface, the point (100, 50) scales to (200, 100) and
// flips to (200, 1100). If the window is not found, the point is flipped but not scaled.
void UiRuntime::ToScreen(unsigned windowId, int x, int y, float& outX, float& outY) const {
    float fx = static_cast<float>(x);
    float fy = static_cast<float>(y);
    // Mouse coordinates are in window points; on high-density displays the drawable has more pixels.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // Guards the divisions below against a window that reports a zero size.
        if (ww > 0 && wh > 0) {
            fx *= static_cast<float>(_world.Surface().Width()) / static_cast<float>(ww);
            fy *= static_cast<float>(_world.Surface().Height()) / static_cast<float>(wh);
        }
    }
    outX = fx;
    outY = static_cast<float>(_world.Surface().Height()) - fy;
}

void UiRuntime::HandleSdlEvent(const SDL_Event& event) {
    float x = 0;
    float y = 0;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive again as finger events; the synthetic mouse copies are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            ToScreen(event.button.windowID, event.button.x, event.button.y, x, y);
            if (event.type == SDL_MOUSEBUTTONDOWN) _events->InjectPointerDown({x, y});
            else _events->InjectPointerUp({x, y});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            ToScreen(event.motion.windowID, event.motion.x, event.motion.y, x, y);
            _events->InjectPointerMove({x, y});
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // The wheel event's x and y are scroll amounts, so the place comes from the last known
            // pointer position.
            _events->InjectScroll(_events->PointerPosition(),
                                  {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Single touch: the first finger down owns the pointer until it lifts.
            const long long id = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // Further fingers are ignored while one is down; their motion and lifting fail the
                // id test below.
                if (_fingerDown) return;
                _fingerDown = true;
                _finger = id;
            } else if (!_fingerDown || id != _finger) {
                return;
            }
            // SDL gives finger positions as fractions of the window, so `ToScreen` is not needed:
            // (0.25, 0.25) on a 1600 x 1200 surface becomes (400, 900).
            x = event.tfinger.x * static_cast<float>(_world.Surface().Width());
            y = (1.0f - event.tfinger.y) * static_cast<float>(_world.Surface().Height());
            if (event.type == SDL_FINGERDOWN) {
                _events->InjectPointerDown({x, y});
            } else if (event.type == SDL_FINGERMOTION) {
                _events->InjectPointerMove({x, y});
            } else {
                _events->InjectPointerUp({x, y});
                // A lifted finger no longer points anywhere, unlike a mouse, so the leave follows
                // the release. The release goes first so that it still lands at the finger's last
                // position.
                _events->InjectPointerLeave();
                _fingerDown = false;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) _events->InjectPointerLeave();
            break;
        case SDL_TEXTINPUT: _events->InjectText(event.text.text); break;
        // SDL repeats this event while a key is held, and repeats are passed on, so holding
        // Backspace injects it again and again. Printable characters arrive through
        // `SDL_TEXTINPUT` instead.
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE: _events->InjectKey(KeyCode::Backspace); break;
                case SDLK_DELETE: _events->InjectKey(KeyCode::Delete); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: _events->InjectKey(KeyCode::Return); break;
                case SDLK_ESCAPE: _events->InjectKey(KeyCode::Escape); break;
                case SDLK_LEFT: _events->InjectKey(KeyCode::Left); break;
                case SDLK_RIGHT: _events->InjectKey(KeyCode::Right); break;
                case SDLK_HOME: _events->InjectKey(KeyCode::Home); break;
                case SDLK_END: _events->InjectKey(KeyCode::End); break;
                case SDLK_F1: _events->InjectKey(KeyCode::F1); break;
                case SDLK_BACKQUOTE: _events->InjectKey(KeyCode::BackQuote); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace engine
