#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One promoted app of the cross-promotion icon list.
struct ItemScrollEntity {
    std::string package_name;
    std::string icon_url;

    bool operator==(const ItemScrollEntity&) const = default;
};

// Both members are required text: a list entry that lacks one is a malformed list.
void from_json(const nlohmann::json& json, ItemScrollEntity& item);
void to_json(nlohmann::json& json, const ItemScrollEntity& item);
