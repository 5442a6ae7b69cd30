#pragma once

#include <memory>
#include <string>

#include "recognition/GesturePattern.h"

namespace app {

// A pattern named on the command line: a file path (anything with a '/' or ending in ".json")
// or the asset name of a shipped pattern ("PatternCircle"). Nothing when it cannot be loaded;
// the loader has logged why.
std::shared_ptr<GesturePattern> LoadPatternArgument(const std::string& argument);

}  // namespace app
