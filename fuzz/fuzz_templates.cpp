// The template loader: any text as a level template (node tree, components by type, bases from
// the shipped assets), built as a level scene builds it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSetup.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/templates/TemplateLoader.h"
#include "puzzle/PuzzleComponentFactories.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    static const bool ready = [] {
        engine::Paths::SetAssetRoot(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets");
        RegisterPuzzleComponentFactories();
        return true;
    }();
    (void)ready;
    auto built = engine::TemplateLoader::BuildText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!built.root && built.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
