#pragma once

#include <memory>
#include <optional>

#include "core/SaveGameData.h"
#include "core/SettingData.h"
#include "core/UserData.h"
#include "engine/Event.h"

// The store of everything the game remembers between runs: three records kept as JSON texts in
// the preference store under "UserData", "SettingData" and "SaveGameData". Saving a record stores
// its text in the preference store, whose writer thread takes it to the disk; changes that belong
// together (a win's reward and advance) are grouped with `engine::PreferencesStore::ChangeSet`.
class DataManager {
public:
    // The single instance, created (and loaded from the preference store) on first use.
    static DataManager& Instance();
    // Drops the instance so that the next access loads again from the store (tests).
    static void ResetInstance();

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    ::SaveGameData SaveGameData;
    ::UserData UserData;
    ::SettingData SettingData;
    // Raised after every save of the user record; a listener that throws is logged and the
    // others still run.
    engine::Event<> OnUserChangeCallback{nullptr, "OnUserChangeCallback"};
    // Raised after every save of the settings record, likewise.
    engine::Event<> OnSettingChangeCallback{nullptr, "OnSettingChangeCallback"};

    void SaveUserData();
    void SaveSetting();
    // Replaces the progress record first when one is given; then stores it.
    void SaveGame(std::optional<::SaveGameData> savegameData = std::nullopt);
    // Stores the progress record and waits until the disk holds every record (pause and quit: the
    // process may end right after). False when the store could not be written.
    bool SaveToDisk();

private:
    DataManager();

    void InitUserData();
    void InitSettingData();
    void InitSaveGameData();

    static std::unique_ptr<DataManager>& Slot();
};
