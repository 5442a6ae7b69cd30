#pragma once

#include <functional>
#include <string>

#include "engine/templates/TemplateRegistry.h"

namespace engine {

// Hands the factories of the engine's interactive widgets ("Button", "Toggle", "InputField") to
// `add`; docs/templates.md lists their fields.
void RegisterEngineWidgetFactories(const std::function<void(const std::string&, ComponentFactory)>& add);

}  // namespace engine
