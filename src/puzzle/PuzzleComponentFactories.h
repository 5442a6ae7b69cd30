#pragma once

// Registers the puzzle's template components ("PuzzleObject", "DrawRect", "HintPoints",
// "GroupPuzzleMain", "GroupPuzzleResult", "PerfectGuy", "SexyWomen", "SkeletonSprite",
// "Recognizer") with the template loader. Safe to call more than once.
void RegisterPuzzleComponentFactories();
