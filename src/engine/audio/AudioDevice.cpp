#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/StderrCapture.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::TryOpen(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("SDL audio could not start: ") + SDL_GetError();
        return false;
    }
    // Without allowed changes SDL converts to exactly this format, so the mixer's output (and a disk
    // driver's file) always has one known layout.
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, 1024, nullptr, 0) != 0) {
        why = std::string("could not open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// A machine without a sound card is an ordinary place to run (a server, a container): one
// warning, and the audio library's own complaints about it go to the log file, not the terminal.
bool AudioDevice::Open() {
    if (_open) return true;
    if (_unavailable) return false;
    std::string why;
    bool opened = false;
    {
        StderrCapture libraryLines;
        opened = TryOpen(why);
        std::istringstream caught(libraryLines.Release());
        for (std::string line; std::getline(caught, line);) Log::Debug("Audio library: " + line);
    }
    if (!opened) {
        // Overrides SDL_AUDIODRIVER from the environment as well, until `Close`.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyWhy;
        opened = TryOpen(dummyWhy);
        Log::Warning("No sound device (" + why + "); the game plays silently");
        if (!opened) Log::Debug("The silent audio driver did not open either: " + dummyWhy);
    }
    if (!opened) {
        // Not even the dummy driver: stay silent without retrying (and logging) on every sound.
        _unavailable = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(INITIAL_MIXER_CHANNELS);
    _channelPlayId.assign(INITIAL_MIXER_CHANNELS, 0);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    _open = true;
    // After the warning that the game plays silently, the silent driver is only a detail.
    Log::Write(_driver == "dummy" ? LogLevel::Debug : LogLevel::Info,
               "Audio open: driver " + _driver + ", " + std::to_string(frequency) + " Hz");
    return true;
}

void AudioDevice::Close() {
    _unavailable = false;
    if (!_open) return;
    Mix_HaltChannel(-1);
    AudioClip::ClearCache();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    _open = false;
    _driver.clear();
    _channelPlayId.clear();
}

AudioVoice AudioDevice::Start(Mix_Chunk* chunk, int loops, float volume) {
    if (!_open || chunk == nullptr) return {};
    int channel = -1;
    for (std::size_t index = 0; index < _channelPlayId.size(); ++index) {
        if (Mix_Playing(static_cast<int>(index)) == 0) {
            channel = static_cast<int>(index);
            break;
        }
    }
    if (channel < 0) {
        channel = static_cast<int>(_channelPlayId.size());
        if (channel >= MAX_MIXER_CHANNELS) {
            Log::Error("A sound was dropped: all " + std::to_string(channel) + " mixer channels are busy");
            return {};
        }
        Mix_AllocateChannels(channel * 2);
        _channelPlayId.resize(static_cast<std::size_t>(channel) * 2, 0);
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) {
        Log::Error(std::string("A sound could not play: ") + Mix_GetError());
        return {};
    }
    _channelPlayId[static_cast<std::size_t>(channel)] = ++_lastPlayId;
    return {channel, _lastPlayId};
}

bool AudioDevice::IsPlaying(const AudioVoice& voice) const {
    // Only the frame thread starts sounds and it records each start, so a channel that still plays
    // and carries this start plays this voice.
    if (!_open || voice.channel < 0 || static_cast<std::size_t>(voice.channel) >= _channelPlayId.size()) return false;
    return _channelPlayId[static_cast<std::size_t>(voice.channel)] == voice.playId && Mix_Playing(voice.channel) != 0;
}

void AudioDevice::Halt(const AudioVoice& voice) {
    if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
}

void AudioDevice::Pause(const AudioVoice& voice) {
    if (IsPlaying(voice)) Mix_Pause(voice.channel);
}

void AudioDevice::Resume(const AudioVoice& voice) {
    if (IsPlaying(voice)) Mix_Resume(voice.channel);
}

bool AudioDevice::IsPaused(const AudioVoice& voice) const { return IsPlaying(voice) && Mix_Paused(voice.channel) != 0; }

int AudioDevice::PlayingVoices() const { return _open ? Mix_Playing(-1) : 0; }

void AudioDevice::SetVolume(const AudioVoice& voice, float volume) {
    if (IsPlaying(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

}  // namespace engine
