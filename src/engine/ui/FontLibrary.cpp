/*
 * Opens DejaVu faces by style and pixel size and keeps recently used ones open, so repeated
 * requests skip the file. Get starts the font library when needed and searches a list ordered by
 * last use; on a miss it opens a file from the chosen directory and closes the least recently used
 * face once the list is over its limit. All calls share one static state object.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <string>

#include "engine/Log.h"
#include "engine/ui/PictureBudget.h"

namespace engine {

namespace {

struct OpenFace {
    int style;  // bit 0 bold, bit 1 italic
    int size;
    TTF_Font* font;
};

struct Library {
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // Faces are C objects the list owns; close them with it at exit.
    ~Library() {
        // Fonts must be closed before TTF_Quit, which runs only when Get did the TTF_Init itself.
        for (const OpenFace& face : faces) TTF_CloseFont(face.font);
        faces.clear();
        if (initialised) TTF_Quit();
    }
    std::filesystem::path directory;
    std::list<OpenFace> faces;  // most recently used first
    bool reportedMissing = false;
    bool initialised = false;
};

Library& Lib() {
    static Library library;
    return library;
}

const char* FaceFile(int style) {
    switch (style) {
        case 1: return "DejaVuSans-Bold.ttf";
        case 2: return "DejaVuSans-Oblique.ttf";
        case 3: return "DejaVuSans-BoldOblique.ttf";
        default: return "DejaVuSans.ttf";
    }
}

// A face file within the font budget; a larger one (or none) is not handed to the font library.
TTF_Font* OpenFile(const std::string& file, int size) {
    // When the size cannot be read, as for an absent file, opening is still tried, so that the
    // failure leaves the library's own error text for Open to log.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    if (!error && bytes > PictureBudget::FONT_FILE_BYTES) {
        if (!Lib().reportedMissing) {
            Log::Error("Fonts: " + file + " is larger than " + std::to_string(PictureBudget::FONT_FILE_BYTES) + " bytes; not opened");
        }
        return nullptr;
    }
    return TTF_OpenFont(file.c_str(), size);
}

TTF_Font* Open(int style, int size) {
    const auto dir = FontLibrary::Directory();
    std::string file = (dir / FaceFile(style)).string();
    TTF_Font* font = OpenFile(file, size);
    if (font == nullptr && style != 0) {
        // A missing slanted or bold face: synthesise it from the regular one.
        file = (dir / FaceFile(0)).string();
        font = OpenFile(file, size);
        // This font is a separate one, cached under the requested style, so the plain face stays
        // plain. Style 3 sets both flags.
        if (font != nullptr) TTF_SetFontStyle(font, ((style & 1) ? TTF_STYLE_BOLD : 0) | ((style & 2) ? TTF_STYLE_ITALIC : 0));
    }
    if (font == nullptr && !Lib().reportedMissing) {
        Lib().reportedMissing = true;
        Log::Error("Fonts: cannot open " + file + ": " + TTF_GetError());
    }
    return font;
}

}  // namespace

void FontLibrary::SetDirectory(const std::filesystem::path& directory) {
    // Cached faces are keyed by style and size, not by directory, so the old ones would otherwise
    // still be returned. Fonts handed out earlier become invalid here.
    CloseAll();
    Lib().directory = directory;
    Lib().reportedMissing = false;
}

std::filesystem::path FontLibrary::Directory() {
    if (!Lib().directory.empty()) return Lib().directory;
    if (const char* env = std::getenv("SKETCHFILL_FONT_DIR"); env != nullptr && *env != '\0') return env;
    return "/usr/share/fonts/truetype/dejavu";
}

// The list keeps ownership: a returned font lasts until later requests push it out or CloseAll
// runs, so callers must not hold it across those.
TTF_Font* FontLibrary::Get(bool bold, bool italic, int pixelSize) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            if (!Lib().reportedMissing) Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
            Lib().reportedMissing = true;
            return nullptr;
        }
        Lib().initialised = true;
    }
    // Clamping comes before the lookup, so sizes 0 and -5 both share the entry for size 1.
    pixelSize = std::clamp(pixelSize, 1, PictureBudget::FONT_PIXELS);
    const int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    auto& faces = Lib().faces;
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        if (it->style == style && it->size == pixelSize) {
            faces.splice(faces.begin(), faces, it);
            return faces.front().font;
        }
    }
    TTF_Font* font = Open(style, pixelSize);
    if (font == nullptr) return nullptr;
    faces.push_front(OpenFace{style, pixelSize, font});
    if (faces.size() > MAX_OPEN_FACES) {
        // The new face is at the front, so the one closed here is the least recently used.
        TTF_CloseFont(faces.back().font);
        faces.pop_back();
    }
    return font;
}

void FontLibrary::CloseAll() {
    for (const OpenFace& face : Lib().faces) TTF_CloseFont(face.font);
    Lib().faces.clear();
}

}  // namespace engine
