#pragma once

namespace app {

// Runs `sketchfill <tool> ...` (argv[1] names the tool); an unknown tool prints the list and
// returns 2.
int RunTool(int argc, char** argv);

}  // namespace app
