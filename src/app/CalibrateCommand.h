#pragma once

namespace app {

// `sketchfill calibrate [NAME…] --strokes DIR [--write] [--json] [--assets DIR]`: tries people's
// recorded strokes on every shipped level (or the named ones), fitted into its target, and
// proposes each level's recogniser threshold from them (ThresholdCalibrator): the middle of the
// gap between its own kind's scores and the other kinds'. Prints a row per level with the shares
// it would accept, also cross-validated by subject; --write stores the proposals in the level
// files (LevelThresholdFile). Returns 0, 1 when a level could not be calibrated or written,
// 2 for bad arguments.
int RunCalibrateCommand(int argc, char** argv);

}  // namespace app
