// The story layout: any text as assets/stories/layout.json. A refused layout always says where and
// why; an accepted one holds only finite numbers within its bounds and builds a story layer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "stories/StoriesController.h"
#include "stories/StoriesScreen.h"
#include "stories/StoryLayout.h"

namespace {

// Parses the text as a layout, checks its numbers, then writes the same text into a copied asset
// root and has the game build its layer from that file. The layer lives for one frame and is
// destroyed before the next input, since one world serves the whole process.
bool Within(engine::Vector2 v, float min) {
    return std::isfinite(v.x) && std::isfinite(v.y) && v.x >= min && v.y >= min && v.x <= StoryLayout::MAX_COORDINATE &&
           v.y <= StoryLayout::MAX_COORDINATE;
}

// Corners, positions and film points may be negative down to -MAX_COORDINATE, but sizes start at
// 0. The manga and film parts are optional and checked independently.
void CheckBounds(const StoryLayout& layout) {
    if (layout.manga) {
        if (layout.manga->panels.size() > StoryLayout::MAX_PANELS) __builtin_trap();
        for (const StoryPanel& panel : layout.manga->panels) {
            if (!Within(panel.corner, -StoryLayout::MAX_COORDINATE) || !Within(panel.size, 0)) __builtin_trap();
            if (panel.skeleton.empty() || panel.characters.size() > StoryLayout::MAX_CHARACTERS) __builtin_trap();
            for (const StoryCharacter& actor : panel.characters) {
                if (!Within(actor.at, -StoryLayout::MAX_COORDINATE) || !(actor.scale >= 0 && actor.scale <= StoryLayout::MAX_SCALE)) {
                    __builtin_trap();
                }
            }
        }
    }
    if (layout.film) {
        if (!Within(layout.film->size, 0) || layout.film->points.size() > StoryLayout::MAX_POINTS) __builtin_trap();
        for (const engine::Vector2 point : layout.film->points) {
            if (!Within(point, -StoryLayout::MAX_COORDINATE)) __builtin_trap();
        }
    }
}

// Copied on the first call only: a second copy would throw on the files already there. That call
// also switches the asset root, so it must come before the build.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = CopyShippedAssets({"skeletons", "stories"});
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    static engine::World* world = new engine::World();
    std::string error;
    const auto layout = StoryLayout::Parse(FuzzText(data, size), error);
    if (!layout) {
        // The error must start with '/', the path of the refused value.
        if (error.empty() || error.front() != '/') __builtin_trap();  // a refusal names its place
        return 0;
    }
    CheckBounds(*layout);
    // Built as the game scene builds it, from the file the fuzzer wrote.
    WriteWholeFile(Root() / "stories" / "fuzz.json", FuzzText(data, size));
    // Build takes the asset name without ".json" and reads the file just written.
    StoriesController& story = StoriesScreen::Build(world->ActiveScene(), "stories/fuzz");
    // The controller has a manga object exactly when the parsed layout has a manga part.
    if (layout->manga.has_value() != static_cast<bool>(story.MangaObj)) __builtin_trap();
    engine::Node& layer = story.GetNode();
    world->StepFrames(1);
    engine::Destroy(&layer);
    // Steps a frame after the destroy, before another input builds into this scene.
    world->StepFrames(1);
    return 0;
}
