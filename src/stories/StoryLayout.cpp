/*
 * Turns the story layout's JSON text into a StoryLayout, or into one error line that names the
 * place of the first fault. Parse checks the limits, parses, and passes the tree down through the
 * Read functions, each of which wraps its object in Members to check keys and fetch typed values.
 * Trouble is reported by throwing Fault, which Parse catches, so a layout is returned whole or not
 * at all. The pointer text grows with each level, so errors carry a full path.
 */
#include "stories/StoryLayout.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "engine/JsonNumbers.h"
#include "engine/Resources.h"

namespace {

using Json = nlohmann::json;

// A fault at one place of the layout; Parse turns it into the error text.
struct Fault : std::runtime_error {
    Fault(const std::string& pointer, const std::string& reason) : std::runtime_error(pointer + ": " + reason) {}
};

// The members of one object, each read at most once; anything else it holds is a fault.
class Members {
public:
    // Checks the keys up front, so a misspelt optional member is an error and not a silent
    // default. An extra member "foo" in the first panel gives "/manga/panels/0/foo: unknown
    // member". A new member has to be added to the caller's `known` list as well as read.
    Members(const Json& object, std::string pointer, std::initializer_list<const char*> known) : _object(object), _pointer(std::move(pointer)) {
        if (!object.is_object()) throw Fault(Where(), "expected an object");
        for (const auto& member : object.items()) {
            const std::string& key = member.key();
            if (std::none_of(known.begin(), known.end(), [&](const char* name) { return key == name; })) {
                throw Fault(_pointer + "/" + key, "unknown member");
            }
        }
    }

    const Json* Find(const char* key) const {
        auto found = _object.find(key);
        return found != _object.end() ? &*found : nullptr;
    }
    std::string At(const char* key) const { return _pointer + "/" + key; }
    // The root's own pointer is empty, which would leave the error text without a place.
    std::string Where() const { return _pointer.empty() ? "/" : _pointer; }

    // A resource path; empty when absent and not required.
    std::string Path(const char* key, bool required) const {
        const Json* value = Find(key);
        if (value == nullptr) {
            if (required) throw Fault(At(key), "required");
            return {};
        }
        if (!value->is_string()) throw Fault(At(key), "expected a resource path");
        const std::string path = value->get<std::string>();
        if (!engine::Resources::IsSafeResourcePath(path)) throw Fault(At(key), "unsafe resource path \"" + path + "\"");
        return path;
    }
    std::string Name(const char* key) const {
        const Json* value = Find(key);
        // An empty name makes AddSkeleton keep the skeleton's own start animation.
        if (value == nullptr) return {};
        if (!value->is_string() || value->get_ref<const std::string&>().size() > 256) throw Fault(At(key), "expected a name of up to 256 characters");
        return value->get<std::string>();
    }
    bool Bool(const char* key, bool fallback) const {
        const Json* value = Find(key);
        if (value == nullptr) return fallback;
        if (!value->is_boolean()) throw Fault(At(key), "expected true or false");
        return value->get<bool>();
    }
    float Number(const char* key, float fallback, float min, float max) const {
        const Json* value = Find(key);
        // The fallback is returned as given, without the range check.
        return value == nullptr ? fallback : NumberAt(*value, At(key), min, max);
    }
    // [x, y] within ±MAX_COORDINATE (sizes: 0 … MAX_COORDINATE).
    engine::Vector2 Pair(const char* key, engine::Vector2 fallback, bool isSize) const {
        const Json* value = Find(key);
        return value == nullptr ? fallback : PairAt(*value, At(key), isSize);
    }
    const Json& List(const char* key, std::size_t maxCount) const {
        // Static because the method returns a reference; an absent list then reads as one with no
        // entries.
        static const Json empty = Json::array();
        const Json* value = Find(key);
        if (value == nullptr) return empty;
        if (!value->is_array()) throw Fault(At(key), "expected a list");
        if (value->size() > maxCount) throw Fault(At(key), "more than " + std::to_string(maxCount) + " entries");
        return *value;
    }

    // Static and given a full pointer, so that list elements, which have no key, can be read too.
    // Both bounds are themselves allowed values.
    static float NumberAt(const Json& value, const std::string& pointer, float min, float max) {
        // A number that ToFloat cannot convert is reported just like a value of another type.
        const auto number = value.is_number() ? engine::JsonNumbers::ToFloat(value) : std::nullopt;
        if (!number) throw Fault(pointer, "expected a number");
        if (*number < min || *number > max) throw Fault(pointer, "out of range " + std::to_string(min) + " .. " + std::to_string(max));
        return *number;
    }
    static engine::Vector2 PairAt(const Json& value, const std::string& pointer, bool isSize) {
        if (!value.is_array() || value.size() != 2) throw Fault(pointer, "expected [x, y]");
        // Sizes start at 0; positions may be negative.
        const float min = isSize ? 0 : -StoryLayout::MAX_COORDINATE;
        // The index goes into the pointer: a bad y in the film's second point is reported at
        // "/film/points/1/1".
        return {NumberAt(value[0], pointer + "/0", min, StoryLayout::MAX_COORDINATE),
                NumberAt(value[1], pointer + "/1", min, StoryLayout::MAX_COORDINATE)};
    }

private:
    // Held by reference, so the JSON object must outlive this reader; Find and List also hand out
    // references into it. Parse keeps the tree alive until the last Read function has returned.
    const Json& _object;
    std::string _pointer;
};

StoryCharacter ReadCharacter(const Json& json, const std::string& pointer) {
    const Members m(json, pointer, {"skeleton", "animation", "at", "scale", "flip"});
    StoryCharacter character;
    character.skeleton = m.Path("skeleton", true);
    character.animation = m.Name("animation");
    character.at = m.Pair("at", {0, 0}, false);
    // Negative scales are refused; mirroring goes through `flip`, which BuildPanel applies as a
    // half turn about the y axis.
    character.scale = m.Number("scale", 1, 0, StoryLayout::MAX_SCALE);
    character.flip = m.Bool("flip", false);
    return character;
}

StoryPanel ReadPanel(const Json& json, const std::string& pointer) {
    const Members m(json, pointer, {"rect", "skeleton", "animation", "characters"});
    StoryPanel panel;
    // Read by hand, since Pair takes two numbers and the rectangle has four.
    const Json* rect = m.Find("rect");
    if (rect == nullptr) throw Fault(m.At("rect"), "required");
    if (!rect->is_array() || rect->size() != 4) throw Fault(m.At("rect"), "expected [x, y, width, height]");
    float values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const float min = i < 2 ? -StoryLayout::MAX_COORDINATE : 0;  // a corner, then a size
        values[i] = Members::NumberAt((*rect)[i], m.At("rect") + "/" + std::to_string(i), min, StoryLayout::MAX_COORDINATE);
    }
    // BuildPanel adds half the size to the corner to get the panel's centre: corner (100, 200)
    // with size (400, 300) is centred at (300, 350).
    panel.corner = {values[0], values[1]};
    panel.size = {values[2], values[3]};
    panel.skeleton = m.Path("skeleton", true);
    panel.animation = m.Name("animation");
    const Json& characters = m.List("characters", StoryLayout::MAX_CHARACTERS);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        panel.characters.push_back(ReadCharacter(characters[i], m.At("characters") + "/" + std::to_string(i)));
    }
    return panel;
}

StoryManga ReadManga(const Json& json) {
    const Members m(json, "/manga", {"background", "panels"});
    StoryManga manga;
    manga.background = m.Path("background", false);
    const Json& panels = m.List("panels", StoryLayout::MAX_PANELS);
    // The order in the file is kept, and it sets the order and timing of the reveal in
    // StoriesController::Manga.
    for (std::size_t i = 0; i < panels.size(); ++i) manga.panels.push_back(ReadPanel(panels[i], m.At("panels") + "/" + std::to_string(i)));
    return manga;
}

StoryFilm ReadFilm(const Json& json) {
    const Members m(json, "/film", {"background", "skeleton", "size", "points"});
    StoryFilm film;
    film.background = m.Path("background", false);
    film.skeleton = m.Path("skeleton", true);
    // The struct's own default serves as the fallback. BuildFilm uses this one size for the
    // skeleton and for each screen's place.
    film.size = m.Pair("size", film.size, true);
    const Json& points = m.List("points", StoryLayout::MAX_POINTS);
    // Entry i is the place where RunStartStory puts screen i + 1.
    for (std::size_t i = 0; i < points.size(); ++i) film.points.push_back(Members::PairAt(points[i], m.At("points") + "/" + std::to_string(i), false));
    return film;
}

}  // namespace

std::optional<StoryLayout> StoryLayout::Parse(std::string_view text, std::string& error) {
    // Runs on the raw text, before a tree is built from it.
    if (auto violation = engine::JsonLimits::Violation(text)) {
        error = "/: " + *violation;
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "/: not valid JSON";
        return std::nullopt;
    }
    try {
        // An empty pointer for the root makes member paths start with a single slash, such as
        // "/cover".
        const Members m(json, "", {"cover", "manga", "film"});
        StoryLayout layout;
        layout.cover = m.Path("cover", false);
        // An absent story leaves its optional empty; StoriesScreen then builds no node for it and
        // the controller skips it.
        if (const Json* manga = m.Find("manga")) layout.manga = ReadManga(*manga);
        if (const Json* film = m.Find("film")) layout.film = ReadFilm(*film);
        return layout;
    } catch (const Fault& fault) {
        error = fault.what();
        return std::nullopt;
    }
}
