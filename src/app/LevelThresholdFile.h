#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// A level file's own thresholds (the PuzzleObject's `LevelDifficult`, in percent), read through
// its bases and written in place: the edit touches only the thresholds' text (or adds them where
// they belong: in the own tree's PuzzleObject, or as an override of the root's PuzzleObject in a
// file built on a base), so the rest of the file keeps its layout and a diff shows just the change.
class LevelThresholdFile {
public:
    using Percent = std::array<int, 3>;

    // The thresholds the level file carries, its own or, failing that, its base's; nothing when
    // none in the chain has them, or the file cannot be read.
    static std::optional<Percent> Read(const std::string& levelName);
    // Sets the level's own thresholds; false (and `error`) when the file cannot be read, is not a
    // level file, or the edited text would not mean exactly the old file plus the thresholds.
    static bool Write(const std::string& levelName, const Percent& percent, std::string& error);

    // The edit itself, on a file's text: the new text, or nothing (and `error`).
    static std::optional<std::string> Edited(const std::string& text, const Percent& percent, std::string& error);
};

}  // namespace app
