#pragma once

#include <functional>
#include <string>

#include "engine/templates/TemplateRegistry.h"

namespace engine {

// Hands the factories of the engine's own template components to `add`.
void RegisterEngineComponentFactories(const std::function<void(const std::string&, ComponentFactory)>& add);

}  // namespace engine
