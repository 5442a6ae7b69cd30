#pragma once

namespace app {

// Parses the command line and runs the game or one of its tools; returns the process exit code.
int RunMain(int argc, char** argv);

}  // namespace app
