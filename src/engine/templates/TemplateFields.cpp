/*
 * Reads one JSON object of a template field by field, turning raw values into checked engine
 * values or throwing a TemplateError that says where the bad value came from. The getters fetch
 * their value through Field, which notes the key as read, and CheckAllRead later compares the
 * object's members with that record, so it has to run after the last getter. Palette colours and
 * node references go through the shared TemplateBuild, where references wait until the tree
 * exists.
 */
#include "engine/templates/TemplateFields.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/templates/TemplateBuild.h"
#include "engine/templates/TemplateError.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The result goes to `color` only once the digits have passed, so the caller's colour is untouched
// on failure. Without an alpha pair the fourth channel keeps its 1. For "#ff8000" three pairs are
// read, 255, 128 and 0, giving about (1, 0.502, 0, 1).
bool ParseHexColor(std::string_view text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Both arguments are kept by reference and have to outlive this object. The JSON object should
// carry the loader's "$file" and "$ptr" members, which locate the errors.
TemplateFields::TemplateFields(const Json& object, TemplateBuild& build) : _object(object), _build(build) {}
TemplateFields::~TemplateFields() = default;

// A plain probe: the key isn't marked as read, so a field merely probed with this or IsNumber
// still fails CheckAllRead.
bool TemplateFields::Has(std::string_view key) const { return _object.contains(std::string(key)); }

bool TemplateFields::IsNumber(std::string_view key) const {
    auto found = _object.find(std::string(key));
    return found != _object.end() && found->is_number();
}

// Marks the key as read even when it is absent, which does no harm because CheckAllRead walks the
// object's members, not this set. The pointer refers into `_object`.
const Json* TemplateFields::Field(std::string_view key) {
    _read.insert(std::string(key));
    auto found = _object.find(std::string(key));
    return found != _object.end() ? &*found : nullptr;
}

void TemplateFields::Fail(std::string_view key, const std::string& reason) const {
    auto [file, pointer] = TemplateBuild::Where(_object, key);
    throw TemplateError(file, pointer, reason);
}

// `type` selects the factory and "$" members are the loader's annotations, so neither counts as an
// unread field. The first leftover member in the object's order is the one reported.
void TemplateFields::CheckAllRead() const {
    for (const auto& [key, value] : _object.items()) {
        if (key == "type" || key.starts_with('$')) continue;
        if (!_read.contains(key)) Fail(key, "unknown field");
    }
}

float TemplateFields::Number(const Json& value, std::string_view key, float min, float max) const {
    if (!value.is_number()) Fail(key, "expected a number");
    const double number = value.get<double>();
    // Tested before the range, because NaN compares false with both limits and would pass.
    if (!std::isfinite(number)) Fail(key, "not a finite number");
    if (number < min || number > max) {
        Fail(key, "out of range " + std::to_string(min) + " .. " + std::to_string(max));
    }
    return static_cast<float>(number);
}

bool TemplateFields::Bool(std::string_view key, bool fallback) {
    const Json* value = Field(key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Fail(key, "expected true or false");
    return value->get<bool>();
}

float TemplateFields::Float(std::string_view key, float fallback, float min, float max) {
    const Json* value = Field(key);
    return value == nullptr ? fallback : Number(*value, key, min, max);
}

int TemplateFields::Int(std::string_view key, int fallback, int min, int max) {
    const Json* value = Field(key);
    if (value == nullptr) return fallback;
    if (!value->is_number_integer()) Fail(key, "expected a whole number");
    const auto number = value->get<long long>();
    // Compared before the narrowing to int: 5000000000 is reported as out of range, not wrapped to
    // 705032704.
    if (number < min || number > max) {
        Fail(key, "out of range " + std::to_string(min) + " .. " + std::to_string(max));
    }
    return static_cast<int>(number);
}

std::string TemplateFields::String(std::string_view key, std::string fallback, std::size_t maxLength) {
    const Json* value = Field(key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) Fail(key, "expected a string");
    std::string text = value->get<std::string>();
    if (text.size() > maxLength) Fail(key, "longer than " + std::to_string(maxLength) + " characters");
    return text;
}

// The result is the position in `names`, so callers depend on the order of that list: with
// {"left", "right"} the text "right" gives 1. A value that isn't a string skips the search and
// ends in the same error, which lists the accepted names.
int TemplateFields::Enum(std::string_view key, std::initializer_list<std::string_view> names, int fallback) {
    const Json* value = Field(key);
    if (value == nullptr) return fallback;
    std::string allowed;
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        int index = 0;
        for (std::string_view name : names) {
            if (text == name) return index;
            ++index;
        }
    }
    for (std::string_view name : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    Fail(key, "expected one of " + allowed);
}

Vector2 TemplateFields::Vec2(std::string_view key, Vector2 fallback, float limit) {
    const Json* value = Field(key);
    if (value == nullptr) return fallback;
    if (!value->is_array() || value->size() != 2) Fail(key, "expected [x, y]");
    // Number gets the field's key, not the element's index, so a bad coordinate is reported at the
    // whole field. `fallback` isn't range checked.
    return Vector2{Number((*value)[0], key, -limit, limit), Number((*value)[1], key, -limit, limit)};
}

Vector3 TemplateFields::Vec3(std::string_view key, Vector3 fallback, float limit) {
    const Json* value = Field(key);
    if (value == nullptr) return fallback;
    if (!value->is_array() || value->size() < 2 || value->size() > 3) Fail(key, "expected [x, y] or [x, y, z]");
    Vector3 result{Number((*value)[0], key, -limit, limit), Number((*value)[1], key, -limit, limit), fallback.z};
    if (value->size() == 3) result.z = Number((*value)[2], key, -limit, limit);
    return result;
}

Color TemplateFields::ColorValue(std::string_view key, Color fallback) {
    const Json* value = Field(key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) Fail(key, "expected a colour \"#rrggbb\"");
    const std::string text = value->get<std::string>();
    Color color;
    // "@accent" looks up "accent". The palette is already merged by now, so a name redefined by a
    // derived template gives its new colour here.
    if (text.starts_with('@')) {
        if (!_build.PaletteColor(std::string_view(text).substr(1), color)) Fail(key, "no palette colour \"" + text.substr(1) + "\"");
        return color;
    }
    if (!ParseHexColor(text, color)) Fail(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return color;
}

std::string TemplateFields::ResourcePath(std::string_view key, bool required, std::initializer_list<std::string_view> extensions) {
    const Json* value = Field(key);
    if (value == nullptr) {
        if (required) Fail(key, "required");
        return {};
    }
    if (!value->is_string()) Fail(key, "expected a resource path");
    std::string path = value->get<std::string>();
    if (path.empty() || !Resources::IsSafeResourcePath(path)) Fail(key, "unsafe resource path \"" + path + "\"");
    // Without extensions the file isn't looked for, so a caller that needs the asset to exist has
    // to pass them.
    if (extensions.size() > 0 && !Resources::Find(path, extensions)) Fail(key, "no asset at \"" + path + "\"");
    return path;
}

std::vector<std::string> TemplateFields::Names(std::string_view key, std::size_t minCount, std::size_t maxCount) {
    const Json* value = Field(key);
    std::vector<std::string> names;
    if (value == nullptr) {
        if (minCount > 0) Fail(key, "required");
        return names;
    }
    if (!value->is_array()) Fail(key, "expected a list of names");
    if (value->size() < minCount || value->size() > maxCount) {
        Fail(key, "expected " + std::to_string(minCount) + " .. " + std::to_string(maxCount) + " names");
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& name = (*value)[i];
        // The index becomes part of the key given to Fail, as in "names/2" for the third entry, so
        // the error singles it out.
        const std::string where = std::string(key) + "/" + std::to_string(i);
        if (!name.is_string() || !Resources::IsSafeName(name.get<std::string>())) Fail(where, "expected a name of [A-Za-z0-9_]");
        names.push_back(name.get<std::string>());
    }
    return names;
}

// Absent and empty lists both give no points, so a caller that needs a minimum has to check the
// count itself.
std::vector<Vector2> TemplateFields::Points(std::string_view key, std::size_t maxCount, float limit) {
    const Json* value = Field(key);
    std::vector<Vector2> points;
    if (value == nullptr) return points;
    if (!value->is_array()) Fail(key, "expected a list of [x, y]");
    if (value->size() > maxCount) Fail(key, "more than " + std::to_string(maxCount) + " points");
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& point = (*value)[i];
        const std::string where = std::string(key) + "/" + std::to_string(i);
        if (!point.is_array() || point.size() != 2) Fail(where, "expected [x, y]");
        points.push_back({Number(point[0], where, -limit, limit), Number(point[1], where, -limit, limit)});
    }
    return points;
}

std::map<std::string, Color> TemplateFields::ColorMap(std::string_view key) {
    const Json* value = Field(key);
    std::map<std::string, Color> colors;
    if (value == nullptr) return colors;
    if (!value->is_object()) Fail(key, "expected an object of \"#rrggbb\": colour");
    for (const auto& [from, to] : value->items()) {
        const std::string where = std::string(key) + "/" + from;
        Color ignored;
        // ParseHexColor would also accept nine characters, so the length test is what keeps alpha
        // out of the keys. The parsed value isn't needed: the text itself becomes the map key, so
        // "#FF0000" and "#ff0000" stay separate entries.
        if (from.size() != 7 || !ParseHexColor(from, ignored)) Fail(where, "key is not a colour \"#rrggbb\"");
        if (!to.is_string()) Fail(where, "expected a colour");
        Color color;
        const std::string text = to.get<std::string>();
        if (text.starts_with('@')) {
            if (!_build.PaletteColor(std::string_view(text).substr(1), color)) Fail(where, "no palette colour \"" + text.substr(1) + "\"");
        } else if (!ParseHexColor(text, color)) {
            Fail(where, "expected a colour \"#rrggbb\"");
        }
        colors[from] = color;
    }
    return colors;
}

// `min` and `max` are indexed by position without a check, so both need at least `count` entries.
// An absent field gives an empty list, not `count` numbers, and callers have to test for that
// before indexing.
std::vector<int> TemplateFields::Ints(std::string_view key, std::size_t count, const std::vector<int>& min, const std::vector<int>& max) {
    const Json* value = Field(key);
    std::vector<int> numbers;
    if (value == nullptr) return numbers;
    if (!value->is_array() || value->size() != count) Fail(key, "expected a list of " + std::to_string(count) + " whole numbers");
    for (std::size_t i = 0; i < count; ++i) {
        const Json& number = (*value)[i];
        const std::string where = std::string(key) + "/" + std::to_string(i);
        if (!number.is_number_integer()) Fail(where, "expected a whole number");
        const auto n = number.get<long long>();
        if (n < min[i] || n > max[i]) Fail(where, "out of range " + std::to_string(min[i]) + " .. " + std::to_string(max[i]));
        numbers.push_back(static_cast<int>(n));
    }
    return numbers;
}

void TemplateFields::Objects(std::string_view key, std::size_t maxCount, const std::function<void(TemplateFields&)>& read) {
    const Json* value = Field(key);
    if (value == nullptr) return;
    if (!value->is_array()) Fail(key, "expected a list of objects");
    if (value->size() > maxCount) Fail(key, "more than " + std::to_string(maxCount) + " entries");
    auto [file, pointer] = TemplateBuild::Where(_object, key);
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& entry = (*value)[i];
        if (!entry.is_object()) throw TemplateError(file, pointer + "/" + std::to_string(i), "expected an object");
        // The entry is not annotated itself: give it its place so that its errors point at it.
        Json located = entry;
        located["$file"] = file;
        located["$ptr"] = pointer + "/" + std::to_string(i);
        // `fields` refers to this iteration's copy, so `read` must not keep the reference after it
        // returns. The check that follows makes an unknown member of an entry fail like one of a
        // component.
        TemplateFields fields(located, _build);
        read(fields);
        fields.CheckAllRead();
    }
}

void TemplateFields::NodeRef(std::string_view key, std::function<void(Node&)> bind) {
    const Json* value = Field(key);
    if (value == nullptr) return;
    if (!value->is_string()) Fail(key, "expected a node path");
    // The place is looked up now because `_object` may be a temporary copy made by Objects, gone
    // by the time the reference is bound. Whether the path names a node is left to
    // ResolveReferences, since the target may not be built yet.
    auto [file, pointer] = TemplateBuild::Where(_object, key);
    _build.Defer(file, pointer, value->get<std::string>(), std::move(bind));
}

}  // namespace engine
