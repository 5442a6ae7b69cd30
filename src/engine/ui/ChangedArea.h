#pragma once

#include <SDL.h>

#include <cstddef>

namespace engine {

class DrawList;

// The rectangle of the screen in which `frame` may draw other pixels than `shown` (the frame the
// target holds) drew: outside it both lay the very same meshes, in the same order, over every
// pixel, so the target already shows what `frame` would draw there. Their first `prefix`
// meshes are known to be the same. The meshes that differ are those left out of a longest run of
// equal meshes the two frames have in the same order; the rectangle covers what they touch in
// either frame, grown to take in
// whole any mesh from `drawnFrom` on (those below come from a copy, which cuts exactly) that it
// cuts and that does not cut exactly (`DrawList::CutsExactly`), so that redrawing inside it
// gives the pixels a full redraw gives. Empty (w or h 0) when nothing differs; never
// larger than the screen (`width` × `height`). `frame` must be the one recorded this frame (its
// textures are looked at).
SDL_Rect ChangedArea(const DrawList& frame, const DrawList& shown, std::size_t prefix, std::size_t drawnFrom, int width,
                     int height);

}  // namespace engine
