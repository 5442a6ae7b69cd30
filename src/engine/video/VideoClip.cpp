/*
 * Decodes an animation with SDL_image, takes over its surfaces and builds a table of start times
 * of the same length. Decode is the only source of clips, FrameAt searches the table, and the
 * destructor frees the surfaces.
 */
#include "engine/video/VideoClip.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

VideoClip::~VideoClip() {
    for (SDL_Surface* frame : _frames) SDL_FreeSurface(frame);
}

std::unique_ptr<VideoClip> VideoClip::Decode(const std::filesystem::path& file, std::string& error) {
    IMG_Animation* animation = IMG_LoadAnimation(file.string().c_str());
    if (animation == nullptr) {
        error = IMG_GetError();
        if (error.empty()) error = "not an animation";
        return nullptr;
    }
    if (animation->count <= 0 || animation->w <= 0 || animation->h <= 0) {
        IMG_FreeAnimation(animation);
        error = "no frames";
        return nullptr;
    }
    std::unique_ptr<VideoClip> clip(new VideoClip());
    clip->_width = animation->w;
    clip->_height = animation->h;
    double start = 0;
    for (int i = 0; i < animation->count; ++i) {
        // Keep each frame; the animation's own list is freed below without touching them.
        clip->_frames.push_back(animation->frames[i]);
        animation->frames[i] = nullptr;
        clip->_starts.push_back(start);
        const double delay = animation->delays[i] / 1000.0;
        // A 10 ms delay is below the minimum and counts as 0.1 s, while 30 ms stays 0.03 s.
        start += delay < MIN_FRAME_SECONDS ? DEFAULT_FRAME_SECONDS : delay;
    }
    clip->_length = start;
    IMG_FreeAnimation(animation);
    return clip;
}

int VideoClip::FrameAt(double time) const {
    if (_starts.empty()) return 0;
    // With starts 0, 0.1 and 0.3, time 0.1 finds the entry 0.3 and gives frame 1. Times past the
    // end give the last frame, negative ones frame 0.
    auto after = std::upper_bound(_starts.begin(), _starts.end(), time);
    return after == _starts.begin() ? 0 : static_cast<int>(after - _starts.begin()) - 1;
}

}  // namespace engine
