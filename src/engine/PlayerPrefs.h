#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

// A persistent key → text store kept as one JSON object in a file (prefs.json in the data
// directory). Values live in memory; `Save` writes the whole file atomically, and every `SetString`
// and `DeleteKey` saves at once so that nothing the game stored is lost to a crash.
class PreferencesStore {
public:
    explicit PreferencesStore(std::filesystem::path file);

    // A player's store holds three small records; anything near this size is not one.
    static constexpr std::size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    bool HasKey(const std::string& key) const;
    // The stored text, or `fallback` when the key is absent.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Returns false when the file could not be written (the previous file stays intact).
    bool Save();

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

// The store the game uses, reached from anywhere on the frame thread. It opens
// `Paths::DataDir()/prefs.json` on first use unless one was installed with `Use`.
class PlayerPrefs {
public:
    static PreferencesStore& Store();
    static void Use(std::unique_ptr<PreferencesStore> store);
    // Drops the current store so the next access reopens it from the data directory (tests).
    static void Reset();

    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Store().GetString(key, fallback);
    }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
