/*
 * Loads the three player records from the preference store and writes them back as JSON texts. The
 * first Instance call runs the constructor, which loads each record, or starts a new one, and
 * saves it at once. After that, changes to the user and settings records save themselves through
 * OnValueChanged, while progress is stored when SaveGame is called.
 */
#include "core/DataManager.h"

#include "core/CONST.h"
#include "core/RecordJson.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

// The stored record under `key`, or a new one when there is none or its text is unusable (the
// caller stores the result at once, so an unusable text is replaced).
template <class Record>
Record LoadRecord(const std::string& key, const char* logPrefix) {
    // A first run has no key, which is normal and therefore not logged as an error.
    if (!engine::PlayerPrefs::HasKey(key)) return Record{};
    std::string text = engine::PlayerPrefs::GetString(key);
    if (logPrefix != nullptr) engine::Log::Debug(logPrefix + text);
    std::string whyNot;
    auto stored = RecordJson::ParseObject(text, whyNot);
    if (!stored) {
        engine::Log::Error("Stored " + key + " is unusable (" + whyNot + "); it is replaced by a new record");
        return Record{};
    }
    return stored->get<Record>();
}

}  // namespace

std::unique_ptr<DataManager>& DataManager::Slot() {
    static std::unique_ptr<DataManager> instance;
    return instance;
}

// The slot stays empty until the constructor returns, so nothing the constructor runs may call
// Instance: it would start building a second manager.
DataManager& DataManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new DataManager());
    return *slot;
}

// References taken from Instance dangle after this, and listeners on the old instance's events are
// gone with it.
void DataManager::ResetInstance() { Slot().reset(); }

DataManager::DataManager() {
    // The three records in their normal form reach the disk in one write.
    const engine::PreferencesStore::ChangeSet normalised(engine::PlayerPrefs::Store());
    InitUserData();
    InitSettingData();
    InitSaveGameData();
}

void DataManager::InitUserData() {
    UserData = LoadRecord<::UserData>(CONST::PLAYER_PREF_USER_DATA, "User Data: ");
    // Hooked up only after the load, because assigning the whole record replaces its callback too.
    UserData.OnValueChanged = [this] { SaveUserData(); };
    SaveUserData();
}

void DataManager::InitSettingData() {
    SettingData = LoadRecord<::SettingData>(CONST::PLAYER_PREF_SETTING_DATA, "Setting Data: ");
    SettingData.OnValueChanged = [this] { SaveSetting(); };
    SaveSetting();
}

void DataManager::InitSaveGameData() {
    SaveGameData = LoadRecord<::SaveGameData>(CONST::PLAYER_PREF_SAVE_GAME_DATA, nullptr);
    SaveGame();
}

void DataManager::SaveUserData() {
    engine::PlayerPrefs::SetString(CONST::PLAYER_PREF_USER_DATA, RecordJson::Serialize(UserData));
    OnUserChangeCallback.Invoke();
}

void DataManager::SaveSetting() {
    engine::Log::Debug("Save Setting");
    engine::PlayerPrefs::SetString(CONST::PLAYER_PREF_SETTING_DATA, RecordJson::Serialize(SettingData));
    OnSettingChangeCallback.Invoke();
}

void DataManager::SaveGame(std::optional<::SaveGameData> savegameData) {
    if (savegameData) SaveGameData = *savegameData;
    engine::PlayerPrefs::SetString(CONST::PLAYER_PREF_SAVE_GAME_DATA, RecordJson::Serialize(SaveGameData));
}

// Progress is stored again first because no change callback is attached to it here, so direct
// edits may still be only in memory.
bool DataManager::SaveToDisk() {
    SaveGame();
    return engine::PlayerPrefs::Save();
}
