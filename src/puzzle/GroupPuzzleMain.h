#pragma once

#include "engine/Component.h"

// Marks the picture of the unsolved puzzle.
class GroupPuzzleMain : public engine::Component {};
