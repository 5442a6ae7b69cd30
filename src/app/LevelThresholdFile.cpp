/*
 * Reads a level's three thresholds by walking from its file through its bases, and writes them by
 * splicing text into the level's own file. Writing runs on two tracks: Edited changes a parsed
 * copy to get the expected document, EditText changes the raw text, and the two must parse to the
 * same value before Write stores anything. The regex edits may therefore be simple, because a
 * splice in the wrong place is caught by that comparison.
 */
#include "app/LevelThresholdFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <cctype>
#include <regex>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/JsonLimits.h"
#include "engine/Resources.h"
#include "puzzle/LevelTemplates.h"

namespace app {
namespace {

using Json = nlohmann::json;

constexpr const char* KEY = "LevelDifficult";
// Bounds the walk in Read, which would otherwise never end on files naming each other as base.
// Depths 0 to 8 allow the level itself plus eight bases.
constexpr int MAX_BASES = 8;

std::optional<std::filesystem::path> FileOf(const std::string& resourcePath) {
    return engine::Resources::Find(resourcePath, {".json"});
}

// The limits are applied to the raw text, before a parser sees it.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error) {
    auto text = engine::JsonLimits::ReadFile(file, error);
    if (!text || !engine::JsonLimits::Accept(*text, file.string(), error)) return std::nullopt;
    return text;
}

bool IsPuzzleObject(const Json& component) {
    return component.is_object() && component.contains("type") && component["type"] == "PuzzleObject";
}

// The PuzzleObject component of a node tree, depth first.
Json* PuzzleObjectIn(Json& node) {
    if (!node.is_object()) return nullptr;
    // A node's own components come before its children, so the PuzzleObject found is the first in
    // depth-first order, even if deeper ones exist.
    if (node.contains("components") && node["components"].is_array()) {
        for (Json& component : node["components"]) {
            if (IsPuzzleObject(component)) return &component;
        }
    }
    if (node.contains("children") && node["children"].is_array()) {
        for (Json& child : node["children"]) {
            if (Json* found = PuzzleObjectIn(child)) return found;
        }
    }
    return nullptr;
}

// Where a file keeps its own thresholds: the own tree's PuzzleObject, or the root override's.
Json* OwnPuzzleObject(Json& file) {
    // A file with a root is searched there alone; its overrides are not consulted even when the
    // root has no PuzzleObject.
    if (file.contains("root")) return PuzzleObjectIn(file["root"]);
    if (file.contains("overrides") && file["overrides"].is_object() && file["overrides"].contains("")) {
        return PuzzleObjectIn(file["overrides"][""]);
    }
    return nullptr;
}

std::string ArrayText(const LevelThresholdFile::Percent& percent) {
    return "[" + std::to_string(percent[0]) + ", " + std::to_string(percent[1]) + ", " + std::to_string(percent[2]) + "]";
}

// The one place matching `pattern`, or nothing when there is none or more than one.
std::optional<std::smatch> OnlyMatch(const std::string& text, const std::regex& pattern) {
    // The returned match holds iterators into `text`, so that string must outlive it and stay
    // unchanged while positions are read.
    auto begin = std::sregex_iterator(text.begin(), text.end(), pattern);
    const auto end = std::sregex_iterator();
    if (begin == end) return std::nullopt;
    std::smatch first = *begin;
    if (++begin != end) return std::nullopt;
    return first;
}

std::string Splice(const std::string& text, std::size_t at, std::size_t length, const std::string& with) {
    return text.substr(0, at) + with + text.substr(at + length);
}

// The text edit, without checking its meaning.
std::optional<std::string> EditText(const std::string& text, const Json& file, const std::string& array) {
    // Tries the smallest edit first: replace the thresholds, else add them to the PuzzleObject,
    // else add a PuzzleObject to the root's override, creating whichever enclosing parts are
    // absent. Patterns match anywhere in the text, without regard to nesting, so a match is used
    // only if it is unique. An ambiguous one falls through or gives nothing.
    static const std::regex existing("\"LevelDifficult\"\\s*:\\s*\\[[^\\]]*\\]");
    static const std::regex puzzleType("\"type\"\\s*:\\s*\"PuzzleObject\"");
    static const std::regex rootOverride("\"\"\\s*:\\s*\\{");
    static const std::regex overrides("\"overrides\"\\s*:\\s*\\{");
    if (auto found = OnlyMatch(text, existing)) {
        return Splice(text, found->position(), found->length(), std::string("\"") + KEY + "\": " + array);
    }
    if (auto found = OnlyMatch(text, puzzleType)) {
        // Inserting right after the type's value, with a leading comma, works whether or not more
        // members follow: `"type": "PuzzleObject"}` becomes `"type": "PuzzleObject",
        // "LevelDifficult": [60, 70, 80]}`.
        const std::size_t after = found->position() + found->length();
        return Splice(text, after, 0, std::string(", \"") + KEY + "\": " + array);
    }
    // A file with its own tree gets its thresholds inside that tree or not at all; the overrides
    // built below are for files on a base.
    if (file.contains("root")) return std::nullopt;
    const std::string component = std::string("{\"type\": \"PuzzleObject\", \"") + KEY + "\": " + array + "}";
    const bool hasOverrides = file.contains("overrides") && file["overrides"].is_object();
    if (hasOverrides && file["overrides"].contains("")) {
        const Json& root = file["overrides"][""];
        auto found = OnlyMatch(text, rootOverride);
        if (!found) return std::nullopt;
        const std::size_t after = found->position() + found->length();
        if (!root.contains("components")) return Splice(text, after, 0, "\"components\": [" + component + "], ");
        // Into the root override's own components list: the first "components" after its brace.
        static const std::regex components("\"components\"\\s*:\\s*\\[");
        std::smatch list;
        const std::string rest = text.substr(after);
        if (!std::regex_search(rest, list, components)) return std::nullopt;
        // The match position counts from the start of `rest`, so `after` is added to get an offset
        // in `text`. The component goes first in the list, as Edited puts it in the expected
        // document.
        return Splice(text, after + list.position() + list.length(), 0, component + ", ");
    }
    if (hasOverrides) {
        auto found = OnlyMatch(text, overrides);
        if (!found) return std::nullopt;
        // The separating comma is written only when another override follows, since JSON allows no
        // trailing comma.
        const bool empty = file["overrides"].empty();
        return Splice(text, found->position() + found->length(), 0,
                      "\"\": {\"components\": [" + component + "]}" + (empty ? "" : ", "));
    }
    // The last brace closes the top-level object. Stepping back over white space puts the comma
    // directly behind the last member, and the file's own line break stays before the closing
    // brace.
    const std::size_t last = text.rfind('}');
    if (last == std::string::npos) return std::nullopt;
    std::size_t end = last;
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return Splice(text, end, 0, ",\n  \"overrides\": {\"\": {\"components\": [" + component + "]}}");
}

}  // namespace

// The nearest file that has the key decides. If its value is not three integers the result is
// nothing; the search does not go on to the base for a better one.
std::optional<LevelThresholdFile::Percent> LevelThresholdFile::Read(const std::string& levelName) {
    std::string resource = std::string(LEVEL_TEMPLATE_FOLDER) + levelName;
    for (int depth = 0; depth <= MAX_BASES; ++depth) {
        auto path = FileOf(resource);
        if (!path) return std::nullopt;
        std::string error;
        auto text = ReadText(*path, error);
        if (!text) return std::nullopt;
        // With exceptions off, broken JSON parses to a discarded value, which fails the object
        // test below.
        Json file = Json::parse(*text, nullptr, false);
        if (!file.is_object()) return std::nullopt;
        if (Json* puzzle = OwnPuzzleObject(file); puzzle != nullptr && puzzle->contains(KEY)) {
            const Json& values = (*puzzle)[KEY];
            if (!values.is_array() || values.size() != 3) return std::nullopt;
            Percent percent{};
            for (std::size_t i = 0; i < 3; ++i) {
                if (!values[i].is_number_integer()) return std::nullopt;
                percent[i] = values[i].get<int>();
            }
            return percent;
        }
        if (!file.contains("base") || !file["base"].is_string()) return std::nullopt;
        resource = file["base"].get<std::string>();
    }
    return std::nullopt;
}

std::optional<std::string> LevelThresholdFile::Edited(const std::string& text, const Percent& percent, std::string& error) {
    const Json before = Json::parse(text, nullptr, false);
    if (!before.is_object() || (!before.contains("root") && !before.contains("base"))) {
        error = "not a level file";
        return std::nullopt;
    }
    // The expected document is built from the parsed file, independently of the text edit, so that
    // it can serve as the check on it.
    Json expected = before;
    const Json values = Json::array({percent[0], percent[1], percent[2]});
    if (Json* puzzle = OwnPuzzleObject(expected)) {
        (*puzzle)[KEY] = values;
    } else if (expected.contains("root")) {
        error = "the level has no PuzzleObject";
        return std::nullopt;
    } else {
        // Indexing creates the overrides object and its empty-named entry when they are absent.
        Json& root = expected["overrides"][""];
        if (!root.contains("components")) root["components"] = Json::array();
        // Array order counts in the comparison below, so the component must go to the front here
        // just as in EditText. The braces of string-keyed pairs build a JSON object.
        root["components"].insert(root["components"].begin(), Json{{"type", "PuzzleObject"}, {KEY, values}});
    }
    auto edited = EditText(text, before, ArrayText(percent));
    // The edit must mean exactly the old file plus the thresholds; anything else is refused
    // rather than written.
    if (!edited || Json::parse(*edited, nullptr, false) != expected) {
        error = "the thresholds cannot be written in place without touching the rest of the file";
        return std::nullopt;
    }
    return edited;
}

// Only the level's own file is changed, even when Read would find the thresholds in a base; other
// levels on that base keep theirs.
bool LevelThresholdFile::Write(const std::string& levelName, const Percent& percent, std::string& error) {
    auto path = FileOf(std::string(LEVEL_TEMPLATE_FOLDER) + levelName);
    if (!path) {
        error = levelName + ": no level file";
        return false;
    }
    auto text = ReadText(*path, error);
    if (!text) return false;
    auto edited = Edited(*text, percent, error);
    if (!edited) {
        error = path->string() + ": " + error;
        return false;
    }
    // Unchanged text counts as success and leaves the file untouched on disk.
    if (*edited == *text) return true;
    if (!engine::WriteFileAtomically(*path, *edited)) {
        error = path->string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace app
