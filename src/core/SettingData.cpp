/*
 * Writes the settings as a JSON object and reads them back under the same keys. As friends, both
 * functions use the private fields directly, so loading a record doesn't pass through the setters
 * and raises no `OnValueChanged`.
 */
#include "core/SettingData.h"

#include "core/RecordJson.h"

void to_json(nlohmann::ordered_json& json, const SettingData& data) {
    json = nlohmann::ordered_json::object();
    json["HasRate"] = data._hasRate;
    json["Sound"] = data._sound;
    json["Music"] = data._music;
    json["Notification"] = data._notification;
    json["Vibration"] = data._vibration;
}

void from_json(const nlohmann::ordered_json& json, SettingData& data) {
    RecordJson::RequireObject(json, "SettingData");
    RecordJson::Read(json, "HasRate", data._hasRate);
    RecordJson::Read(json, "Sound", data._sound);
    RecordJson::Read(json, "Music", data._music);
    RecordJson::Read(json, "Notification", data._notification);
    RecordJson::Read(json, "Vibration", data._vibration);
}
