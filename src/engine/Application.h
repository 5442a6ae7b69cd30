#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"

namespace engine {

struct ApplicationOptions {
    bool headless = false;        // forced headless; also chosen when no display can be opened
    long long frames = 0;         // stop after this many frames (0: no limit)
    double seconds = 0;           // stop after this much game time (0: no limit)
    std::string screenshotPath;   // PNG of the last frame, written when the loop ends
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Sketchfill";
};

// Owns SDL, the window (or the offscreen surface when headless), the renderer and the frame loop
// around a `World`. Window focus and background/foreground changes become pause notifications.
class Application {
public:
    // Runs `frame` (one whole frame; false once the loop is to end) for as long as it asks. Where
    // the host owns the loop and paces it (a browser page's animation frames), the platform layer
    // installs one; without it the loop runs here and paces itself.
    using FrameLoop = std::function<void(std::function<bool()> frame)>;
    static void SetFrameLoop(FrameLoop loop);

    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens SDL video and a renderer; falls back to headless when no display is available.
    bool Initialise();
    // Runs frames until quit is requested or a limit is reached. Returns the exit code.
    int Run();
    void RequestQuit() { _quitRequested = true; }

    bool IsHeadless() const { return _headless; }
    // True when a window could be opened (an X11 or Wayland display is set and not overridden, or
    // the platform layer declared its own display).
    static bool DisplayAvailable();
    // For a platform whose display no environment variable shows: windows open there.
    static void DeclareDisplay();
    World& GetWorld() { return *_world; }
    SDL_Renderer* Renderer() const { return _renderer; }
    SDL_Window* Window() const { return _window; }
    // The size of the drawable area in pixels.
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Every SDL event the loop pumps is offered to these (the UI's input layer).
    void AddEventHandler(std::function<void(const SDL_Event&)> handler);
    // Called when the drawable area changes size.
    void AddResizeHandler(std::function<void(int width, int height)> handler);
    // Writes the last rendered frame as PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path);

private:
    void PumpEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    // Brings vertical sync and the screen saver in line with FrameSettings.
    void ApplyFrameSettings();
    // Ticks, draws and presents one frame; false when it was the last one.
    bool RunFrame();
    // The loop when the platform installed none: frames paced to the target frame rate.
    void RunPacedLoop();

    ApplicationOptions _options;
    std::unique_ptr<World> _world;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // headless target
    SDL_Renderer* _renderer = nullptr;
    std::string _rendererDescription;  // which renderer draws the window, and why
    bool _headless = false;
    bool _sdlStarted = false;
    bool _quitRequested = false;
    bool _paused = false;
    bool _appliedVSync = false;  // renderers are created without vertical sync
    bool _appliedNeverSleeps = false;
    int _width = 0;
    int _height = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point _previousFrame;
    long long _frames = 0;
    double _gameTime = 0;
    int _exitCode = 0;
    std::vector<std::function<void(const SDL_Event&)>> _eventHandlers;
    std::vector<std::function<void(int, int)>> _resizeHandlers;
};

}  // namespace engine
