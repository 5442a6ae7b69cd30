#pragma once

#include <memory>

namespace engine {
class MainThreadDispatcher;
}

namespace platform {

// The frame loop a service answers on: the dispatcher of the world that asked, handed over with
// the call (`world.Dispatcher()`), as a device SDK is handed its activity. Service threads keep
// this pointer, never the world: an answer that arrives after its world is gone runs nowhere.
using FrameThread = std::shared_ptr<engine::MainThreadDispatcher>;

}  // namespace platform
