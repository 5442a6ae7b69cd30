#pragma once

namespace app {

// `sketchfill recognize --stroke S.json --pattern P.json [--pattern Q.json ...] [--no-scale]
// [--y-down] [--all]`: recognises one drawing against the patterns and prints the result as one
// JSON object. Called with the arguments after the program name, argv[0] being "recognize".
// Returns 0, or 2 when a file cannot be read or parsed.
int RunRecognizeCommand(int argc, char** argv);

}  // namespace app
