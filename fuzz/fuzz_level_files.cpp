// Level files as the game reads them from disk: the input is up to six documents separated by
// lines of "---"; the first becomes Level1, the others Prefabs/F1 … F5, which bases can name. A
// document's first byte says what sits at its name instead of a plain file: 'D' a folder,
// 'F' a FIFO, 'L' a link to the next document, 'O' a link out of the asset root, 'E' nothing.
// Loading never hangs on a FIFO, never reads through a link out of the root, and a refusal
// always says why.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/templates/TemplateLoader.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleComponentFactories.h"

namespace {

namespace fs = std::filesystem;

// An asset root of the fuzzer's own with the shipped art, patterns, skeletons and themes.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path assets = CopyShippedAssets({"patterns", "skeletons", "art", "Prefabs/LevelPuzzle/Art", "Prefabs/LevelPuzzle/Themes"});
        fs::create_directories(assets / "Prefabs/LevelPuzzle/Levels");
        std::ofstream(ScratchFolder() / "outside.json") << R"({"root": {"name": "OutsideTheRoot_x9q"}})";
        RegisterPuzzleComponentFactories();
        return assets;
    }();
    return root;
}

fs::path FileOf(std::size_t index) {
    return index == 0 ? Root() / "Prefabs/LevelPuzzle/Levels/Level1.json" : Root() / ("Prefabs/F" + std::to_string(index) + ".json");
}

void Place(std::size_t index, std::string_view document) {
    const fs::path file = FileOf(index);
    std::error_code ignored;
    fs::remove_all(file, ignored);
    const char kind = document.empty() ? ' ' : document.front();
    switch (kind) {
        case 'D': fs::create_directory(file, ignored); return;
        case 'F': ::mkfifo(file.c_str(), 0600); return;
        case 'L': fs::create_symlink(FileOf(index + 1), file, ignored); return;
        case 'O': fs::create_symlink(ScratchFolder() / "outside.json", file, ignored); return;
        case 'E': return;
        default: WriteWholeFile(file, document);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    (void)Root();
    std::vector<std::string_view> documents;
    std::string_view rest = FuzzText(data, size);
    while (documents.size() < 5) {
        const std::size_t cut = rest.find("\n---\n");
        if (cut == std::string_view::npos) break;
        documents.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 5);
    }
    documents.push_back(rest);
    for (std::size_t i = 0; i < 6; ++i) Place(i, i < documents.size() ? documents[i] : std::string_view("E"));

    LevelTemplate level = LoadLevelTemplate("Level1");
    if (!level.root && level.error.empty()) __builtin_trap();
    for (std::size_t i = 1; i < 6; ++i) {
        auto built = engine::TemplateLoader::Build("Prefabs/F" + std::to_string(i));
        if (!built.root && built.error.empty()) __builtin_trap();
        // The template outside the root is never what a link in the root brings in.
        if (built.root && built.root->Name() == "OutsideTheRoot_x9q") __builtin_trap();
    }
    if (level.root && level.root->Name() == "OutsideTheRoot_x9q") __builtin_trap();
    return 0;
}
