#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What one autoplay run measured, per level and for the run, written as JSON.
class AutoplayReport {
public:
    struct Level {
        int number = 0;           // one-based, as the HUD shows it
        std::string name;         // the scene played
        std::string outcome;      // "won", "rejected", "timed out", "skipped", "broken"
        float acceptedScore = 0;  // the recogniser's score of the accepted drawing
        long long frames = 0;     // from the first playable frame to the press of Next
        double loadMs = 0;        // wall time from the request of the scene to its first playable frame
        double logicMedianMs = 0;
        double logicWorstMs = 0;
        // Drawing time per frame (the renderer's whole pass); none when no frame was drawn.
        std::optional<double> renderMedianMs;
        std::optional<double> renderWorstMs;
        long residentKb = 0;      // after the level
    };

    std::vector<Level> levels;
    // Full-screen ads that came on screen during the run, by kind ("interstitial", "rewarded",
    // "rewarded_interstitial").
    std::map<std::string, int> adsShown{{"interstitial", 0}, {"rewarded", 0}, {"rewarded_interstitial", 0}};
    // Times the run came to the end of the order (the coming-soon scene) and pressed its play-again.
    int endingsReached = 0;
    int playedAgain = 0;
    // Process start to the first frame in which the first level accepts a stroke.
    double firstAcceptingFrameSeconds = -1;
    // Game and wall time of play, from that frame to the end of the run.
    double gameSeconds = 0;
    double wallSeconds = 0;
    // Where play began on both clocks (set with firstAcceptingFrameSeconds).
    double playStartGameTime = 0;
    std::chrono::steady_clock::time_point playStartWallTime;
    bool Playing() const { return firstAcceptingFrameSeconds >= 0; }

    // The level being played starts: frames before it (loading) are not its own.
    void StartLevel() {
        _frameLogic.clear();
        _frameRender.clear();
    }
    // Logic time of one frame (milliseconds), kept for the level being played.
    void AddFrameLogic(double milliseconds) { _frameLogic.push_back(milliseconds); }
    // Drawing time of one frame (milliseconds), kept for the level being played and the run.
    void AddFrameRender(double milliseconds) { _frameRender.push_back(milliseconds); }
    // The median drawing time over every level's frames; none when nothing was drawn.
    std::optional<double> RenderMedianMs() const;
    // Closes the level: its frame figures come from the frames added since the last one.
    void FinishLevel(Level level);

    double GameSpeed() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
    int Won() const;
    std::string ToJson() const;
    bool Write(const std::filesystem::path& file) const;

private:
    std::vector<double> _frameLogic;
    std::vector<double> _frameRender;
    std::vector<double> _runRender;
};

}  // namespace app
