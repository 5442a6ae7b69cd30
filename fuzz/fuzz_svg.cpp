// SVG pictures: any text as vector art, loaded as a sprite and drawn at a few sizes. Pictures whose
// root element does not declare a plain pixel size of at most 4096 are passed over: their native
// size is what the loader's own budget is for, and this target explores the parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr double MAX_DECLARED = 4096;

// The value of attribute `name` in `tag` as a plain number ("120" or "120px"), or -1.
double PlainSize(const std::string& tag, const char* name) {
    const std::string key = std::string(" ") + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos) return -1;
    const std::size_t start = at + key.size();
    const std::size_t end = tag.find('"', start);
    if (end == std::string::npos) return -1;
    std::string value = tag.substr(start, end - start);
    if (value.size() > 2 && value.ends_with("px")) value.resize(value.size() - 2);
    if (value.empty() || value.size() > 8 || value.find_first_not_of("0123456789.") != std::string::npos) return -1;
    try {
        return std::stod(value);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

// SDL2_image's SVG reader keeps a few bytes of some malformed documents (a broken viewBox); that is
// the system library's leak, which the game cannot free (it loads each picture once and logs the
// broken ones). Full stacks let the suppression see the library's frames.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:IMG_LoadSizedSVG_RW\nleak:IMG_LoadSVG_RW\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    std::string svg(FuzzText(data, size));
    const std::size_t open = svg.find("<svg");
    const std::size_t close = open == std::string::npos ? std::string::npos : svg.find('>', open);
    if (close == std::string::npos) return 0;
    const std::string tag = svg.substr(open, close - open);
    const double width = PlainSize(tag, "width"), height = PlainSize(tag, "height");
    if (width < 1 || height < 1 || width > MAX_DECLARED || height > MAX_DECLARED) return 0;
    auto sprite = engine::Sprite::FromSvg(std::move(svg), "fuzz");
    if (!sprite) return 0;
    for (int side : {1, 37, 200}) (void)sprite->TextureFor(side, side);
    return 0;
}
