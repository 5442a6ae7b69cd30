#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseController.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// Background music, one-shot sounds, looped effects and the button click through the one audio
// source on this node, following the player's music and sound settings. A click is played a
// moment late and dropped when another sound starts at about the same time.
class AudioController : public BaseController {
public:
    // The source on this node, looked up on first use.
    engine::AudioSource* AudioSource();

    // Loaded clips by resource path.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> AudioClips;
    // Paths of the looping sound effects that should keep playing.
    std::vector<std::string> SoundEffectLoop;

    void PlayLoop(const std::string& audioName);
    void PlayOneShot(const std::string& audioName, float volume = 1.0f);
    void PlayLoopSoundEffect(const std::string& audioName);
    void StopLoopSoundEffect(const std::string& audioName);
    bool CheckClipExist(const std::string& audioName);
    void OnSettingChangeCallback();

    bool IsMusicPlaying() const { return _isPlaying; }
    // Told of every one-shot the controller starts (path and volume): the debug console's sound
    // trace, and how tests hear what played.
    std::function<void(const std::string& audioName, float volume)> OnOneShotPlayed;

protected:
    void Start() override;

private:
    engine::Routine PlayButtonClick();
    engine::Routine AfterOtherSoundPlay();
    engine::Routine RepeatSoundEffect(std::string audioName);
    void PlayOnce(const std::string& audioName, float volume);

    engine::Ref<engine::AudioSource> _audioSource;
    bool _isPlaying = false;
    bool _haveOtherSoundPlay = false;
    float _timeWaitClickButton = 0.07f;
    engine::RoutineHandle _corAfterOtherSoundPlay;
    engine::RoutineHandle _corPlayButtonClick;
    // Repetition loops running per effect; a loop ends once there are more loops than requests.
    std::map<std::string, int> _runningLoops;
};
