#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/WavFile.h"

namespace engine {

enum class Waveform { Sine, Triangle, Square, Noise };

// The colour and shape of a note: a waveform with optional overtones, an attack/decay/sustain/
// release envelope, a pitch glide and a vibrato.
struct ToneVoice {
    struct Overtone {
        double ratio = 1;  // frequency multiple of the note; need not be whole (bells)
        double level = 1;
    };
    Waveform waveform = Waveform::Sine;
    std::vector<Overtone> overtones;  // none: the plain note
    double attack = 0.01;   // seconds to full level
    double decay = 0.1;     // seconds from full level down to `sustain`
    double sustain = 0.7;   // level held until the note is released
    double release = 0.2;   // seconds to silence after the note's duration
    double glide = 1;       // frequency ratio reached at the end of the note (1: steady pitch)
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
};

// Renders notes into a mono buffer of fixed length. With `wrap` on, whatever rings past the end
// continues from the start, so the buffer loops without a seam.
class ToneSynth {
public:
    ToneSynth(int sampleRate, double lengthSeconds, bool wrap = false);

    void AddNote(double start, double duration, double frequency, double level, const ToneVoice& voice);
    // Scales the mix so its loudest sample reaches `peak` (0..1) and converts it to 16-bit PCM.
    PcmSound Render(double peak) const;

    static double NoteFrequency(int midiNote);

private:
    double Oscillator(Waveform waveform, double phase);

    int _sampleRate;
    bool _wrap;
    std::vector<double> _mix;
    std::uint32_t _noiseState = 0x12345678u;
};

}  // namespace engine
