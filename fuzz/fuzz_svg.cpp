// SVG pictures: any text as vector art, loaded as a sprite under the picture budget and drawn at
// a few sizes, the largest past the raster bound. Loading and drawing stay within the budget's
// time and memory whatever the text declares.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "engine/ui/Sprite.h"

// SDL2_image's SVG reader keeps a few bytes of some malformed documents (a broken viewBox); that is
// the system library's leak, which the game cannot free (it loads each picture once and logs the
// broken ones). Full stacks let the suppression see the library's frames.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:IMG_LoadSizedSVG_RW\nleak:IMG_LoadSVG_RW\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    auto sprite = engine::Sprite::FromSvg(std::string(FuzzText(data, size)), "fuzz");
    if (!sprite) return 0;
    for (int side : {1, 37, 200, 5000}) (void)sprite->TextureFor(side, side);
    return 0;
}
