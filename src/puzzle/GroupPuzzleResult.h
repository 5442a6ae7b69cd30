#pragma once

#include "engine/Component.h"

// Marks the picture of the solved puzzle.
class GroupPuzzleResult : public engine::Component {};
