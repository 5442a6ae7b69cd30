#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace app {

// `sketchfill synth-sounds --out DIR`: synthesises the game's sounds and writes them as WAV files
// (DIR/Audios/BG.wav, ...). The committed files under assets/Audios/ come from this command.
class SynthSoundsCommand {
public:
    struct NamedSound {
        std::string path;  // resource path, e.g. "Audios/BG"
        engine::PcmSound sound;
    };

    // The tool's entry point; argv[0] is "synth-sounds".
    static int Run(int argc, char** argv);

    // The five sounds, always bit-identical.
    static std::vector<NamedSound> Synthesise();
    // Writes every sound under `outDir`; false (with a log line) on the first failure.
    static bool WriteAll(const std::filesystem::path& outDir);
};

}  // namespace app
