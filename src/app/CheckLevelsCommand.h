#pragma once

namespace app {

// `sketchfill check-levels [NAME…] [--json] [--strokes DIR] [--assets DIR]`: loads every shipped
// level (or the named ones) and proves each solvable through the real drawing surface and judge:
// its hint path is accepted; a clearly different shape and the right shape away from the target
// are rejected; with --strokes, people's strokes of the level's shape fitted into the target are
// accepted at least 90 % of the time. One row per level, or JSON with --json. Returns 1 when any
// level fails or does not load, 2 for bad arguments.
int RunCheckLevelsCommand(int argc, char** argv);

}  // namespace app
