#pragma once

#include "engine/Component.h"

namespace engine {

// Clips the maskable graphics of its node and of everything below it to the node's rectangle
// (its axis-aligned bounds on screen), for drawing and for pointer hits alike.
class RectMask2D : public Component {};

}  // namespace engine
