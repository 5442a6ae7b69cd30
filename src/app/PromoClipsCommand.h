#pragma once

#include <filesystem>
#include <string>

namespace app {

// `sketchfill make-promo-clips --out DIR`: renders each promoted app's clip skeleton
// (assets/crossads/apps/<app>.json, its "play" animation) frame by frame with the game's own
// renderer and writes it as a looping animated GIF, DIR/<app>.gif. The committed clips under
// assets/crossads/video/ come from this command.
class PromoClipsCommand {
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 225;
    static constexpr int FRAMES_PER_SECOND = 10;

    // The tool's entry point; argv[0] is "make-promo-clips".
    static int Run(int argc, char** argv);
    // Renders one clip skeleton (resource path) into `gif`, and its middle frame into `still` when
    // one is given; false, with a log line, on failure.
    static bool Render(const std::string& skeleton, const std::filesystem::path& gif, const std::filesystem::path& still = {});
};

}  // namespace app
