/*
 * Maps component type names to the factories that build them, in one process-wide map that the
 * first Register or Find fills with the engine's own entries.
 */
#include "engine/templates/TemplateRegistry.h"

#include <map>

#include "engine/templates/EngineComponentFactories.h"
#include "engine/templates/EngineWidgetFactories.h"

namespace engine {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    static std::map<std::string, ComponentFactory, std::less<>> factories = [] {
        std::map<std::string, ComponentFactory, std::less<>> engineFactories;
        auto add = [&](const std::string& name, ComponentFactory factory) { engineFactories[name] = std::move(factory); };
        RegisterEngineComponentFactories(add);
        RegisterEngineWidgetFactories(add);
        return engineFactories;
    }();
    return factories;
}

}  // namespace

void TemplateRegistry::Register(const std::string& typeName, ComponentFactory factory) {
    // Assignment replaces an existing entry, so a later registration of an engine name wins.
    Factories()[typeName] = std::move(factory);
}

const ComponentFactory* TemplateRegistry::Find(std::string_view typeName) {
    auto found = Factories().find(typeName);
    // Points into the map: adding other names leaves it valid, re-registering this one changes the
    // factory behind it.
    return found != Factories().end() ? &found->second : nullptr;
}

}  // namespace engine
