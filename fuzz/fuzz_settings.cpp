// settings.json in the data folder: any bytes, read at start over the built-in settings. Each
// setting stays a text, and the last good value of a setting the file does not set is kept.
#include <cstddef>
#include <cstdint>

#include "FuzzSetup.h"
#include "core/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const auto file = ScratchFolder() / "settings.json";
    WriteWholeFile(file, FuzzText(data, size));
    AppSettings::PackageName = "com.sketchfill.game";
    AppSettings::Load(file);
    const std::string_view text = FuzzText(data, size);
    // Only a file that names the setting can change it.
    if (text.find("PackageName") == std::string_view::npos && text.find('\\') == std::string_view::npos &&
        AppSettings::PackageName != "com.sketchfill.game") {
        __builtin_trap();
    }
    return 0;
}
