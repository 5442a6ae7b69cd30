#pragma once

namespace app {

// `sketchfill eval-patterns --strokes DIR --map gesture=Pattern[,gesture=Pattern...]
// [--threshold 0.7] [--json]`: judges each mapped pattern alone, as a level holding only that
// pattern would, over recorded strokes of people: the share of its own gesture kind accepted and
// the share of every other kind wrongly accepted. Called with the arguments after the program
// name, argv[0] being "eval-patterns". Returns 0, or 2 when input cannot be read or parsed.
int RunEvalPatternsCommand(int argc, char** argv);

}  // namespace app
