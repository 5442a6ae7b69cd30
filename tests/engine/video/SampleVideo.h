#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/video/GifWriter.h"

namespace test {

// The promotional sample clip shipped as assets/video/promo.gif: a ball bouncing across a sky
// that shifts colour, 160 × 90, 24 frames of 80 ms. Built here so a test can prove the committed
// file is exactly what this code makes.
inline std::vector<std::uint8_t> SamplePromoGif() {
    constexpr int WIDTH = 160;
    constexpr int HEIGHT = 90;
    constexpr int FRAMES = 24;
    std::vector<std::uint32_t> palette;
    // 0..63: sky gradient from deep blue to warm pink; 64..127: the same, lighter (hills);
    // 128: ball, 129: ball highlight, 130: shadow, 131: white.
    for (int i = 0; i < 64; ++i) {
        const double t = i / 63.0;
        auto mix = [t](int a, int b) { return static_cast<std::uint32_t>(a + (b - a) * t); };
        palette.push_back(mix(0x2a, 0xf6) << 16 | mix(0x4d, 0x8f) << 8 | mix(0xb8, 0xb0));
    }
    for (int i = 0; i < 64; ++i) {
        const double t = i / 63.0;
        auto mix = [t](int a, int b) { return static_cast<std::uint32_t>(a + (b - a) * t); };
        palette.push_back(mix(0x3c, 0x7a) << 16 | mix(0xa8, 0xcc) << 8 | mix(0x4a, 0x52));
    }
    palette.insert(palette.end(), {0xffc107, 0xfff3c4, 0x2e5e2a, 0xffffff});

    std::vector<engine::GifWriter::Frame> frames;
    for (int f = 0; f < FRAMES; ++f) {
        const double phase = static_cast<double>(f) / FRAMES;
        const double ballX = 20 + 120 * (0.5 - 0.5 * std::cos(phase * 2 * 3.14159265358979));
        const double bounce = std::abs(std::sin(phase * 4 * 3.14159265358979));
        const double ballY = 62 - 40 * bounce;  // rows counted from the top
        engine::GifWriter::Frame frame;
        frame.delayCentiseconds = 8;
        frame.pixels.resize(WIDTH * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const double hill = 70 + 6 * std::sin(x / 17.0 + phase * 6.2831853);
                int index = static_cast<int>(std::lround((y / 89.0 * 0.6 + 0.4 * phase) * 63)) % 64;
                if (y > hill) index = 64 + (static_cast<int>(y - hill) * 3) % 64;
                const double dx = x - ballX;
                const double shadow = (dx * dx) / 100.0 + (y - 74.0) * (y - 74.0) / 4.0;
                if (shadow < 1 - 0.5 * bounce) index = 130;
                const double dy = y - ballY;
                if (dx * dx + dy * dy < 100) index = 128;
                if ((dx + 3) * (dx + 3) + (dy + 3) * (dy + 3) < 6) index = 129;
                frame.pixels[static_cast<std::size_t>(y * WIDTH + x)] = static_cast<std::uint8_t>(index);
            }
        }
        frames.push_back(std::move(frame));
    }
    return engine::GifWriter::Encode(WIDTH, HEIGHT, palette, frames);
}

}  // namespace test
