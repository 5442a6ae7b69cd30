#pragma once

#include <filesystem>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The DejaVu Sans faces, opened through SDL2_ttf at the pixel sizes text is drawn at. The
// directory is taken from SetDirectory, else $SKETCHFILL_FONT_DIR, else the system's
// /usr/share/fonts/truetype/dejavu. Frame thread only.
class FontLibrary {
public:
    static void SetDirectory(const std::filesystem::path& directory);
    static std::filesystem::path Directory();

    // The face for the style at `pixelSize`; null (logged once) when the fonts cannot be opened.
    static TTF_Font* Get(bool bold, bool italic, int pixelSize);
    // Closes every open face (tests, shutdown).
    static void CloseAll();

    static constexpr int MAX_OPEN_FACES = 48;
};

}  // namespace engine
