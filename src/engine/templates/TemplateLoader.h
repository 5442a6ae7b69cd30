#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Prefabs.h"

namespace engine {

class Node;

// Loads node-tree templates from JSON files under the asset root (format in docs/templates.md):
// nodes with rect transforms and components by registered type name, references by path inside
// the template, a base template with overrides. Everything is validated while loading; a refused
// template yields one line "Template <file>: <JSON pointer>: <reason>" and no tree. Input is
// bounded (file size, JSON nesting, node count and depth, base chain), so no file can exhaust
// the stack or hang the game.
class TemplateLoader {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;
    static constexpr std::size_t MAX_JSON_DEPTH = 64;
    static constexpr int MAX_NODES = 4000;
    static constexpr int MAX_NODE_DEPTH = 32;
    static constexpr int MAX_BASE_CHAIN = 8;

    struct Built {
        std::unique_ptr<Node> root;  // null when refused
        std::string error;           // the reason when refused
    };
    struct Loaded {
        Prefab prefab;      // empty when refused
        std::string error;  // the reason when refused
    };

    // Builds the template at resource path `path` ("Prefabs/LevelPuzzle/Levels/Level3") once.
    static Built Build(std::string_view path);
    // The same from text; `name` stands for the file in messages. Bases still come from assets.
    static Built BuildText(std::string_view text, const std::string& name);
    // A reusable template: validated now (built once), each call builds a fresh tree.
    static Loaded Load(std::string_view path);
    // Whether a template file exists at `path` (not whether it is valid).
    static bool Exists(std::string_view path);

    // Lets engine::Prefabs find file templates for paths no code registered.
    static void InstallPrefabResolver();
};

}  // namespace engine
