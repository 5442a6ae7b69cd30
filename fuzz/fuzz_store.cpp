// The preference store file: any bytes as prefs.json (with a good previous generation beside
// it), read at start as the game does; a damaged file is kept aside and the previous one used.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSetup.h"
#include "engine/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const auto file = ScratchFolder() / "prefs.json";
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder())) std::filesystem::remove(entry.path());
    std::ofstream(file.string() + ".prev", std::ios::binary) << R"({"UserData": "{\"Gem\":5}"})";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PreferencesStore store(file);
    // Whatever the file held, the store is usable and a save lands.
    store.SetString("Probe", "1");
    if (store.GetString("Probe") != "1") __builtin_trap();
    if (store.IsWritable() && (!store.Save() || engine::PreferencesStore(file).GetString("Probe") != "1")) __builtin_trap();
    return 0;
}
