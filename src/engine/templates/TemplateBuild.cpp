/*
 * Holds what the parts of one template build share: palette colours, nodes by path and references
 * waiting to be bound. References are queued because a field may name a node that is added later,
 * so ResolveReferences belongs after the last AddNode. Where finds the file and JSON pointer that
 * an error message should name.
 */
#include "engine/templates/TemplateBuild.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/templates/TemplateError.h"

namespace engine {

TemplateBuild::TemplateBuild(std::map<std::string, Color, std::less<>> palette) : _palette(std::move(palette)) {}

bool TemplateBuild::PaletteColor(std::string_view name, Color& color) const {
    auto found = _palette.find(name);
    if (found == _palette.end()) return false;
    color = found->second;
    return true;
}

// A second node at the same path replaces the first. The node is not owned and must outlive the
// lookups.
void TemplateBuild::AddNode(const std::string& path, Node& node) { _nodes[path] = &node; }

Node* TemplateBuild::NodeAt(std::string_view path) const {
    auto found = _nodes.find(path);
    return found != _nodes.end() ? found->second : nullptr;
}

void TemplateBuild::Defer(std::string file, std::string pointer, std::string path, std::function<void(Node&)> bind) {
    _deferred.push_back({std::move(file), std::move(pointer), std::move(path), std::move(bind)});
}

void TemplateBuild::ResolveReferences() {
    for (auto& deferred : _deferred) {
        Node* node = NodeAt(deferred.path);
        if (node == nullptr) {
            throw TemplateError(deferred.file, deferred.pointer, "no node at path \"" + deferred.path + "\" in the template");
        }
        // A binder refuses a node of the wrong kind with std::invalid_argument.
        try {
            deferred.bind(*node);
        } catch (const std::invalid_argument& wrongKind) {
            throw TemplateError(deferred.file, deferred.pointer, wrongKind.what());
        }
    }
    // Reached only when each binder has succeeded; emptying the queue keeps a further call from
    // binding twice.
    _deferred.clear();
}

// With "$file" "a.json" and "$ptr" "/nodes/0", key "patterns/2" gives "a.json" and
// "/nodes/0/patterns/2". If "$at" maps "patterns" to ["b.json", "/x/patterns"], the result is
// "b.json" and "/x/patterns/2" instead.
std::pair<std::string, std::string> TemplateBuild::Where(const nlohmann::ordered_json& object, std::string_view key) {
    if (!key.empty()) {
        // "patterns/2" lies inside the field "patterns", which an override may have set.
        const std::string_view field = key.substr(0, key.find('/'));
        const std::string_view rest = key.substr(field.size());
        if (auto at = object.find("$at"); at != object.end()) {
            auto set = at->find(std::string(field));
            // An entry that is not a pair of strings is passed over, and the object's own position
            // is used.
            if (set != at->end() && set->is_array() && set->size() == 2 && (*set)[0].is_string() && (*set)[1].is_string()) {
                return {(*set)[0].get<std::string>(), (*set)[1].get<std::string>() + std::string(rest)};
            }
        }
    }
    auto text = [&](const char* key, const char* fallback) {
        auto found = object.find(key);
        return found != object.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
    };
    std::string file = text("$file", "?");
    std::string pointer = text("$ptr", "");
    if (!key.empty()) pointer += "/" + std::string(key);
    return {file, pointer.empty() ? std::string("/") : pointer};
}

}  // namespace engine
