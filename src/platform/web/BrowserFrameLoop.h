#pragma once

#include <functional>

namespace platform {

// The game's frame loop in a browser page: one frame per animation frame of the page, so the
// browser paces it to the display and pauses it in a hidden tab. The page's main thread must
// return to the browser between frames, so Run never returns: the caller's stack stays as it is
// (its locals live on) and the page keeps the game running until it is closed.
class BrowserFrameLoop {
public:
    static void Run(std::function<bool()> frame);
};

}  // namespace platform
