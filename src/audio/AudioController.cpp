/*
 * Sends music, one-shots and looped effects through one source, and plays a clip by path only
 * after CheckClipExist has put it into AudioClips. PlayOneShot and its two delayed routines share
 * _haveOtherSoundPlay, which holds clicks back around other sounds. Looped effects are repeated
 * one-shots: SoundEffectLoop holds the requests, _runningLoops counts the routines at work, and
 * each routine compares the two before a repeat.
 */
#include "audio/AudioController.h"

#include <algorithm>

#include "core/DATA_RESOURCES.h"
#include "core/DataManager.h"

namespace {

const SettingData& Settings() { return DataManager::Instance().SettingData; }

}  // namespace

engine::AudioSource* AudioController::AudioSource() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    return _audioSource.Get();
}

void AudioController::Start() {
    BaseController::Start();
    // The listener checks this reference before calling, so a settings change after the controller
    // is gone does nothing.
    engine::Ref<AudioController> self(this);
    DataManager::Instance().OnSettingChangeCallback.AddListener([self] {
        if (self) self->OnSettingChangeCallback();
    });
}

bool AudioController::CheckClipExist(const std::string& audioName) {
    if (AudioClips.contains(audioName)) return true;
    auto clip = engine::AudioClip::Load(audioName);
    if (!clip) return false;
    AudioClips[audioName] = std::move(clip);
    return true;
}

void AudioController::PlayLoop(const std::string& audioName) {
    engine::AudioSource* source = AudioSource();
    if (source == nullptr || !CheckClipExist(audioName)) return;
    source->SetClip(AudioClips[audioName]);
    source->SetLoop(true);
    // With music off the clip is still set, so OnSettingChangeCallback can start it later.
    if (Settings().Music()) {
        _isPlaying = true;
        source->Play();
    }
}

void AudioController::OnSettingChangeCallback() {
    engine::AudioSource* source = AudioSource();
    if (source == nullptr || !source->Clip()) return;
    bool musicOn = Settings().Music();
    if (_isPlaying && !musicOn) source->Stop();
    if (!_isPlaying && musicOn) source->Play();
    _isPlaying = musicOn;
}

void AudioController::PlayOneShot(const std::string& audioName, float volume) {
    engine::AudioSource* source = AudioSource();
    if (source == nullptr || !CheckClipExist(audioName) || !Settings().Sound()) return;
    // A click waits 0.07 s. One at 0 with another sound at 0.05 finds the flag set when it wakes
    // and is dropped; one that comes within 0.07 s after another sound is refused at once. A
    // second click restarts the wait, so quick clicks sound once.
    if (audioName == DATA_RESOURCES::AUDIO::CLICK) {
        if (_haveOtherSoundPlay) return;
        StopRoutine(_corPlayButtonClick);
        _corPlayButtonClick = StartRoutine(PlayButtonClick());
        return;
    }
    _haveOtherSoundPlay = true;
    PlayOnce(audioName, volume);
    // Restarts the window; the earlier routine would otherwise clear the flag too soon.
    StopRoutine(_corAfterOtherSoundPlay);
    _corAfterOtherSoundPlay = StartRoutine(AfterOtherSoundPlay());
}

void AudioController::PlayOnce(const std::string& audioName, float volume) {
    engine::AudioSource* source = AudioSource();
    if (source == nullptr) return;
    source->PlayOneShot(AudioClips[audioName], volume);
    if (OnOneShotPlayed) OnOneShotPlayed(audioName, volume);
}

engine::Routine AudioController::PlayButtonClick() {
    co_await engine::Seconds{_timeWaitClickButton};
    if (!_haveOtherSoundPlay) PlayOnce(DATA_RESOURCES::AUDIO::CLICK, 1.0f);
}

engine::Routine AudioController::AfterOtherSoundPlay() {
    co_await engine::Seconds{_timeWaitClickButton};
    _haveOtherSoundPlay = false;
}

void AudioController::PlayLoopSoundEffect(const std::string& audioName) {
    if (!CheckClipExist(audioName) || !Settings().Sound()) return;
    SoundEffectLoop.push_back(audioName);
    _runningLoops[audioName] += 1;
    StartRoutine(RepeatSoundEffect(audioName));
}

void AudioController::StopLoopSoundEffect(const std::string& audioName) {
    auto found = std::find(SoundEffectLoop.begin(), SoundEffectLoop.end(), audioName);
    if (found != SoundEffectLoop.end()) SoundEffectLoop.erase(found);
}

// Takes the path by value, as the routine outlives the caller's string. Two plays and one stop
// leave 1 request against 2 loops: the first to finish its clip ends, the other goes on.
engine::Routine AudioController::RepeatSoundEffect(std::string audioName) {
    while (true) {
        auto requested = std::count(SoundEffectLoop.begin(), SoundEffectLoop.end(), audioName);
        // Each stop ends one loop, so that a stop never leaves two loops of one effect overlapping.
        if (_runningLoops[audioName] > requested) {
            _runningLoops[audioName] -= 1;
            co_return;
        }
        PlayOnce(audioName, 1.0f);
        co_await engine::Seconds{AudioClips[audioName]->Length()};
    }
}
