/*
 * Keeps the voices one component has started and steers them through the shared `AudioDevice`. The
 * main clip has a single voice, replaced at each `Play`, while one-shots collect in a list so that
 * `Stop` can reach them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::Instance().SetVolume(_main, _volume);
}

bool AudioSource::CanPlay() const {
    // A disabled source would never be silenced by its OnDisable, so it stays quiet.
    if (IsActiveAndEnabled()) return true;
    Log::Info("Audio source on \"" + GetNode().Name() + "\" is disabled; nothing played");
    return false;
}

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Instance();
    // Halting comes before the checks, so a call that ends up starting nothing still silences the
    // previous sound.
    device.Halt(_main);
    _main = {};
    if (!_clip || !CanPlay() || !device.Open()) return;
    _main = device.Start(_clip->Chunk(), _loop ? -1 : 0, _volume);
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Instance();
    device.Halt(_main);
    _main = {};
    for (const AudioVoice& voice : _oneShots) device.Halt(voice);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const { return AudioDevice::Instance().IsPlaying(_main); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    AudioDevice& device = AudioDevice::Instance();
    if (!clip || !CanPlay() || !device.Open()) return;
    // Drops ended voices, so the list does not grow with every shot; paused ones still count as
    // playing.
    std::erase_if(_oneShots, [&](const AudioVoice& voice) { return !device.IsPlaying(voice); });
    AudioVoice voice = device.Start(clip->Chunk(), 0, _volume * std::clamp(volumeScale, 0.0f, 1.0f));
    // A refused start returns channel -1, which leaves nothing to track.
    if (voice.channel >= 0) _oneShots.push_back(voice);
}

}  // namespace engine
