#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// One started sound: the mixer channel and which start on that channel it was.
struct AudioVoice {
    int channel = -1;
    std::uint64_t playId = 0;
};

// The one mixer of the process. Opened on first use; when no real output device can be opened it
// falls back to SDL's dummy driver so that everything that plays sound keeps working (silently).
// Sounds start here, on mixer channels handed out per start, so that whoever started a sound can
// tell whether it still plays and stop it without touching a channel that has been reused since.
class AudioDevice {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;
    static constexpr int INITIAL_MIXER_CHANNELS = 32;
    // Beyond this many sounds at once new ones are dropped rather than growing without bound.
    static constexpr int MAX_MIXER_CHANNELS = 256;

    static AudioDevice& Instance();

    // Opens the mixer if it is not open yet; true when sound can be played (maybe silently).
    bool Open();
    bool IsOpen() const { return _open; }
    // Frees every cached clip and closes the mixer; the next `Open` starts afresh, even after a
    // failure (tests use this to switch drivers).
    void Close();
    // The SDL audio driver in use ("pulseaudio", "alsa", "disk", "dummy", ...), empty when closed.
    const std::string& DriverName() const { return _driver; }

    // Bytes per second of mixed output, for clip lengths.
    double BytesPerSecond() const { return _bytesPerSecond; }

    // Starts `chunk` on a free mixer channel (growing the mixer when all are busy), `loops` extra
    // times (-1: forever), at `volume` 0..1. An empty voice when the mixer is closed or refuses.
    AudioVoice Start(Mix_Chunk* chunk, int loops, float volume);
    // True while `voice` still sounds; false once it ended, was halted or its channel was reused.
    bool IsPlaying(const AudioVoice& voice) const;
    void Halt(const AudioVoice& voice);
    // A paused voice keeps its channel and goes on from where it was on `Resume`.
    void Pause(const AudioVoice& voice);
    void Resume(const AudioVoice& voice);
    bool IsPaused(const AudioVoice& voice) const;
    // How many sounds play right now (paused ones included).
    int PlayingVoices() const;
    void SetVolume(const AudioVoice& voice, float volume);

private:
    AudioDevice() = default;
    // Opens the SDL audio subsystem and the mixer; false with the reason in `why`.
    bool TryOpen(std::string& why);

    bool _open = false;
    bool _unavailable = false;
    std::string _driver;
    double _bytesPerSecond = 0;
    // Which start each channel carries, so a stale voice never touches a reused channel.
    std::vector<std::uint64_t> _channelPlayId;
    std::uint64_t _lastPlayId = 0;
};

}  // namespace engine
