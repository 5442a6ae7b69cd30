#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A persistent key → text store kept as one JSON object in a file (prefs.json in the data
// directory). Values live in memory; `Save` writes the whole file atomically, and every `SetString`
// and `DeleteKey` saves at once so that nothing the game stored is lost to a crash.
//
// The player's progress lives here, so a damaged file must never cost it: the store keeps the
// previous generation beside the file ("prefs.json.prev", also written atomically). A file that
// is damaged (torn, empty, trailing bytes, not an object, too large) is kept aside under a new
// name ("prefs.json.damaged-<time>") and the previous generation is recovered. A file that cannot
// be read at all (no permission, an I/O error, a FIFO or device behind the name) is never
// overwritten: the store plays on in memory for the run and says so.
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
    // Returns false when the file could not be written (the previous file stays intact) or the
    // store plays on in memory.
    bool Save();

    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path PreviousFile() const;
    // False when the file could not be read: nothing is written for the rest of the run.
    bool IsWritable() const { return _writable; }

private:
    enum class ReadOutcome { Missing, Loaded, Damaged, Unreadable };
    struct ReadResult {
        ReadOutcome outcome = ReadOutcome::Missing;
        std::map<std::string, std::string> values;
        std::string text;  // the file as read, when loaded
        std::string why;   // when not loaded
    };

    void Load();
    ReadResult Read(const std::filesystem::path& file) const;
    // Renames the damaged file to a name not yet taken; nothing when that fails.
    std::optional<std::filesystem::path> KeepAside() const;
    void RecoverPrevious(const std::string& what);

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    // The text now in `_file` (nothing when there is no usable one): the next save moves it to
    // the previous copy, and skips writing when nothing changed.
    std::optional<std::string> _onDisk;
    bool _writable = true;
    bool _refusalLogged = false;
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
