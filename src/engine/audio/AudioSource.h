#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays sound clips from a scene node: one main clip (optionally looping) that `Play`, `Stop` and
// `IsPlaying` refer to, and any number of overlapping one-shots. A disabled source (or one on an
// inactive node) plays nothing; disabling or destroying it silences everything it started.
class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Takes effect at the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    // 0..1; applies at once to the main clip and scales later one-shots.
    void SetVolume(float volume);
    float Volume() const { return _volume; }

    // (Re)starts the main clip from its beginning. Without a clip nothing plays.
    void Play();
    // Stops the main clip and every one-shot of this source.
    void Stop();
    // True while the main clip sounds.
    bool IsPlaying() const;
    // Plays `clip` once at `volumeScale` × the source's volume, over whatever already plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    bool CanPlay() const;

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    AudioVoice _main;
    std::vector<AudioVoice> _oneShots;
};

}  // namespace engine
