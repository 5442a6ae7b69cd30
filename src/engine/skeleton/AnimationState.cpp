/*
 * Keeps a clock for each animation track and lays the tracks over a skeleton pose. Update advances
 * the clocks; Apply leaves them alone, resets the pose, applies the tracks from index 0 upwards
 * and calls UpdateWorld once at the end. Entries point into the animations of the shared _data,
 * which therefore has to live as long as they do.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/skeleton/SkeletonErrors.h"

namespace engine {

float TrackEntry::AnimationTime() const {
    const float duration = _animation->duration;
    // Also keeps a zero out of fmod, which would return NaN. A 2-second loop at 5 seconds shows 1.
    if (duration <= 0) return 0;
    if (!_loop) return std::min(_trackTime, duration);
    return std::fmod(_trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) throw std::invalid_argument("Animation track " + std::to_string(track) + " is negative");
    const SkeletonAnimation* animation = _data->FindAnimation(name);
    if (animation == nullptr) throw AnimationNotFoundError(std::string(name));
    const auto index = static_cast<std::size_t>(track);
    if (_tracks.size() <= index) _tracks.resize(index + 1);
    // Destroys the track's previous entry, so references to it end here. Entries on other tracks
    // stay put even when the vector grows, because it holds only pointers.
    _tracks[index] = std::make_unique<TrackEntry>(*animation, loop);
    return *_tracks[index];
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(track)].get();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < _tracks.size()) _tracks[static_cast<std::size_t>(track)].reset();
}

void AnimationState::ClearTracks() { _tracks.clear(); }

void AnimationState::Update(float seconds) {
    const float step = seconds * timeScale;
    if (step <= 0) return;
    for (auto& entry : _tracks) {
        if (!entry) continue;
        entry->_trackTime += step;
        // Keep looping time small so float precision never erodes a long-running loop.
        const float duration = entry->_animation->duration;
        if (entry->_loop && duration > 0 && entry->_trackTime > 1000 * duration) {
            // The extra duration keeps TrackTime past the first loop, and AnimationTime takes it
            // off again: a 2-second loop at 2001 becomes 3 and still shows 1.
            entry->_trackTime = std::fmod(entry->_trackTime, duration) + duration;
        }
    }
}

void AnimationState::Apply(SkeletonPose& pose) const {
    pose.SetToRest();
    for (const auto& entry : _tracks) {
        if (entry) pose.Apply(entry->Animation(), entry->AnimationTime());
    }
    pose.UpdateWorld();
}

}  // namespace engine
