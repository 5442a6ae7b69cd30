/*
 * Loads the preferences file into a map once; from then on the map is the truth and the file its
 * copy. Loading also decides whether the run may write: a store gets a writer only if `_writable`
 * is still true. Changes pass through `Changed` to `Commit`, which submits the whole map as text
 * and returns the number that `Save` waits for. Recovered values stay in memory until the next
 * commit. The store has no lock of its own, so its calls belong on one thread.
 */
#include "engine/PlayerPrefs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file) : _file(std::move(file)) {
    // Load runs first because it can clear `_writable`. The text it returns lets the writer save
    // that generation as the previous copy; after a recovery there is no text, so the first write
    // leaves the ".prev" file alone.
    std::optional<std::string> onDisk = Load();
    if (_writable) _writer = std::make_unique<PreferencesWriter>(_file, std::move(onDisk));
}

PreferencesStore::~PreferencesStore() {
    // Commit only submits. Destroying `_writer` afterwards joins its thread, which first writes
    // the text still waiting.
    if (_changedInSet) Commit();
}

PreferencesStore::ChangeSet::ChangeSet(PreferencesStore& store) : _store(store) { ++_store._openChangeSets; }

PreferencesStore::ChangeSet::~ChangeSet() {
    // With two nested sets the count goes 2, 1, 0 and just the last step commits.
    if (--_store._openChangeSets == 0 && _store._changedInSet) _store.Commit();
}

PreferencesStore::ReadResult PreferencesStore::Read(const std::filesystem::path& file) const {
    ReadResult result;
    struct stat info {};
    // The link itself: the store's files are never read (nor written) through a symbolic link.
    if (::lstat(file.c_str(), &info) != 0) {
        result.outcome = errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Unreadable;
        result.why = std::strerror(errno);
        return result;
    }
    result.outcome = ReadOutcome::Unreadable;
    if (S_ISLNK(info.st_mode)) {
        result.why = "a symbolic link";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.why = "not a regular file";
        return result;
    }
    // From here a plain return means Damaged, which lets `Load` move the file aside; Unreadable
    // instead turns writing off for the run.
    result.outcome = ReadOutcome::Damaged;
    if (static_cast<std::uintmax_t>(info.st_size) > MAX_FILE_BYTES) {
        result.why = "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return result;
    }
    auto text = JsonLimits::ReadFile(file, result.why, MAX_FILE_BYTES);
    if (!text) {
        result.outcome = ReadOutcome::Unreadable;
        return result;
    }
    if (auto violation = JsonLimits::Violation(*text, {MAX_FILE_BYTES, JsonLimits::MAX_DEPTH})) {
        result.why = *violation;
        return result;
    }
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        result.why = text->empty() ? "empty" : "not a JSON object";
        return result;
    }
    for (auto& [key, value] : parsed.items()) {
        // One odd entry does not cost the others. A key dropped from the main file is absent from
        // later writes, though `text` still holds it and goes into the previous copy.
        if (value.is_string()) {
            result.values[key] = value.get<std::string>();
        } else {
            Log::Error("Preferences " + file.string() + ": key \"" + key + "\" is not a text; dropped");
        }
    }
    result.outcome = ReadOutcome::Loaded;
    result.text = std::move(*text);
    return result;
}

std::optional<std::filesystem::path> PreferencesStore::KeepAside() const {
    // The stamp counts whole seconds, so a second file damaged within the same second gets the
    // suffix "-1", and so on up to "-99".
    const std::string base = _file.string() + ".damaged-" + UtcStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // link fails when the name is taken, so an earlier damaged copy is never replaced.
        if (::link(_file.c_str(), aside.c_str()) == 0) {
            // If the old name cannot be removed, the new one is taken back, so the file stays
            // where it was and `Load` turns writing off.
            if (::unlink(_file.c_str()) == 0) return aside;
            ::unlink(aside.c_str());
            return std::nullopt;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: rename, having checked the name is free.
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) continue;
        if (::rename(_file.c_str(), aside.c_str()) == 0) return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

void PreferencesStore::RecoverPrevious(const std::string& what) {
    ReadResult previous = Read(PreviousFile());
    if (previous.outcome == ReadOutcome::Loaded) {
        _values = std::move(previous.values);
        Log::Error(what + "; recovered the previous generation " + PreviousFile().string());
        return;
    }
    Log::Error(what + "; no usable previous generation, starting empty");
}

std::optional<std::string> PreferencesStore::Load() {
    RemoveStaleTemporaries(_file);
    RemoveStaleTemporaries(PreviousFile());
    ReadResult current = Read(_file);
    switch (current.outcome) {
        case ReadOutcome::Loaded:
            _values = std::move(current.values);
            return std::move(current.text);
        case ReadOutcome::Missing: {
            std::error_code error;
            if (std::filesystem::exists(PreviousFile(), error)) RecoverPrevious("Preferences " + _file.string() + " is missing");
            return std::nullopt;
        }
        case ReadOutcome::Damaged: {
            const std::string what = "Preferences " + _file.string() + " is damaged (" + current.why + ")";
            // Once the file is moved aside its name is free and the store stays writable; the next
            // commit creates a new file.
            if (auto aside = KeepAside()) {
                RecoverPrevious(what + "; kept aside as " + aside->string());
                return std::nullopt;
            }
            _writable = false;
            RecoverPrevious(what + " and could not be kept aside; playing on in memory, nothing is saved this run");
            return std::nullopt;
        }
        case ReadOutcome::Unreadable:
            _writable = false;
            RecoverPrevious("Preferences " + _file.string() + " could not be read (" + current.why +
                            "); it is left untouched and the game plays on in memory, nothing is saved this run");
            return std::nullopt;
    }
    return std::nullopt;
}

bool PreferencesStore::HasKey(const std::string& key) const { return _values.contains(key); }

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    Changed();
}

void PreferencesStore::DeleteKey(const std::string& key) {
    // Removing an absent key hands over nothing, while `SetString` commits even an equal value and
    // leaves it to the writer to skip identical text.
    if (_values.erase(key) > 0) Changed();
}

void PreferencesStore::DeleteAll() {
    _values.clear();
    Changed();
}

void PreferencesStore::Changed() {
    _changedInSet = true;
    if (_openChangeSets == 0) Commit();
}

std::string PreferencesStore::Text() const {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : _values) object[key] = value;
    // Keys come out sorted, so equal values give equal text, which the writer compares. Invalid
    // UTF-8 is replaced by U+FFFD, where the default handler would throw.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<std::uint64_t> PreferencesStore::Commit() {
    _changedInSet = false;
    // `_writer` is null in this case, so the check has to come before its use below.
    if (!_writable) {
        if (!_refusalLogged) Log::Error("Preferences " + _file.string() + " is not written this run (it could not be read)");
        _refusalLogged = true;
        return std::nullopt;
    }
    ++_commits;
    return _writer->Submit(Text());
}

bool PreferencesStore::Save() {
    // Commits even when nothing changed or a change set is open, so that there is a number to wait
    // for.
    const auto generation = Commit();
    return generation && _writer->WaitFor(*generation);
}

namespace {
std::unique_ptr<PreferencesStore>& CurrentStore() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}
}  // namespace

PreferencesStore& PlayerPrefs::Store() {
    auto& store = CurrentStore();
    // The path is read when the store opens; a later `Paths::SetDataDir` counts only after
    // `Reset`.
    if (!store) store = std::make_unique<PreferencesStore>(Paths::DataDir() / "prefs.json");
    return *store;
}

// Replacing the store destroys the old one, which waits for its pending write. Passing null has
// the effect of `Reset`.
void PlayerPrefs::Use(std::unique_ptr<PreferencesStore> store) { CurrentStore() = std::move(store); }

void PlayerPrefs::Reset() { CurrentStore().reset(); }

}  // namespace engine
