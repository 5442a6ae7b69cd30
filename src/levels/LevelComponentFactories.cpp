/*
 * Ties the template name "PlayAgain" to code that adds that component to the node, ignoring the
 * template's fields.
 */
#include "levels/LevelComponentFactories.h"

#include "engine/Node.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "levels/PlayAgain.h"

void RegisterLevelComponentFactories() {
    engine::TemplateRegistry::Register("PlayAgain", [](engine::Node& node, engine::TemplateFields&) { node.AddComponent<PlayAgain>(); });
}
