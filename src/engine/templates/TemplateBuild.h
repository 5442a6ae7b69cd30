#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

class Node;

// The state of building one template's tree: its palette, the nodes by path, and the references
// waiting for the whole tree. Also knows where each field came from, so that an error in a field
// an override set names the override's file and pointer.
class TemplateBuild {
public:
    explicit TemplateBuild(std::map<std::string, Color, std::less<>> palette);

    // A palette colour; false when there is no such name.
    bool PaletteColor(std::string_view name, Color& color) const;

    void AddNode(const std::string& path, Node& node);
    Node* NodeAt(std::string_view path) const;
    int NodeCount() const { return static_cast<int>(_nodes.size()); }

    void Defer(std::string file, std::string pointer, std::string path, std::function<void(Node&)> bind);
    // Binds every deferred reference; throws a TemplateError for a path naming no node.
    void ResolveReferences();

    // The file and JSON pointer of `key` in an annotated template object ("" for the object).
    static std::pair<std::string, std::string> Where(const nlohmann::ordered_json& object, std::string_view key);

private:
    struct Deferred {
        std::string file;
        std::string pointer;
        std::string path;
        std::function<void(Node&)> bind;
    };
    std::map<std::string, Color, std::less<>> _palette;
    std::map<std::string, Node*, std::less<>> _nodes;
    std::vector<Deferred> _deferred;
};

}  // namespace engine
