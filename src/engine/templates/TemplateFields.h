#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

class Node;
class TemplateBuild;

// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseHexColor(std::string_view text, Color& color);

// The fields of one component (or rect) object of a template, read by the component's factory.
// Every getter checks the field's type and range and throws a TemplateError naming the file, the
// JSON pointer of the field and the reason; fields never read are reported as unknown, so a typo
// cannot pass unnoticed.
class TemplateFields {
public:
    TemplateFields(const nlohmann::ordered_json& object, TemplateBuild& build);
    ~TemplateFields();
    TemplateFields(const TemplateFields&) = delete;
    TemplateFields& operator=(const TemplateFields&) = delete;

    bool Has(std::string_view key) const;
    bool IsNumber(std::string_view key) const;

    bool Bool(std::string_view key, bool fallback);
    float Float(std::string_view key, float fallback, float min, float max);
    int Int(std::string_view key, int fallback, int min, int max);
    std::string String(std::string_view key, std::string fallback, std::size_t maxLength = 256);
    // One of `names`, returned as its index; `fallback` when absent.
    int Enum(std::string_view key, std::initializer_list<std::string_view> names, int fallback);
    // [x, y]; every coordinate within ±limit.
    Vector2 Vec2(std::string_view key, Vector2 fallback, float limit = 100000);
    // [x, y] or [x, y, z] (z from `fallback` when only two are given).
    Vector3 Vec3(std::string_view key, Vector3 fallback, float limit = 100000);
    // A colour "#rrggbb", "#rrggbbaa" or "@palette-name".
    Color ColorValue(std::string_view key, Color fallback);
    // A resource path checked for safety (and, with `extensions`, for existence).
    std::string ResourcePath(std::string_view key, bool required,
                             std::initializer_list<std::string_view> extensions = {});
    // A list of safe names ([A-Za-z0-9_]+), `minCount` … `maxCount` of them.
    std::vector<std::string> Names(std::string_view key, std::size_t minCount, std::size_t maxCount);
    // A list of [x, y] points, at most `maxCount`.
    std::vector<Vector2> Points(std::string_view key, std::size_t maxCount, float limit = 100000);
    // An object of "#rrggbb" keys to colour values.
    std::map<std::string, Color> ColorMap(std::string_view key);
    // A list of integers, exactly `count` of them, each within min … max (per position).
    std::vector<int> Ints(std::string_view key, std::size_t count, const std::vector<int>& min, const std::vector<int>& max);
    // A list of objects, each read by `read`, at most `maxCount`.
    void Objects(std::string_view key, std::size_t maxCount, const std::function<void(TemplateFields&)>& read);
    // A node reference by path inside the template; `bind` runs once the whole tree is built and
    // may refuse the node by throwing std::invalid_argument with the reason.
    void NodeRef(std::string_view key, std::function<void(Node&)> bind);

    // Throws a TemplateError for `key` with `reason`.
    [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;
    // Throws for every field that no getter read.
    void CheckAllRead() const;

private:
    const nlohmann::ordered_json* Field(std::string_view key);
    float Number(const nlohmann::ordered_json& value, std::string_view key, float min, float max) const;

    const nlohmann::ordered_json& _object;
    TemplateBuild& _build;
    std::set<std::string, std::less<>> _read;
};

}  // namespace engine
