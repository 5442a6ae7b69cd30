#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// The decoded frames of an animated GIF with the time each is shown.
class VideoClip {
public:
    ~VideoClip();
    VideoClip(const VideoClip&) = delete;
    VideoClip& operator=(const VideoClip&) = delete;

    // Decodes a GIF file (safe on any thread). Null with `error` set when it cannot be read.
    static std::unique_ptr<VideoClip> Decode(const std::filesystem::path& file, std::string& error);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int FrameCount() const { return static_cast<int>(_frames.size()); }
    // Seconds of one pass through every frame.
    double Length() const { return _length; }
    // The frame shown at `time` seconds into the clip (clamped to the clip).
    int FrameAt(double time) const;
    double FrameStart(int frame) const { return _starts.at(static_cast<std::size_t>(frame)); }
    SDL_Surface* FrameSurface(int frame) const { return _frames.at(static_cast<std::size_t>(frame)); }

    // Shortest frame time honoured; shorter (or zero) delays play at this pace, as browsers do.
    static constexpr double MIN_FRAME_SECONDS = 0.02;
    static constexpr double DEFAULT_FRAME_SECONDS = 0.1;

private:
    VideoClip() = default;

    int _width = 0;
    int _height = 0;
    std::vector<SDL_Surface*> _frames;
    std::vector<double> _starts;
    double _length = 0;
};

}  // namespace engine
