/*
 * Maps the player's state to a JSON object and back under matching keys. Reading fills the private
 * fields directly instead of using the setters, so a load doesn't trigger the save attached to
 * `OnValueChanged`.
 */
#include "core/UserData.h"

#include "core/RecordJson.h"

void to_json(nlohmann::ordered_json& json, const UserData& data) {
    json = nlohmann::ordered_json::object();
    json["CurrentLevel"] = data._currentLevel;
    json["Gem"] = data._gem;
    json["IsFirstOpen"] = data._isFirstOpen;
    json["IsAcceptGDPR"] = data._isAcceptGDPR;
}

void from_json(const nlohmann::ordered_json& json, UserData& data) {
    RecordJson::RequireObject(json, "UserData");
    RecordJson::Read(json, "CurrentLevel", data._currentLevel);
    RecordJson::Read(json, "Gem", data._gem);
    RecordJson::Read(json, "IsFirstOpen", data._isFirstOpen);
    RecordJson::Read(json, "IsAcceptGDPR", data._isAcceptGDPR);
}
