#pragma once

#include <filesystem>

// The one owner of the process state a play of the game stands on: the data folder, the
// preference store in it, the loaded player records, the configuration and run facts
// (`ConfigGame`, `GameInfo`) and the wall clock's source. It starts them as a new launch finds
// them; when it ends, what the store holds reaches the disk and all of it is put back, so a
// run (or a test) leaves nothing behind for the next one. One at a time, on the frame thread.
class PlayerSession {
public:
    struct Settings {
        // The player's data folder; empty keeps the one configured (the platform's default).
        std::filesystem::path dataDir;
        // False keeps the log off the terminal for the session (tests, tools); its recent
        // lines start empty either way.
        bool logToTerminal = true;
    };

    explicit PlayerSession(const Settings& settings);
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    // Forgets the loaded player records, as a new launch of the app would; the next access
    // loads them again from the store.
    void Relaunch();

private:
    bool _quietLog;
};
