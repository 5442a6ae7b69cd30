#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/video/VideoClip.h"

namespace engine {

class RawImage;
class Texture;

// Plays a video clip (an animated GIF under assets/, by resource path) into a texture that a raw
// image shows. Preparing decodes the clip on a worker thread; the player notices completion on the
// frame thread. A sound file beside the clip with the same name (promo.gif + promo.wav or .ogg) is
// its audio track, played in step with the pictures and mutable.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Resource path of the clip ("video/promo" finds assets/video/promo.gif). Changing it drops the
    // prepared clip; empty means no clip.
    void SetClip(std::string path);
    const std::string& Clip() const { return _clipPath; }

    // Where frames appear; the player sets the image's texture.
    void SetTargetImage(RawImage* image);

    bool isLooping = false;
    bool playOnAwake = false;

    // Starts decoding (once); `IsPrepared` turns true once the worker has finished, noticed by the
    // frame's Update or by asking. A missing or undecodable clip is logged with its path and reason
    // and never becomes prepared.
    void Prepare();
    // Also collects a finished preparation, so a player on a hidden node becomes prepared too.
    bool IsPrepared();
    bool IsPreparing() const { return _job != nullptr; }

    // Plays from the current time; prepares first when needed and starts once prepared.
    void Play();
    void Pause();
    // Pauses and rewinds to the first frame.
    void Stop();
    bool IsPlaying() const { return _playing || (_playWhenPrepared && IsPreparing()); }
    bool IsPaused() const { return _clip != nullptr && !_playing; }

    // Seconds into the clip. Setting it shows that frame; the audio track can only restart from 0,
    // so any other time silences it until the next loop or rewind.
    double Time() const { return _time; }
    void SetTime(double seconds);
    int Frame() const;
    int FrameCount() const { return _clip ? _clip->FrameCount() : 0; }
    double Length() const { return _clip ? _clip->Length() : 0.0; }
    int Width() const { return _clip ? _clip->Width() : 0; }
    int Height() const { return _clip ? _clip->Height() : 0; }

    // Audio tracks of the prepared clip (0 or 1). Mute flags may be set before a clip exists.
    int AudioTrackCount() const { return _audio ? 1 : 0; }
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const { return track == 0 && _muted; }
    // True while the audio track sounds (not paused, not muted).
    bool IsAudioAudible() const;

    const std::shared_ptr<Texture>& TargetTexture() const { return _texture; }

    std::function<void(VideoPlayer&)> prepareCompleted;
    std::function<void(VideoPlayer&)> loopPointReached;
    std::function<void(VideoPlayer&, const std::string&)> errorReceived;

    // Moves playback on by `seconds` (the frame's Update does this with the delta time).
    void Advance(double seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct PrepareJob;
    void FinishPreparing();
    void Fail(const std::string& reason);
    void ShowFrame(int frame);
    void StartAudio();
    void HaltAudio();
    void CancelJob();

    std::string _clipPath;
    std::unique_ptr<VideoClip> _clip;
    std::shared_ptr<PrepareJob> _job;
    std::thread _worker;
    Ref<RawImage> _target;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<AudioClip> _audio;
    AudioVoice _voice;
    bool _muted = false;
    bool _playing = false;
    bool _playWhenPrepared = false;
    double _time = 0;
    int _shownFrame = -1;
};

}  // namespace engine
