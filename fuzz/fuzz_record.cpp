// The stored player records: any text under "UserData", "SettingData" or "SaveGameData" is read
// into all three records and written back, as the data manager does at start.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "core/RecordJson.h"
#include "core/SaveGameData.h"
#include "core/SettingData.h"
#include "core/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string whyNot;
    auto record = RecordJson::ParseObject(text, whyNot);
    if (!record) return 0;
    const auto user = record->get<UserData>();
    const auto setting = record->get<SettingData>();
    const auto save = record->get<SaveGameData>();
    // The normal form must read back to the same record.
    const std::string stored = RecordJson::Serialize(user) + RecordJson::Serialize(setting) + RecordJson::Serialize(save);
    auto again = RecordJson::ParseObject(RecordJson::Serialize(save), whyNot);
    if (!again || RecordJson::Serialize(again->get<SaveGameData>()) != RecordJson::Serialize(save)) __builtin_trap();
    return stored.empty() ? 1 : 0;
}
