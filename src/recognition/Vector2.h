#pragma once

#include "engine/Math.h"

// The recogniser works on the engine's 2-D vectors, in single precision like every coordinate
// it touches: results must not depend on how a compiler widens intermediates.
using Vector2 = engine::Vector2;
