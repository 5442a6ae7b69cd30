#include "engine/ui/ChangedArea.h"

#include <algorithm>

#include "engine/ui/DrawList.h"

namespace engine {

namespace {

bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

void Take(SDL_Rect& area, const SDL_Rect& more) {
    if (IsEmpty(more)) return;
    if (IsEmpty(area)) {
        area = more;
        return;
    }
    SDL_Rect both{};
    SDL_UnionRect(&area, &more, &both);
    area = both;
}

}  // namespace

SDL_Rect ChangedArea(const DrawList& frame, const DrawList& shown, std::size_t prefix, std::size_t drawnFrom, int width,
                     int height) {
    prefix = std::min({prefix, frame.Size(), shown.Size()});
    std::size_t frameEnd = frame.Size();
    std::size_t shownEnd = shown.Size();
    while (frameEnd > prefix && shownEnd > prefix && frame.SameMesh(frameEnd - 1, shown, shownEnd - 1)) {
        --frameEnd;
        --shownEnd;
    }
    SDL_Rect area{};
    for (std::size_t i = prefix; i < frameEnd; ++i) Take(area, frame.PixelBounds(i));
    for (std::size_t i = prefix; i < shownEnd; ++i) Take(area, shown.PixelBounds(i));
    const SDL_Rect screen{0, 0, width, height};
    SDL_Rect onScreen{};
    if (IsEmpty(area) || SDL_IntersectRect(&area, &screen, &onScreen) != SDL_TRUE) return SDL_Rect{};
    area = onScreen;
    // A mesh cut by the rectangle that would not be redrawn exactly in part is taken in whole;
    // what that takes in may cut another, so until nothing more is taken.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = drawnFrom; i < frame.Size(); ++i) {
            const SDL_Rect bounds = frame.PixelBounds(i);
            if (IsEmpty(bounds) || SDL_HasIntersection(&bounds, &area) != SDL_TRUE || frame.CutsExactly(i)) continue;
            SDL_Rect grown{};
            SDL_UnionRect(&area, &bounds, &grown);
            SDL_IntersectRect(&grown, &screen, &grown);
            if (grown.x != area.x || grown.y != area.y || grown.w != area.w || grown.h != area.h) {
                area = grown;
                grew = true;
            }
        }
    }
    return area;
}

}  // namespace engine
