#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

// What one track plays: an animation, whether it loops, and how far it has got.
class TrackEntry {
public:
    TrackEntry(const SkeletonAnimation& animation, bool loop) : _animation(&animation), _loop(loop) {}

    const SkeletonAnimation& Animation() const { return *_animation; }
    bool Loop() const { return _loop; }
    // Seconds played since the animation was set (not wrapped by loops).
    float TrackTime() const { return _trackTime; }
    // The time within the animation that is shown: wrapped when looping, held at the end when not.
    float AnimationTime() const;
    // True once a non-looping animation has reached its end (looping ones never complete).
    bool IsComplete() const { return !_loop && _trackTime >= _animation->duration; }

private:
    friend class AnimationState;
    const SkeletonAnimation* _animation;
    bool _loop;
    float _trackTime = 0;
};

// Plays named animations of one skeleton on numbered tracks. Every frame the pose starts from rest
// and the tracks apply in ascending order, so a higher track overrides the bones it keys.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces whatever plays on `track` with the named animation, from its start. Throws
    // AnimationNotFoundError (and changes nothing) when the skeleton has no such animation, and
    // std::invalid_argument for a negative track.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    // The entry playing on `track`, or null.
    const TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by `seconds` (scaled by `timeScale`).
    void Update(float seconds);
    // Poses `pose` (of the same skeleton) for the current track times.
    void Apply(SkeletonPose& pose) const;

    float timeScale = 1.0f;
    const SkeletonData& Data() const { return *_data; }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<TrackEntry>> _tracks;
};

}  // namespace engine
