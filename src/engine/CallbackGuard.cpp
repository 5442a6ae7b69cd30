/*
 * Turns an exception caught by the guard into one log line naming the activity and its owner. The
 * owner's name is found through its dynamic type, with a placeholder when there is none.
 */
#include "engine/CallbackGuard.h"

#include <exception>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

std::string CallbackGuard::OwnerName(const Object* owner) {
    if (owner == nullptr) return "no owner";
    if (const auto* node = dynamic_cast<const Node*>(owner)) return node->Name();
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        return component->HasNode() ? component->GetNode().Name() : std::string("?");
    }
    return "?";
}

void CallbackGuard::Report(std::string_view what, const std::string& owner) {
    std::string reason = "an exception that is not a std::exception";
    try {
        // Rethrows the exception being handled to learn its type; outside a catch block this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Log::Error(std::string(what) + " of \"" + owner + "\" failed: " + reason);
}

}  // namespace engine
