/*
 * Gathers frame times while a level runs, condenses them into a median and a worst value when it
 * ends, and writes the run as JSON. FinishLevel empties the per-level buffers but first copies the
 * drawing times into a run-wide list, from which the overall median is taken. The run's game and
 * wall seconds are plain fields that the caller sets before writing.
 */
#include "app/AutoplayReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/OutputFile.h"

namespace app {
namespace {

// Keeps the key in the output with a null value, so a run without drawn frames is not mistaken for
// one that drew in 0 ms.
nlohmann::ordered_json OrNull(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void AutoplayReport::FinishLevel(Level level) {
    if (!_frameLogic.empty()) {
        std::sort(_frameLogic.begin(), _frameLogic.end());
        // With an even count this takes the upper of the two middle values: 1, 2, 3 and 9 ms give
        // index 2, so a median of 3 and a worst of 9.
        level.logicMedianMs = _frameLogic[_frameLogic.size() / 2];
        level.logicWorstMs = _frameLogic.back();
    }
    _frameLogic.clear();
    if (!_frameRender.empty()) {
        // Must come before the buffer is cleared below, or RenderMedianMs would have no samples
        // from this level.
        _runRender.insert(_runRender.end(), _frameRender.begin(), _frameRender.end());
        std::sort(_frameRender.begin(), _frameRender.end());
        level.renderMedianMs = _frameRender[_frameRender.size() / 2];
        level.renderWorstMs = _frameRender.back();
    }
    _frameRender.clear();
    levels.push_back(std::move(level));
}

std::optional<double> AutoplayReport::RenderMedianMs() const {
    if (_runRender.empty()) return std::nullopt;
    std::vector<double> sorted = _runRender;
    // Works on a copy because the method is const, and nth_element places just the middle value
    // instead of sorting the frames of a whole run.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
}

int AutoplayReport::Won() const {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](const Level& l) { return l.outcome == "won"; }));
}

// The ordered JSON type keeps keys in the order they are added here, so reports of different runs
// line up.
std::string AutoplayReport::ToJson() const {
    nlohmann::ordered_json json;
    json["first_accepting_frame_seconds"] = firstAcceptingFrameSeconds;
    json["game_seconds"] = gameSeconds;
    json["wall_seconds"] = wallSeconds;
    json["game_seconds_per_wall_second"] = GameSpeed();
    json["levels_won"] = Won();
    json["ads_shown"] = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : adsShown) json["ads_shown"][kind] = count;
    json["render_ms_median"] = OrNull(RenderMedianMs());
    json["endings_reached"] = endingsReached;
    json["played_again"] = playedAgain;
    // Created as an array up front so that a run without levels writes [] rather than leaving the
    // key out.
    json["levels"] = nlohmann::ordered_json::array();
    for (const Level& level : levels) {
        json["levels"].push_back({{"number", level.number},
                                  {"name", level.name},
                                  {"outcome", level.outcome},
                                  {"accepted_score", level.acceptedScore},
                                  {"frames", level.frames},
                                  {"load_ms", level.loadMs},
                                  {"logic_ms_median", level.logicMedianMs},
                                  {"logic_ms_worst", level.logicWorstMs},
                                  {"resident_kb", level.residentKb},
                                  {"render_ms_median", OrNull(level.renderMedianMs)},
                                  {"render_ms_worst", OrNull(level.renderWorstMs)}});
    }
    return json.dump(2) + "\n";
}

// False when the file could not be written, which RunAutoplay turns into exit code 1.
bool AutoplayReport::Write(const std::filesystem::path& file) const { return engine::WriteOutputFile(file, ToJson()); }

}  // namespace app
