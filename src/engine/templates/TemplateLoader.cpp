/*
 * Turns a JSON template into a tree of nodes in two stages. Resolving parses the text, follows its
 * base templates and merges palettes and overrides into one document, annotated with "$file",
 * "$ptr" and "$at" members that say where values came from. Building then walks that document,
 * creates nodes and components, and binds node references once the tree is complete. Faults inside
 * travel as exceptions, and Guarded turns them into the error text of the result. A loaded prefab
 * keeps the resolved document, so later instances repeat just the second stage.
 */
#include "engine/templates/TemplateLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/templates/TemplateBuild.h"
#include "engine/templates/TemplateError.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Palette = std::map<std::string, Color, std::less<>>;

// A template with its bases and overrides merged in. Building takes it as const, so one Resolved
// can serve many instances.
struct Resolved {
    Json root;
    Palette palette;
};

[[noreturn]] void Fail(const std::string& file, const std::string& pointer, const std::string& reason) {
    throw TemplateError(file, pointer.empty() ? "/" : pointer, reason);
}

// Members whose names start with "$" are the loader's own bookkeeping (where each value came
// from); none may come from a file, at any depth, or it would be taken for bookkeeping.
void RefuseBookkeepingNames(const Json& document, const std::string& file) {
    // Depth first, members in the file's order, so the fault named is the first one in the file.
    std::vector<std::pair<const Json*, std::string>> pending{{&document, ""}};
    while (!pending.empty()) {
        auto [value, pointer] = std::move(pending.back());
        pending.pop_back();
        const std::size_t next = pending.size();
        if (value->is_object()) {
            for (const auto& [key, member] : value->items()) {
                if (key.starts_with('$')) Fail(file, pointer + "/" + key, "unknown field");
                pending.emplace_back(&member, pointer + "/" + key);
            }
        } else if (value->is_array()) {
            for (std::size_t i = 0; i < value->size(); ++i) pending.emplace_back(&(*value)[i], pointer + "/" + std::to_string(i));
        }
        // The stack hands out its last entry first, so the new entries are turned round: members
        // a, b are stored as b, a, and a is visited next.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(next), pending.end());
    }
}

Json ParseDocument(std::string_view text, const std::string& file) {
    // The limits are checked on the raw text, before the parser builds a document from it.
    if (auto violation = JsonLimits::Violation(text, {TemplateLoader::MAX_FILE_BYTES, TemplateLoader::MAX_JSON_DEPTH})) {
        Fail(file, "", *violation);
    }
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) Fail(file, "", "not valid JSON");
    if (!document.is_object()) Fail(file, "", "expected an object");
    RefuseBookkeepingNames(document, file);
    return document;
}

void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& file, const std::string& pointer) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail(file, pointer + "/" + key, "unknown field");
    }
}

// "/" is left out because it separates the names in a node path; a name containing it could not be
// found by FindJsonNode.
bool IsNodeNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ' || c == '.' || c == '-';
}

// Inserting members can move the object's storage, so references and iterators to its members must
// not be used after this call.
void Locate(Json& object, const std::string& file, const std::string& pointer) {
    object["$file"] = file;
    object["$ptr"] = pointer;
}

// Checking the type against the registry here is what lets BuildNode use the factory without a
// null test, so components from overrides have to pass through this as well. Their own fields stay
// unchecked until a factory reads them.
void AnnotateComponents(Json& components, const std::string& file, const std::string& pointer) {
    if (!components.is_array()) Fail(file, pointer, "expected a list of components");
    for (std::size_t i = 0; i < components.size(); ++i) {
        Json& component = components[i];
        const std::string at = pointer + "/" + std::to_string(i);
        if (!component.is_object()) Fail(file, at, "expected a component object");
        auto type = component.find("type");
        if (type == component.end() || !type->is_string()) Fail(file, at + "/type", "expected a component type name");
        if (TemplateRegistry::Find(type->get<std::string>()) == nullptr) {
            Fail(file, at + "/type", "unknown component type \"" + type->get<std::string>() + "\"");
        }
        Locate(component, file, at);
    }
}

// Checks the shape of a node tree and records each object's file and pointer in it. Iterative, so
// the node depth limit, not the stack, decides what is too deep.
void AnnotateTree(Json& root, const std::string& file, const std::string& rootPointer) {
    struct Pending {
        Json* node;
        std::string pointer;
        int depth;
    };
    std::vector<Pending> stack{{&root, rootPointer, 1}};
    int count = 0;
    while (!stack.empty()) {
        Pending current = std::move(stack.back());
        stack.pop_back();
        Json& node = *current.node;
        const std::string& at = current.pointer;
        if (!node.is_object()) Fail(file, at, "expected a node object");
        // Counts this tree alone. Subtrees added by overrides are counted separately, so BuildTree
        // repeats the node and depth limits for the merged tree.
        if (++count > TemplateLoader::MAX_NODES) Fail(file, at, "more than " + std::to_string(TemplateLoader::MAX_NODES) + " nodes");
        if (current.depth > TemplateLoader::MAX_NODE_DEPTH) {
            Fail(file, at, "nodes nested deeper than " + std::to_string(TemplateLoader::MAX_NODE_DEPTH) + " levels");
        }
        // Has to come before Locate, whose "$file" and "$ptr" aren't in this list. For the same
        // reason a tree can't be annotated twice.
        CheckKeys(node, {"name", "active", "rect", "components", "children"}, file, at);
        auto name = node.find("name");
        if (name == node.end() || !name->is_string()) Fail(file, at + "/name", "expected a node name");
        const std::string text = name->get<std::string>();
        if (text.empty() || text.size() > 64 || !std::all_of(text.begin(), text.end(), IsNodeNameCharacter)) {
            Fail(file, at + "/name", "a node name is 1 to 64 characters of [A-Za-z0-9_ .-]");
        }
        if (auto rect = node.find("rect"); rect != node.end()) {
            if (!rect->is_object()) Fail(file, at + "/rect", "expected a rect object");
            Locate(*rect, file, at + "/rect");
        }
        if (auto components = node.find("components"); components != node.end()) {
            AnnotateComponents(*components, file, at + "/components");
        }
        // Annotated before its children are queued: adding members may copy this object's
        // storage, and with it the children the queue would point at.
        Locate(node, file, at);
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) Fail(file, at + "/children", "expected a list of nodes");
            for (std::size_t i = 0; i < children->size(); ++i) {
                stack.push_back({&(*children)[i], at + "/children/" + std::to_string(i), current.depth + 1});
            }
        }
    }
}

// Walks down by child name from the root, whose own name isn't part of the path: "body/title" is
// the child `title` of the child `body`, and an empty path is the root itself. Among siblings of
// equal name the first wins; BuildTree refuses such siblings later.
Json* FindJsonNode(Json& root, std::string_view path) {
    Json* node = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto children = node->find("children");
        if (children == node->end()) return nullptr;
        Json* next = nullptr;
        for (Json& child : *children) {
            if (child.value("name", std::string()) == name) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
    }
    return node;
}

// The entry under "$at" gives this one field its own origin, while the object's "$file" and "$ptr"
// stay as they are. A later override of the same key replaces both the value and its origin.
void SetFrom(Json& object, const std::string& key, const Json& value, const std::string& file, const std::string& pointer) {
    object[key] = value;
    object["$at"][key] = Json::array({file, pointer});
}

void ApplyOverride(Json& root, const std::string& path, const Json& partial, const std::string& file, const std::string& at) {
    Json* node = FindJsonNode(root, path);
    if (node == nullptr) Fail(file, at, "no node at path \"" + path + "\" to override");
    if (!partial.is_object()) Fail(file, at, "expected a partial node object");
    CheckKeys(partial, {"active", "rect", "components", "children", "addChildren"}, file, at);
    // The type isn't checked here; BuildNode does that and reports the place recorded by SetFrom.
    if (auto active = partial.find("active"); active != partial.end()) SetFrom(*node, "active", *active, file, at + "/active");
    if (auto rect = partial.find("rect"); rect != partial.end()) {
        if (!rect->is_object()) Fail(file, at + "/rect", "expected a rect object");
        Json& target = (*node)["rect"];
        // Indexing creates a null member when the node has no rect, so this test also covers a
        // missing one. A rect made here comes wholly from the override and is located there.
        if (!target.is_object()) {
            target = Json::object();
            Locate(target, file, at + "/rect");
        }
        for (const auto& [key, value] : rect->items()) SetFrom(target, key, value, file, at + "/rect/" + key);
    }
    if (auto components = partial.find("components"); components != partial.end()) {
        Json annotated = *components;
        AnnotateComponents(annotated, file, at + "/components");
        Json& existing = (*node)["components"];
        if (!existing.is_array()) existing = Json::array();
        for (std::size_t i = 0; i < annotated.size(); ++i) {
            const Json& change = annotated[i];
            const std::string type = change["type"].get<std::string>();
            // Components are matched by type and the first match takes the changes, so an override
            // can add a type the node lacks but not a second component of a type it has. An entry
            // pushed earlier from the same list is matched too.
            auto same = std::find_if(existing.begin(), existing.end(), [&](const Json& c) { return c["type"] == type; });
            if (same == existing.end()) {
                existing.push_back(change);
                continue;
            }
            for (const auto& [key, value] : change.items()) {
                if (key == "type" || key.starts_with('$')) continue;
                // A value is replaced whole; nested lists and objects aren't merged.
                SetFrom(*same, key, value, file, at + "/components/" + std::to_string(i) + "/" + key);
            }
        }
    }
    // The order matters when both keys are present: `children` empties the list first and
    // `addChildren` appends to it. From [a, b], `children` [c] with `addChildren` [d] gives [c,
    // d], and `addChildren` [d] alone gives [a, b, d].
    for (const char* key : {"children", "addChildren"}) {
        auto children = partial.find(key);
        if (children == partial.end()) continue;
        if (!children->is_array()) Fail(file, at + "/" + key, "expected a list of nodes");
        Json added = *children;
        for (std::size_t i = 0; i < added.size(); ++i) AnnotateTree(added[i], file, at + "/" + key + "/" + std::to_string(i));
        Json& target = (*node)["children"];
        if (std::string_view(key) == "children" || !target.is_array()) target = Json::array();
        for (Json& child : added) target.push_back(std::move(child));
    }
}

// Starts from the palette inherited from the base and replaces or adds entries by name. Since
// colours are looked up at build time, a derived template that redefines `accent` also recolours
// the base's "@accent" fields. An entry has to be a hex colour itself, not an "@" reference.
Palette ReadPalette(const Json& document, const std::string& file, Palette palette) {
    auto entries = document.find("palette");
    if (entries == document.end()) return palette;
    if (!entries->is_object()) Fail(file, "/palette", "expected an object of name: colour");
    for (const auto& [name, value] : entries->items()) {
        Color color;
        if (!value.is_string() || !ParseHexColor(value.get<std::string>(), color)) {
            Fail(file, "/palette/" + name, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        }
        if (name.empty() || !Resources::IsSafeName(name)) Fail(file, "/palette/" + name, "a palette name is [A-Za-z0-9_]");
        palette[name] = color;
    }
    return palette;
}

std::string FileLabel(std::string_view path) { return std::string(path) + ".json"; }

// Until the file is found, a fault belongs to whoever named the path, so it is reported at the
// cited place, such as "/base". From then on errors carry the file's own label.
Json ReadResource(std::string_view path, const std::string& citedFile, const std::string& citedPointer) {
    if (!Resources::IsSafeResourcePath(path) || path.empty()) Fail(citedFile, citedPointer, "unsafe resource path \"" + std::string(path) + "\"");
    auto file = Resources::Find(path, {".json"});
    if (!file) Fail(citedFile, citedPointer, "no template at \"" + std::string(path) + "\"");
    std::string error;
    auto text = JsonLimits::ReadFile(*file, error, TemplateLoader::MAX_FILE_BYTES);
    // Keeps what follows the last ": " of the message, because Fail adds the file and pointer
    // itself: "a: b" becomes "b", and a text without the separator stays whole.
    if (!text) Fail(FileLabel(path), "", error.substr(error.rfind(": ") == std::string::npos ? 0 : error.rfind(": ") + 2));
    return ParseDocument(*text, FileLabel(path));
}

// `chain` holds the templates on the way here (for cycles), `bases` how many of them are bases.
Resolved ResolveDocument(Json document, const std::string& file, std::vector<std::string>& chain, int bases) {
    CheckKeys(document, {"format", "base", "palette", "root", "overrides"}, file, "");
    if (auto format = document.find("format"); format != document.end() && *format != 1) {
        Fail(file, "/format", "unsupported format (only 1 is known)");
    }
    Resolved resolved;
    auto base = document.find("base");
    auto root = document.find("root");
    if (base != document.end()) {
        if (root != document.end()) Fail(file, "/root", "a template with a base has no root of its own");
        if (!base->is_string()) Fail(file, "/base", "expected a resource path");
        const std::string basePath = base->get<std::string>();
        // `chain` holds the paths followed so far. With a based on b and b based on a, it is [a,
        // b] when b's base is examined, and finding a there ends the recursion.
        if (std::find(chain.begin(), chain.end(), basePath) != chain.end()) {
            Fail(file, "/base", "base templates form a cycle through \"" + basePath + "\"");
        }
        // `bases` is the number already followed, starting at 0, so exactly MAX_BASE_CHAIN of them
        // are allowed. This also bounds the recursion below.
        if (bases >= TemplateLoader::MAX_BASE_CHAIN) {
            Fail(file, "/base", "more than " + std::to_string(TemplateLoader::MAX_BASE_CHAIN) + " base templates in a chain");
        }
        chain.push_back(basePath);
        // The base comes back fully resolved, with its own overrides applied, before this
        // document's palette and overrides go on top. That is how the most derived template wins.
        resolved = ResolveDocument(ReadResource(basePath, file, "/base"), FileLabel(basePath), chain, bases + 1);
    } else {
        if (root == document.end()) Fail(file, "/root", "required (or a base)");
        resolved.root = std::move(*root);
        AnnotateTree(resolved.root, file, "/root");
    }
    resolved.palette = ReadPalette(document, file, std::move(resolved.palette));
    if (auto overrides = document.find("overrides"); overrides != document.end()) {
        if (!overrides->is_object()) Fail(file, "/overrides", "expected an object of node path: changes");
        // Applied in file order on the same tree, so an override can address a node that an
        // earlier one added.
        for (const auto& [path, partial] : overrides->items()) {
            ApplyOverride(resolved.root, path, partial, file, "/overrides/" + path);
        }
    }
    return resolved;
}

// --- building -------------------------------------------------------------------------------

void ApplyRect(RectTransform& t, TemplateFields& fields) {
    // `stretch` sets starting values that the fields read below may still replace. The same order
    // lets `anchorMin` and `anchorMax` refine `anchor`: `anchor` [0.5, 0.5] with `anchorMin` [0,
    // 0.5] leaves (0, 0.5) and (0.5, 0.5).
    if (fields.Bool("stretch", false)) {
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.sizeDelta = {0, 0};
        t.anchoredPosition = {0, 0};
    }
    if (fields.Has("anchor")) t.anchorMin = t.anchorMax = fields.Vec2("anchor", {}, 10);
    t.anchorMin = fields.Vec2("anchorMin", t.anchorMin, 10);
    t.anchorMax = fields.Vec2("anchorMax", t.anchorMax, 10);
    t.pivot = fields.Vec2("pivot", t.pivot, 10);
    t.anchoredPosition = fields.Vec2("position", t.anchoredPosition);
    // Read after the anchors are final, because the check below depends on them per axis. With
    // anchors (0, 0.5) and (1, 0.5), a size of [-20, 30] passes, while [-20, -30] fails on y.
    const Vector2 size = fields.Vec2("size", t.sizeDelta);
    // Beyond stretched anchors a negative size is an inset; over a single anchor point it is the size.
    if ((size.x < 0 && t.anchorMin.x == t.anchorMax.x) || (size.y < 0 && t.anchorMin.y == t.anchorMax.y)) {
        fields.Fail("size", "sizes are 0 or more where the anchors meet");
    }
    t.sizeDelta = size;
    // A lone number turns the node about z; a list sets the angles by axis. IsNumber doesn't mark
    // the field as read, but the getter in either branch does.
    if (fields.IsNumber("rotation")) {
        t.localEulerAngles = {0, 0, fields.Float("rotation", 0, -3600, 3600)};
    } else {
        t.localEulerAngles = fields.Vec3("rotation", t.localEulerAngles, 3600);
    }
    t.localScale = fields.Vec3("scale", t.localScale);
    fields.CheckAllRead();
}

struct Builder {
    TemplateBuild& build;

    std::unique_ptr<Node> BuildTree(const Json& rootJson) {
        struct Pending {
            const Json* json;
            Node* parent;
            std::string path;
            int depth;
        };
        // Owns the tree during the walk, so an exception part way releases the nodes built so far.
        std::unique_ptr<Node> root;
        std::vector<Pending> stack{{&rootJson, nullptr, "", 1}};
        while (!stack.empty()) {
            Pending current = std::move(stack.back());
            stack.pop_back();
            const Json& json = *current.json;
            auto [file, pointer] = TemplateBuild::Where(json, "");
            if (build.NodeCount() >= TemplateLoader::MAX_NODES) {
                Fail(file, pointer, "more than " + std::to_string(TemplateLoader::MAX_NODES) + " nodes");
            }
            if (current.depth > TemplateLoader::MAX_NODE_DEPTH) {
                Fail(file, pointer, "nodes nested deeper than " + std::to_string(TemplateLoader::MAX_NODE_DEPTH) + " levels");
            }
            auto owned = std::make_unique<Node>(json["name"].get<std::string>());
            Node& node = current.parent != nullptr ? current.parent->AddChild(std::move(owned)) : *(root = std::move(owned));
            // Looked up before AddNode registers the path. A second child `icon` of `bar` would
            // have the same path, "bar/icon", and references could not tell the two apart.
            if (current.parent != nullptr && build.NodeAt(current.path) != nullptr) {
                Fail(file, pointer + "/name", "another child of the same parent is named \"" + node.Name() + "\"");
            }
            build.AddNode(current.path, node);
            // Components are made before the node's children exist, so a reference to another node
            // goes through NodeRef and is bound after the walk.
            BuildNode(json, node);
            if (auto children = json.find("children"); children != json.end()) {
                // Reversed onto the stack, so children are built (and named) in order.
                for (std::size_t i = children->size(); i-- > 0;) {
                    const Json& child = (*children)[i];
                    const std::string name = child["name"].get<std::string>();
                    // The root's path is empty and its children start without a slash, giving
                    // "body" and then "body/title", the same form FindJsonNode takes.
                    stack.push_back({&child, &node, current.path.empty() ? name : current.path + "/" + name, current.depth + 1});
                }
            }
        }
        return root;
    }

    void BuildNode(const Json& json, Node& node) {
        if (auto active = json.find("active"); active != json.end()) {
            if (!active->is_boolean()) {
                auto [file, pointer] = TemplateBuild::Where(json, "active");
                Fail(file, pointer, "expected true or false");
            }
            node.SetActive(active->get<bool>());
        }
        if (auto rect = json.find("rect"); rect != json.end()) {
            TemplateFields fields(*rect, build);
            ApplyRect(node.Transform(), fields);
        }
        if (auto components = json.find("components"); components != json.end()) {
            for (const Json& component : *components) {
                const ComponentFactory* factory = TemplateRegistry::Find(component["type"].get<std::string>());
                TemplateFields fields(component, build);
                (*factory)(node, fields);
                fields.CheckAllRead();
            }
        }
    }
};

// Uses a fresh TemplateBuild per call, so no node pointer passes from one instance to the next.
// References are resolved after the walk because they may point at a node built later than the one
// holding them.
TemplateLoader::Built BuildResolved(const Resolved& resolved) {
    TemplateBuild build(resolved.palette);
    Builder builder{build};
    std::unique_ptr<Node> root = builder.BuildTree(resolved.root);
    build.ResolveReferences();
    return {std::move(root), {}};
}

// Runs a step and turns an exception into a default result with `error` set, so the result type
// needs a default constructor and that member. TemplateError is caught first, as it derives from
// std::exception and its text already names file and pointer.
template <class Step>
auto Guarded(const std::string& file, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (const TemplateError& error) {
        using Result = decltype(step());
        Result result{};
        result.error = error.what();
        return result;
    } catch (const std::exception& error) {
        using Result = decltype(step());
        Result result{};
        result.error = "Template " + file + ": /: " + error.what();
        return result;
    }
}

}  // namespace

TemplateLoader::Built TemplateLoader::Build(std::string_view path) {
    const std::string file = FileLabel(path);
    return Guarded(file, [&] {
        // The template's own path opens the chain, so a base that leads back to it is found as a
        // cycle.
        std::vector<std::string> chain{std::string(path)};
        return BuildResolved(ResolveDocument(ReadResource(path, file, ""), file, chain, 0));
    });
}

// The text has no resource path, so the chain starts empty and `name` serves just for messages.
// Bases are still read as resources.
TemplateLoader::Built TemplateLoader::BuildText(std::string_view text, const std::string& name) {
    return Guarded(name, [&] {
        std::vector<std::string> chain;
        return BuildResolved(ResolveDocument(ParseDocument(text, name), name, chain, 0));
    });
}

TemplateLoader::Loaded TemplateLoader::Load(std::string_view path) {
    const std::string file = FileLabel(path);
    return Guarded(file, [&]() -> Loaded {
        std::vector<std::string> chain{std::string(path)};
        auto resolved = std::make_shared<const Resolved>(ResolveDocument(ReadResource(path, file, ""), file, chain, 0));
        // Built once now to validate; the first instantiation takes that tree.
        auto first = std::make_shared<std::unique_ptr<Node>>(BuildResolved(*resolved).root);
        // Copies of the prefab share `first`, so the validated tree is handed out once. Moving it
        // out leaves a null pointer, and calls after that build a new tree from the kept document
        // without reading the template files again.
        Prefab prefab = [resolved, first, file]() -> std::unique_ptr<Node> {
            if (*first) return std::move(*first);
            try {
                return BuildResolved(*resolved).root;
            } catch (const std::exception& error) {
                // An asset removed since the template was checked: an empty node keeps the caller going.
                Log::Error(error.what());
                return std::make_unique<Node>(file);
            }
        };
        return {std::move(prefab), {}};
    });
}

// The path is checked before it is joined to the asset root. With the error_code overload a file
// system failure counts as "not there" instead of throwing.
bool TemplateLoader::Exists(std::string_view path) {
    if (path.empty() || !Resources::IsSafeResourcePath(path)) return false;
    std::error_code error;
    const auto file = Paths::AssetRoot() / (std::string(path) + ".json");
    return std::filesystem::is_regular_file(file, error);
}

void TemplateLoader::InstallPrefabResolver() {
    Prefabs::SetResolver([](const std::string& path) -> Prefab {
        // A missing template gives an empty prefab silently, while one that exists but fails to
        // load is logged as well. The caller gets an empty prefab in both cases.
        if (!Exists(path)) return {};
        Loaded loaded = Load(path);
        if (!loaded.prefab) Log::Error(loaded.error);
        return loaded.prefab;
    });
}

}  // namespace engine
