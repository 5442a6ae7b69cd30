#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Node;
class TemplateFields;

// Builds one component of a template on `node` from its fields.
using ComponentFactory = std::function<void(Node& node, TemplateFields& fields)>;

// Component factories by type name. The engine registers its own components ("Image", "Text",
// "SkeletonGraphic", "ParticleSystem", "CanvasGroup"); the game registers its components the same
// way, so the loader knows nothing of the game.
class TemplateRegistry {
public:
    static void Register(const std::string& typeName, ComponentFactory factory);
    // Null when no factory has that name.
    static const ComponentFactory* Find(std::string_view typeName);
};

}  // namespace engine
