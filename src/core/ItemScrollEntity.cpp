/*
 * Maps a promoted app to and from JSON under the same two keys; reading throws when either is
 * missing.
 */
#include "core/ItemScrollEntity.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, ItemScrollEntity& item) {
    json.at("package_name").get_to(item.package_name);
    json.at("icon_url").get_to(item.icon_url);
}

void to_json(nlohmann::json& json, const ItemScrollEntity& item) {
    json = nlohmann::json{{"package_name", item.package_name}, {"icon_url", item.icon_url}};
}
