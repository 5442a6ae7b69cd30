/*
 * Chooses the loader by the argument's spelling alone, without looking at the disk; a bare ".json"
 * counts as an asset name.
 */
#include "app/PatternArgument.h"

#include "recognition/PatternLoader.h"

namespace app {

std::shared_ptr<GesturePattern> LoadPatternArgument(const std::string& argument) {
    const bool isFile = argument.find('/') != std::string::npos ||
                        (argument.size() > 5 && argument.compare(argument.size() - 5, 5, ".json") == 0);
    return isFile ? PatternLoader::LoadFile(argument) : PatternLoader::Load(argument);
}

}  // namespace app
