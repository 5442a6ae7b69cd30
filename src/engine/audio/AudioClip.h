#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

// A decoded sound (WAV or OGG) ready for the mixer.
class AudioClip {
public:
    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at resource path `path` ("Audios/BG" finds assets/Audios/BG.wav or .ogg), decoded
    // once and cached. Nothing (with a log line naming the path and the reason) when it is missing,
    // refused or undecodable.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Decodes a file directly, bypassing the cache.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string name);
    // Forgets cached clips; clips still held elsewhere stay valid until released.
    static void ClearCache();
    static bool IsCached(std::string_view path);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    std::string _name;
    Mix_Chunk* _chunk;
    float _length;
};

}  // namespace engine
