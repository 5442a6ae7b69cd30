#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/PreferencesWriter.h"

namespace engine {

// A persistent key → text store kept as one JSON object in a file (prefs.json in the data
// directory). Values live in memory. Every change (`SetString`, `DeleteKey`) is handed at once to
// a writer thread that replaces the whole file atomically, so the caller never waits on the disk;
// a kill loses only the changes still on their way, never a generation on disk. Changes made
// while a `ChangeSet` is open are handed over together when it closes: they reach the disk in one
// write, or not at all. `Save` waits until the disk holds everything stored so far.
//
// The player's progress lives here, so a damaged file must never cost it: the store keeps the
// previous generation beside the file ("prefs.json.prev", also written atomically). A file that
// is damaged (torn, empty, trailing bytes, not an object, too large) is kept aside under a new
// name ("prefs.json.damaged-<time>") and the previous generation is recovered. A file that cannot
// be read at all (no permission, an I/O error, a FIFO, device or link behind the name) is never
// overwritten: the store plays on in memory for the run and says so.
class PreferencesStore {
public:
    explicit PreferencesStore(std::filesystem::path file);
    // Hands over what a change set still holds back; the writer then writes what is waiting.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Holds back the store's writes while it lives; when the outermost one ends, every change made
    // meanwhile goes to the writer as one generation. Frame thread only.
    class ChangeSet {
    public:
        explicit ChangeSet(PreferencesStore& store);
        ~ChangeSet();
        ChangeSet(const ChangeSet&) = delete;
        ChangeSet& operator=(const ChangeSet&) = delete;

    private:
        PreferencesStore& _store;
    };

    // A player's store holds three small records; anything near this size is not one.
    static constexpr std::size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    bool HasKey(const std::string& key) const;
    // The stored text, or `fallback` when the key is absent.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Hands everything stored to the writer and waits until it is on disk (at pause and quit).
    // Returns false when the file could not be written (the previous file stays intact) or the
    // store plays on in memory.
    bool Save();
    // How many generations were handed to the writer so far: one per change outside a change set,
    // one per change set that changed something, one per `Save`.
    std::uint64_t Commits() const { return _commits; }

    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path PreviousFile() const { return _file.string() + ".prev"; }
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

    // The file's text when it was loaded.
    std::optional<std::string> Load();
    ReadResult Read(const std::filesystem::path& file) const;
    // Renames the damaged file to a name not yet taken; nothing when that fails.
    std::optional<std::filesystem::path> KeepAside() const;
    void RecoverPrevious(const std::string& what);
    // After a change: to the writer now, or when the open change sets close.
    void Changed();
    // The values as the file's text.
    std::string Text() const;
    // Hands the values to the writer; false (logged once) when the store plays on in memory.
    std::optional<std::uint64_t> Commit();

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _writable = true;
    bool _refusalLogged = false;
    int _openChangeSets = 0;
    bool _changedInSet = false;
    std::uint64_t _commits = 0;
    std::unique_ptr<PreferencesWriter> _writer;
};

// The store the game uses, reached from anywhere on the frame thread. It opens
// `Paths::DataDir()/prefs.json` on first use unless one was installed with `Use`; the store is
// closed (what is waiting written) by `Reset` or at the end of the process.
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
