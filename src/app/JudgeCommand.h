#pragma once

namespace app {

// `sketchfill judge --level NAME --stroke FILE [--assets DIR]`: judges one stroke (a JSON array of
// [x, y] window pixels of a 540 × 960 window, y down, as a mouse sees them) on that level through
// the real drawing surface and judge, and prints the verdict with its three measures as JSON.
// Returns 0 when accepted, 1 when rejected, 2 when the level or the stroke cannot be used.
int RunJudgeCommand(int argc, char** argv);

}  // namespace app
