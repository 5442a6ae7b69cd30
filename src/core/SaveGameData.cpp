/*
 * Turns the progress counters into an ordered JSON object and back, field by field. Each key is
 * spelled out once for writing and once for reading, so both spellings must change together or the
 * stored value is no longer found.
 */
#include "core/SaveGameData.h"

#include "core/RecordJson.h"

void to_json(nlohmann::ordered_json& json, const SaveGameData& data) {
    json = nlohmann::ordered_json::object();
    json["NumLevelCompleted"] = data.NumLevelCompleted;
    json["NumVideoAdView"] = data.NumVideoAdView;
    json["NumInterAdView"] = data.NumInterAdView;
    json["UserActiveSession"] = data.UserActiveSession;
    json["UserActiveDay"] = data.UserActiveDay;
    json["LastActiveDateTime"] = data.LastActiveDateTime.ToIso();
}

void from_json(const nlohmann::ordered_json& json, SaveGameData& data) {
    // Comes before the first read, so no counter has been overwritten yet when the check runs.
    RecordJson::RequireObject(json, "SaveGameData");
    RecordJson::Read(json, "NumLevelCompleted", data.NumLevelCompleted);
    RecordJson::Read(json, "NumVideoAdView", data.NumVideoAdView);
    RecordJson::Read(json, "NumInterAdView", data.NumInterAdView);
    RecordJson::Read(json, "UserActiveSession", data.UserActiveSession);
    RecordJson::Read(json, "UserActiveDay", data.UserActiveDay);
    RecordJson::Read(json, "LastActiveDateTime", data.LastActiveDateTime);
}
