/*
 * Brings up SDL with either a window or an offscreen surface, then runs the world frame by frame.
 * Initialise must succeed before Run, since it creates the renderer that frames are drawn with.
 * Within a frame, events are pumped first, then the world ticks, changed frame settings are
 * applied, and the picture is saved or presented as needed. The world's presentation record links
 * the two sides: events ask it for a repaint, and its drawn flag decides whether the window is
 * presented.
 */
#include "engine/Application.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/FrameSettings.h"
#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "engine/WindowRenderer.h"

namespace engine {

Application::Application(ApplicationOptions options)
    : _options(std::move(options)), _world(std::make_unique<World>()) {}

Application::~Application() {
    // The world goes first, so whatever it releases can still use the renderer and SDL. The
    // renderer then goes before the surface or window it draws into, and SDL itself is shut down
    // last.
    _world.reset();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
}

namespace {

// A static inside a function is initialised on first use, so a declaration made during static
// initialisation is not lost.
bool& DeclaredDisplay() {
    static bool declared = false;
    return declared;
}

}  // namespace

void Application::DeclareDisplay() { DeclaredDisplay() = true; }

bool Application::DisplayAvailable() {
    if (DeclaredDisplay()) return true;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // These drivers show nothing, so they rule out a window even when DISPLAY is set.
    if (driver != nullptr && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

bool Application::Initialise() {
    _headless = _options.headless || !DisplayAvailable();
    // SDL reads the driver hint while its video part starts, so it has to be set before SDL_Init.
    if (_headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (!_headless) {
            Log::Error(std::string("No display (") + SDL_GetError() + "); running headless");
            _headless = true;
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        }
        // After a failed start with a real display, this second attempt uses the dummy driver. If
        // it fails too, there is nothing left to fall back to.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            Log::Error(std::string("SDL could not start: ") + SDL_GetError());
            return false;
        }
    }
    _sdlStarted = true;
    // The requested size stands for the headless surface; a window's renderer replaces it below
    // with its output size, which can be larger in pixels on a high-density display.
    _width = _options.windowWidth;
    _height = _options.windowHeight;
    if (!_headless) {
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width,
                                   _height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // A window that fails to open leads into the headless block below, which is why that block
        // tests `_headless` again instead of being an else branch. A window without a renderer
        // does not fall back and ends in the error further down.
        if (_window == nullptr) {
            Log::Error(std::string("Window could not open (") + SDL_GetError() + "); running headless");
            _headless = true;
        } else {
            const WindowRenderer chosen = WindowRenderer::Create(_window);
            _renderer = chosen.renderer;
            _rendererDescription = chosen.description;
            if (_renderer != nullptr) SDL_GetRendererOutputSize(_renderer, &_width, &_height);
        }
    }
    if (_headless) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (_surface == nullptr) {
            Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
            return false;
        }
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    }
    if (_renderer == nullptr) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    Log::Info(std::string("Video: ") + (_headless ? "headless (software renderer)" : "window") + " " +
              std::to_string(_width) + "x" + std::to_string(_height) +
              (_headless ? std::string() : ", renderer " + _rendererDescription));
    return true;
}

void Application::AddEventHandler(std::function<void(const SDL_Event&)> handler) {
    _eventHandlers.push_back(std::move(handler));
}

// The new handler is called at once with the current size, so it needs no separate first layout.
// Before Initialise that size is 0 x 0.
void Application::AddResizeHandler(std::function<void(int, int)> handler) {
    _resizeHandlers.push_back(std::move(handler));
    _resizeHandlers.back()(_width, _height);
}

void Application::SetPaused(bool paused) {
    // Several events can report the same change, such as focus lost followed by minimized; the
    // world hears of it once.
    if (_paused == paused) return;
    _paused = paused;
    _world->NotifyPause(paused);
}

void Application::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _world->NotifyFocus(false);
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _world->NotifyFocus(true);
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            _world->FramePresentation().repaint = true;
            break;
        // Unchanged frames are not drawn, so a window whose contents were lost must ask for a
        // fresh picture.
        case SDL_WINDOWEVENT_EXPOSED: _world->FramePresentation().repaint = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _world->FramePresentation().repaint = true;
            // The size is read from the renderer because the event carries window units, which may
            // differ from pixels.
            if (_renderer != nullptr && !_headless) SDL_GetRendererOutputSize(_renderer, &_width, &_height);
            for (auto& handler : _resizeHandlers) handler(_width, _height);
            break;
        default: break;
    }
}

void Application::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            // Quit sets a flag; the current frame still finishes its tick, and RunFrame then
            // returns false.
            case SDL_QUIT: _quitRequested = true; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
            default: break;
        }
        for (auto& handler : _eventHandlers) handler(event);
    }
}

void Application::ApplyFrameSettings() {
    // Comparing with the last applied value keeps SDL from being called every frame. Headless runs
    // skip vertical sync, having no window to synchronise.
    if (FrameSettings::VSync != _appliedVSync && _renderer != nullptr && !_headless) {
        _appliedVSync = FrameSettings::VSync;
        SDL_RenderSetVSync(_renderer, _appliedVSync ? 1 : 0);
    }
    if (FrameSettings::ScreenNeverSleeps != _appliedNeverSleeps) {
        _appliedNeverSleeps = FrameSettings::ScreenNeverSleeps;
        if (_appliedNeverSleeps) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

namespace {

Application::FrameLoop& InstalledFrameLoop() {
    static Application::FrameLoop loop;
    return loop;
}

constexpr int DEFAULT_FRAME_RATE = 60;

double FrameSeconds() {
    // A target of 0 or less means the default: 1/60 s, about 16.7 ms. A target of 30 gives about
    // 33.3 ms.
    return 1.0 / (FrameSettings::TargetFrameRate > 0 ? FrameSettings::TargetFrameRate : DEFAULT_FRAME_RATE);
}

}  // namespace

void Application::SetFrameLoop(FrameLoop loop) { InstalledFrameLoop() = std::move(loop); }

bool Application::RunFrame() {
    if (_quitRequested) return false;
    PumpEvents();
    auto now = Clock::now();
    double delta = std::chrono::duration<double>(now - _previousFrame).count();
    _previousFrame = now;
    // A long stall (debugger, suspended laptop) must not make the game leap ahead.
    if (delta > 0.1) delta = 0.1;
    // Hardly any time has passed since Run set `_previousFrame`, so the first frame is given one
    // nominal step.
    if (_frames == 0) delta = FrameSeconds();
    // Decided before the tick, so that the last frame can be forced to repaint for the screenshot.
    // With frames = 1, the first frame has 0 + 1 >= 1 and is already the last. The 1e-9 keeps a
    // rounding error in the summed time from adding an extra frame.
    const bool last = (_options.frames > 0 && _frames + 1 >= _options.frames) ||
                      (_options.seconds > 0 && _gameTime + delta + 1e-9 >= _options.seconds);
    World::Presentation& presentation = _world->FramePresentation();
    // Cleared before the tick, so that afterwards it tells whether this frame was drawn.
    presentation.drawn = false;
    // A window's back buffer is not kept after it is shown: the picture is drawn afresh.
    if (last && !_options.screenshotPath.empty() && !_headless) presentation.repaint = true;
    _world->Tick(delta);
    ApplyFrameSettings();
    ++_frames;
    _gameTime += delta;
    // A run asked for a picture has failed when the picture could not be written.
    if (last && !_options.screenshotPath.empty() && !SaveScreenshot(_options.screenshotPath)) _exitCode = 1;
    // An unchanged frame is not drawn, and the window keeps showing the last one.
    if (!_headless && presentation.drawn) SDL_RenderPresent(_renderer);
    return !last && !_quitRequested;
}

void Application::RunPacedLoop() {
    while (true) {
        auto start = Clock::now();
        if (!RunFrame()) return;
        auto spent = std::chrono::duration<double>(Clock::now() - start).count();
        const double frameSeconds = FrameSeconds();
        // Sleeps for the rest of the frame: 4 ms of work at 60 frames per second leaves about 12.7
        // ms. A frame that ran over is followed at once by the next, and the lost time is not made
        // up.
        if (spent < frameSeconds) std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - spent));
    }
}

int Application::Run() {
    _previousFrame = Clock::now();
    // The counters restart here but the quit flag does not, so a quit requested before Run ends
    // the loop without a tick.
    _frames = 0;
    _gameTime = 0;
    _exitCode = 0;
    if (InstalledFrameLoop()) {
        // The callback captures this object, so the installed loop must not keep it beyond the
        // application's life. NotifyQuit follows as soon as that loop returns.
        InstalledFrameLoop()([this] { return RunFrame(); });
    } else {
        RunPacedLoop();
    }
    _world->NotifyQuit();
    Log::Info("Stopped after " + std::to_string(_frames) + " frames");
    return _exitCode;
}

bool Application::SaveScreenshot(const std::string& path) { return WriteRendererPng(_renderer, path); }

}  // namespace engine
