/*
 * Turns resource paths into decoded mixer chunks and shares them through one process-wide cache.
 * `Load` answers from the cache or finds the file and hands it to `LoadFile`, which opens the
 * audio device before decoding. The cache holds shared pointers, so a clip's chunk is freed when
 * the last holder, cache included, lets go.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// The transparent `std::less<>` lets a `string_view` be looked up without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds)
    : _name(std::move(name)), _chunk(chunk), _length(lengthSeconds) {}

AudioClip::~AudioClip() {
    if (_chunk != nullptr) Mix_FreeChunk(_chunk);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string name) {
    AudioDevice& device = AudioDevice::Instance();
    if (!device.Open()) {
        // The device said once that the game plays silently.
        Log::Debug("Sound " + file.string() + " not loaded: no audio output");
        return nullptr;
    }
    // Decoding converts to the open mixer's format, so the device has to be open by now.
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        Log::Error("Sound " + file.string() + " could not be decoded: " + Mix_GetError());
        return nullptr;
    }
    // `alen` counts bytes in the output format: at 44100 Hz, 16-bit stereo (176400 bytes per
    // second), 88200 bytes last 0.5 s.
    float length = device.BytesPerSecond() > 0 ? static_cast<float>(chunk->alen / device.BytesPerSecond()) : 0.0f;
    return std::make_shared<AudioClip>(std::move(name), chunk, length);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    auto file = Resources::Find(path, {".wav", ".ogg"});
    if (!file) {
        if (Resources::IsSafeResourcePath(path)) Log::Error("Sound " + std::string(path) + " not found");
        return nullptr;
    }
    auto clip = LoadFile(*file, std::string(path));
    // Failures are not cached, so a later call tries again.
    if (clip) cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

bool AudioClip::IsCached(std::string_view path) { return Cache().contains(path); }

}  // namespace engine
