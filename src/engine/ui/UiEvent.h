#pragma once

#include "engine/Event.h"

namespace engine {

// Widgets raise the engine's one listener event type.
template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace engine
