#pragma once

#include <memory>
#include <string>

union SDL_Event;
struct SDL_Renderer;

namespace engine {

class EventSystem;
class Renderer;
class World;

// The UI of a running world in one piece: the event system in the input phase, fed from SDL
// events, and the renderer in the render phase. The application creates it after its renderer
// and destroys it before the renderer (GPU textures are released here).
class UiRuntime {
public:
    // `width` × `height`: the drawable area in pixels (the renderer's output size).
    UiRuntime(World& world, SDL_Renderer* renderer, int width, int height);
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    // Mouse, the first finger, text input and editing keys; other events are ignored. Window
    // coordinates are converted to drawable pixels and flipped to y-up here, once.
    void HandleSdlEvent(const SDL_Event& event);
    void Resize(int width, int height);
    // Draws the current state and writes it as PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);

    EventSystem& Events() { return *_events; }
    Renderer& GetRenderer() { return *_renderer; }

private:
    void ToScreen(unsigned windowId, int x, int y, float& outX, float& outY) const;

    World& _world;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<Renderer> _renderer;
    int _renderHook = 0;
    int _loadedListener = 0;
    long long _finger = -1;
    bool _fingerDown = false;
};

}  // namespace engine
