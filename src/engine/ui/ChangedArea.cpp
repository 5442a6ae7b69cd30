#include "engine/ui/ChangedArea.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"

namespace engine {

namespace {

// Above this many pairs of meshes the matching falls back to the common bottom and top only.
constexpr std::size_t MAX_MATCH_PAIRS = 256 * 256;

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

std::vector<std::uint64_t> Digests(const DrawList& list, std::size_t first, std::size_t last) {
    std::vector<std::uint64_t> digests;
    digests.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) digests.push_back(list.MeshDigest(i));
    return digests;
}

// Marks the meshes of frame[first, frameEnd) and shown[first, shownEnd) that belong to a longest
// common subsequence of the two (equal meshes in the same order); the rest are what changed.
void MatchMiddle(const DrawList& frame, const DrawList& shown, std::size_t first, std::size_t frameEnd,
                 std::size_t shownEnd, std::vector<bool>& frameKept, std::vector<bool>& shownKept) {
    const std::size_t n = frameEnd - first;
    const std::size_t m = shownEnd - first;
    if (n == 0 || m == 0 || n * m > MAX_MATCH_PAIRS) return;
    const auto a = Digests(frame, first, frameEnd);
    const auto b = Digests(shown, first, shownEnd);
    // lengths[i][j]: the longest common subsequence of a[i..] and b[j..].
    std::vector<std::uint16_t> lengths((n + 1) * (m + 1), 0);
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            lengths[at(i, j)] = a[i] == b[j] ? static_cast<std::uint16_t>(lengths[at(i + 1, j + 1)] + 1)
                                             : std::max(lengths[at(i + 1, j)], lengths[at(i, j + 1)]);
        }
    }
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        // Equal digests are checked in full: a collision must not hide a change.
        if (a[i] == b[j] && lengths[at(i, j)] == lengths[at(i + 1, j + 1)] + 1 &&
            frame.SameMesh(first + i, shown, first + j)) {
            frameKept[first + i] = true;
            shownKept[first + j] = true;
            ++i;
            ++j;
        } else if (lengths[at(i + 1, j)] >= lengths[at(i, j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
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
    // Between the common bottom and top, meshes that stay the same in the same order (the HUD
    // over moving characters) are not changes either.
    std::vector<bool> frameKept(frame.Size(), false);
    std::vector<bool> shownKept(shown.Size(), false);
    MatchMiddle(frame, shown, prefix, frameEnd, shownEnd, frameKept, shownKept);
    SDL_Rect area{};
    for (std::size_t i = prefix; i < frameEnd; ++i) {
        if (!frameKept[i]) Take(area, frame.PixelBounds(i));
    }
    for (std::size_t i = prefix; i < shownEnd; ++i) {
        if (!shownKept[i]) Take(area, shown.PixelBounds(i));
    }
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
