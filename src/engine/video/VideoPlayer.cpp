/*
 * Plays a clip in two phases. Prepare starts a worker that decodes into a shared job;
 * FinishPreparing, reached from Update or IsPrepared, collects the result, sets up texture and
 * sound and carries out a remembered Play. From then on Advance moves the time and ShowFrame
 * uploads a picture when the frame number changes. A non-null job is what counts as preparing, and
 * sound is only ever started from its beginning.
 */
#include "engine/video/VideoPlayer.h"

#include <SDL.h>

#include <cmath>
#include <mutex>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"

namespace engine {

// Shared between the player and its worker thread; the worker fills it and sets `done` last.
struct VideoPlayer::PrepareJob {
    // Guards the three fields below, which both threads touch.
    std::mutex mutex;
    bool done = false;
    std::unique_ptr<VideoClip> clip;
    std::string error;
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() { CancelJob(); }

void VideoPlayer::CancelJob() {
    // Waits for a running decode to end, because destroying or reassigning a joinable std::thread
    // terminates the program.
    if (_worker.joinable()) _worker.join();
    _job.reset();
}

void VideoPlayer::SetClip(std::string path) {
    // After a failed preparation the same path passes this test and resets the player.
    if (path == _clipPath && (_clip || IsPreparing())) return;
    CancelJob();
    HaltAudio();
    _clipPath = std::move(path);
    _clip.reset();
    _audio.reset();
    _playing = false;
    _playWhenPrepared = false;
    _time = 0;
    _shownFrame = -1;
}

void VideoPlayer::SetTargetImage(RawImage* image) {
    _target = image;
    if (image != nullptr && _texture) image->SetTexture(_texture);
}

void VideoPlayer::Fail(const std::string& reason) {
    Log::Error("Video " + _clipPath + " could not be prepared: " + reason);
    _playWhenPrepared = false;
    if (errorReceived) errorReceived(*this, reason);
}

bool VideoPlayer::IsPrepared() {
    if (_job) FinishPreparing();
    return _clip != nullptr;
}

void VideoPlayer::Prepare() {
    if (_clip || IsPreparing()) return;
    if (_clipPath.empty()) {
        Fail("no clip set");
        return;
    }
    auto file = Resources::Find(_clipPath, {".gif"});
    if (!file) {
        Fail(Resources::IsSafeResourcePath(_clipPath) ? "not found" : "refused path");
        return;
    }
    CancelJob();
    _job = std::make_shared<PrepareJob>();
    // The worker holds its own reference to the job and a copy of the path, and never touches the
    // player.
    _worker = std::thread([job = _job, path = *file] {
        std::string error;
        auto clip = VideoClip::Decode(path, error);
        // SDL keeps its error text per thread; a thread SDL did not create must free it itself.
        SDL_TLSCleanup();
        // The lock is taken only after decoding, so the frame thread's check is not held up by it.
        std::lock_guard lock(job->mutex);
        job->clip = std::move(clip);
        job->error = error;
        job->done = true;
    });
}

void VideoPlayer::FinishPreparing() {
    std::unique_ptr<VideoClip> clip;
    std::string error;
    {
        std::lock_guard lock(_job->mutex);
        if (!_job->done) return;
        clip = std::move(_job->clip);
        error = _job->error;
    }
    // The result was moved out first because this drops the job. With the job gone, a handler
    // called below may prepare again.
    CancelJob();
    if (!clip) {
        Fail(error);
        return;
    }
    _clip = std::move(clip);
    // A sound file of the same name is the clip's audio track; most clips have none.
    std::string stem = _clipPath;
    if (stem.ends_with(".gif")) stem.resize(stem.size() - 4);
    if (Resources::Find(stem, {".wav", ".ogg"})) _audio = AudioClip::Load(stem);
    // A texture of the right size is reused, so an image already showing it needs no change.
    if (!_texture || _texture->Width() != _clip->Width() || _texture->Height() != _clip->Height()) {
        _texture = Texture::Create(_clip->Width(), _clip->Height());
        if (RawImage* image = _target.Get()) image->SetTexture(_texture);
    }
    // A time set before the length was known is limited now.
    _time = std::min(_time, _clip->Length());
    // Forces an upload even for frame 0, as a reused texture still holds the old picture.
    _shownFrame = -1;
    ShowFrame(_clip->FrameAt(_time));
    if (prepareCompleted) prepareCompleted(*this);
    if (_playWhenPrepared) {
        _playWhenPrepared = false;
        Play();
    }
}

void VideoPlayer::ShowFrame(int frame) {
    if (!_clip || frame == _shownFrame) return;
    _shownFrame = frame;
    _texture->SetPixels(_clip->FrameSurface(frame));
}

int VideoPlayer::Frame() const { return _clip ? _clip->FrameAt(_time) : 0; }

void VideoPlayer::Play() {
    if (!_clip) {
        // Set before Prepare, since a preparation that fails at once clears it again.
        _playWhenPrepared = true;
        Prepare();
        return;
    }
    if (_playing) return;
    // A clip that ran to its end starts over.
    if (_time >= _clip->Length() && !isLooping) _time = 0;
    _playing = true;
    AudioDevice& device = AudioDevice::Instance();
    // A paused voice goes on where it stopped. Without one, sound starts only at time 0, so
    // playback after SetTime(2) is silent.
    if (device.IsPaused(_voice)) {
        device.Resume(_voice);
    } else if (_time == 0) {
        StartAudio();
    }
}

void VideoPlayer::Pause() {
    _playWhenPrepared = false;
    _playing = false;
    AudioDevice::Instance().Pause(_voice);
}

void VideoPlayer::Stop() {
    Pause();
    SetTime(0);
}

void VideoPlayer::SetTime(double seconds) {
    _time = std::max(0.0, _clip ? std::min(seconds, _clip->Length()) : seconds);
    HaltAudio();
    if (_time == 0 && _playing) StartAudio();
    ShowFrame(Frame());
}

void VideoPlayer::StartAudio() {
    HaltAudio();
    if (!_audio) return;
    // A muted track still runs at volume 0, so unmuting later finds it in step.
    _voice = AudioDevice::Instance().Start(_audio->Chunk(), 0, _muted ? 0.0f : 1.0f);
}

void VideoPlayer::HaltAudio() {
    AudioDevice::Instance().Halt(_voice);
    _voice = {};
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track != 0) return;
    _muted = mute;
    AudioDevice::Instance().SetVolume(_voice, mute ? 0.0f : 1.0f);
}

bool VideoPlayer::IsAudioAudible() const {
    const AudioDevice& device = AudioDevice::Instance();
    return !_muted && device.IsPlaying(_voice) && !device.IsPaused(_voice);
}

void VideoPlayer::Advance(double seconds) {
    if (!_playing || !_clip || seconds <= 0) return;
    const double length = _clip->Length();
    _time += seconds;
    if (_time >= length) {
        if (isLooping && length > 0) {
            // Keeps the overshoot: with length 2.0, time 2.2 becomes 0.2. A step over several
            // lengths still reports one loop point.
            _time = std::fmod(_time, length);
            StartAudio();
        } else {
            // The time rests on the length, which FrameAt maps to the last frame. The callback
            // below fires here too.
            _time = length;
            _playing = false;
        }
        ShowFrame(Frame());
        if (loopPointReached) loopPointReached(*this);
        return;
    }
    ShowFrame(Frame());
}

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (_job) FinishPreparing();
    Advance(Time::DeltaTime());
}

void VideoPlayer::OnDisable() { Pause(); }

void VideoPlayer::OnDestroy() {
    HaltAudio();
    CancelJob();
}

}  // namespace engine
