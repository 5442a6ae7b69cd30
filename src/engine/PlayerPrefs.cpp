#include "engine/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

PreferencesStore::PreferencesStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void PreferencesStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;
    std::string why;
    auto text = JsonLimits::ReadFile(_file, why, MAX_FILE_BYTES);
    if (!text || !JsonLimits::Accept(*text, _file.string(), why)) {
        Log::Error("Preferences " + why + "; starting empty");
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Preferences " + _file.string() + " is corrupted (not a JSON object); starting empty");
        return;
    }
    for (auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            Log::Error("Preferences " + _file.string() + ": key \"" + key + "\" is not a text; dropped");
        }
    }
}

bool PreferencesStore::HasKey(const std::string& key) const { return _values.contains(key); }

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    Save();
}

void PreferencesStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) Save();
}

void PreferencesStore::DeleteAll() {
    _values.clear();
    Save();
}

bool PreferencesStore::Save() {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : _values) object[key] = value;
    return WriteFileAtomically(_file, object.dump(2) + "\n");
}

namespace {
std::unique_ptr<PreferencesStore>& CurrentStore() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}
}  // namespace

PreferencesStore& PlayerPrefs::Store() {
    auto& store = CurrentStore();
    if (!store) store = std::make_unique<PreferencesStore>(Paths::DataDir() / "prefs.json");
    return *store;
}

void PlayerPrefs::Use(std::unique_ptr<PreferencesStore> store) { CurrentStore() = std::move(store); }

void PlayerPrefs::Reset() { CurrentStore().reset(); }

}  // namespace engine
