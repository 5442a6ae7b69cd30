#include "platform/web/BrowserFrameLoop.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>
#include <utility>

#include "engine/Log.h"

namespace platform {
namespace {

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

// The time each frame took on the page's main thread and when it ended, for the page's script
// (Module.sketchfillFrames; the last 600 frames).
EM_JS(void, ReportFrame, (double startMs, double endMs), {
    var frames = Module['sketchfillFrames'] || (Module['sketchfillFrames'] = {count: 0, recent: []});
    frames.count++;
    frames.recent.push([endMs, endMs - startMs]);
    if (frames.recent.length > 600) frames.recent.shift();
});

void RunOneFrame() {
    // SDL turns vertical sync off by switching the page's loop to timers, which would run frames
    // as fast as they come; the page's animation frames already pace it to the display.
    int mode = 0;
    int value = 0;
    emscripten_get_main_loop_timing(&mode, &value);
    if (mode != EM_TIMING_RAF || value != 1) emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    const double start = emscripten_get_now();
    const bool more = Frame()();
    ReportFrame(start, emscripten_get_now());
    if (!more) {
        emscripten_cancel_main_loop();
        engine::Log::Info("The game stopped; reload the page to play again");
    }
}

// Hands the page's script the stack position below every frame the game still uses.
EM_JS(void, KeepStackAbove, (std::uintptr_t position), { Module['sketchfillKeptStack'] = position; });

}  // namespace

void BrowserFrameLoop::Run(std::function<bool()> frame) {
    Frame() = std::move(frame);
    // Leaving the call unwinds to the browser with a script exception, and on its way out every
    // exception-handling frame resets the stack pointer to its own level: the memory of the
    // callers' locals (the application, the UI, the options) would be handed out again. The
    // page's script (page/frameloop.js) puts the stack pointer back down here once the program's
    // start has returned, before any frame or event handler runs, so those locals stay put.
    KeepStackAbove(emscripten_stack_get_current());
    // Rate 0: the page's animation frames. The last argument keeps this call from returning.
    emscripten_set_main_loop(RunOneFrame, 0, 1);
}

}  // namespace platform
