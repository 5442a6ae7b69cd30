#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int g_width = Screen::DEFAULT_WIDTH;
int g_height = Screen::DEFAULT_HEIGHT;
unsigned g_version = 1;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
unsigned Screen::Version() { return g_version; }

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == g_width && height == g_height) return;
    g_width = width;
    g_height = height;
    ++g_version;
}

}  // namespace engine
