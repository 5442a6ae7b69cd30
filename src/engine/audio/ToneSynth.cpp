/*
 * Synthesizes notes by adding them into a buffer of doubles, which is turned into 16-bit samples
 * only at the end. `AddNote` combines glide, vibrato, overtones and envelope for each sample, and
 * `Render` scales the finished sum, so single notes may exceed full scale while mixing.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Gives the note's loudness factor at `t` seconds. The release fades from the level reached when
// the note ends, not from `sustain`: with attack 0.1, decay 0.1 and sustain 0.5, a 0.15 s note
// starts fading at 0.75.
double Envelope(const ToneVoice& voice, double t, double duration) {
    auto held = [&](double at) {
        if (voice.attack > 0 && at < voice.attack) return at / voice.attack;
        if (voice.decay > 0 && at < voice.attack + voice.decay) return 1.0 - (1.0 - voice.sustain) * (at - voice.attack) / voice.decay;
        return voice.sustain;
    };
    if (t < duration) return held(t);
    double released = t - duration;
    // Also catches a release of zero before the division below.
    if (released >= voice.release) return 0.0;
    return held(duration) * (1.0 - released / voice.release);
}

}  // namespace

ToneSynth::ToneSynth(int sampleRate, double lengthSeconds, bool wrap)
    : _sampleRate(sampleRate), _wrap(wrap), _mix(static_cast<std::size_t>(std::lround(lengthSeconds * sampleRate)), 0.0) {}

// Note 69 is 440 Hz and every 12 steps double it, so 81 gives 880 Hz.
double ToneSynth::NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

double ToneSynth::Oscillator(Waveform waveform, double phase) {
    double cycle = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine: return std::sin(2 * std::numbers::pi * cycle);
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back.
        case Waveform::Triangle: return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
        case Waveform::Square: return cycle < 0.5 ? 1.0 : -1.0;
        case Waveform::Noise:
            // A fixed linear congruential generator keeps every render bit-identical.
            _noiseState = _noiseState * 1664525u + 1013904223u;
            // The upper 24 bits, divided by 2^23 and shifted down, land in -1 up to just below 1.
            return static_cast<double>(_noiseState >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return 0.0;
}

void ToneSynth::AddNote(double start, double duration, double frequency, double level, const ToneVoice& voice) {
    if (_mix.empty()) return;
    const double rate = _sampleRate;
    const auto first = static_cast<long long>(std::lround(start * rate));
    const auto count = static_cast<long long>(std::ceil((duration + voice.release) * rate));
    // Overtones at or above this frequency are left out, since those past half the sample rate
    // would alias.
    const double nyquistGuard = 0.45 * rate;
    static const std::vector<ToneVoice::Overtone> PLAIN{{1, 1}};
    const std::vector<ToneVoice::Overtone>& overtones = voice.overtones.empty() ? PLAIN : voice.overtones;
    // Phase is accumulated per overtone because glide and vibrato change the pitch; computing it
    // from time alone would make the wave jump.
    std::vector<double> phases(overtones.size(), 0.0);
    for (long long i = 0; i < count; ++i) {
        long long index = first + i;
        if (!_wrap && (index < 0 || index >= static_cast<long long>(_mix.size()))) continue;
        const double t = static_cast<double>(i) / rate;
        // Progress stops at 1, so the release keeps the final pitch; the lower bound avoids
        // dividing by a zero duration.
        const double progress = std::min(1.0, t / std::max(duration, 1e-6));
        double pitch = frequency * std::pow(voice.glide, progress);
        if (voice.vibratoDepth > 0) pitch *= 1 + voice.vibratoDepth * std::sin(2 * std::numbers::pi * voice.vibratoHz * t);
        double sample = 0;
        for (std::size_t h = 0; h < overtones.size(); ++h) {
            double overtoneFrequency = pitch * overtones[h].ratio;
            phases[h] += overtoneFrequency / rate;
            if (overtoneFrequency < nyquistGuard) sample += overtones[h].level * Oscillator(voice.waveform, phases[h]);
        }
        const auto size = static_cast<long long>(_mix.size());
        // The double modulo keeps negative indexes in range: with size 100, index -3 becomes 97.
        _mix[static_cast<std::size_t>(((index % size) + size) % size)] += level * Envelope(voice, t, duration) * sample;
    }
}

PcmSound ToneSynth::Render(double peak) const {
    double loudest = 0;
    for (double sample : _mix) loudest = std::max(loudest, std::abs(sample));
    // A silent mix gets gain 0 instead of a division by zero, and the clamped peak keeps samples
    // within 16 bits.
    const double gain = loudest > 0 ? std::clamp(peak, 0.0, 1.0) * 32767.0 / loudest : 0.0;
    PcmSound sound;
    sound.sampleRate = _sampleRate;
    sound.samples.reserve(_mix.size());
    for (double sample : _mix) sound.samples.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
    return sound;
}

}  // namespace engine
