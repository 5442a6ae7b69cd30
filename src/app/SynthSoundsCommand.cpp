/*
 * Builds the game's sounds from code and saves them. Each sound function lays timed notes with
 * shaped voices into a ToneSynth and renders the mix; Synthesise pairs the results with their
 * resource paths, WriteAll saves them under a directory, and Run wraps that in a command line with
 * an exit code.
 */
#include "app/SynthSoundsCommand.h"

#include <CLI/CLI.hpp>

#include <array>
#include <iostream>

#include "engine/Log.h"
#include "engine/audio/ToneSynth.h"

namespace app {
namespace {

using engine::PcmSound;
using engine::ToneSynth;
using engine::ToneVoice;
using engine::Waveform;

constexpr int SAMPLE_RATE = 22050;

double Note(int midi) { return ToneSynth::NoteFrequency(midi); }

// A voice with its envelope: seconds to full level, seconds down to the sustain level, and seconds
// to silence after the note ends.
ToneVoice Shaped(Waveform waveform, double attack, double decay, double sustain, double release,
                 std::vector<ToneVoice::Overtone> overtones = {}) {
    ToneVoice voice;
    voice.waveform = waveform;
    voice.overtones = std::move(overtones);
    voice.attack = attack;
    voice.decay = decay;
    voice.sustain = sustain;
    voice.release = release;
    return voice;
}

// With sustain 0 the tone has died away after 0.003 + 0.45 s, however long the note is held.
ToneVoice Bell() { return Shaped(Waveform::Sine, 0.003, 0.45, 0, 0.05, {{1, 1}, {2, 0.4}, {3, 0.15}, {4.2, 0.08}}); }

ToneVoice Pluck(Waveform waveform, double decay) { return Shaped(waveform, 0.005, decay, 0, 0.1, {{1, 1}, {2, 0.2}}); }

// A calm four-bar loop at 96 beats per minute (10 s): pad chords, a soft bass, a plucked
// arpeggio and a bell melody on C - Am - F - G. Notes ringing past the end wrap to the start.
PcmSound Music() {
    constexpr double BEAT = 60.0 / 96.0;
    ToneSynth synth(SAMPLE_RATE, 16 * BEAT, true);

    struct Bar {
        int bass;
        std::array<int, 3> chord;
    };
    // Chord tones go from low to high, not always from the root: F is 57, 60, 65 (A, C, F), so its
    // index 0 is the third.
    const std::array<Bar, 4> bars{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}};

    const ToneVoice pad = Shaped(Waveform::Sine, 0.5, 0.5, 0.8, 1.0, {{1, 1}, {2, 0.3}, {3, 0.1}});
    ToneVoice bass = Pluck(Waveform::Sine, 0.4);
    // A plain pluck would be silent after 0.405 s; half level carries the bass through its whole
    // 0.625 s beat.
    bass.sustain = 0.5;
    bass.release = 0.3;
    const ToneVoice arpeggio = Pluck(Waveform::Sine, 0.3);
    ToneVoice melody = Bell();
    melody.overtones = {{1, 1}, {2, 0.25}, {3, 0.08}};
    melody.decay = 0.8;
    // Keeps the two-beat notes, held for 1.125 s, from falling silent when the decay ends at 0.803
    // s.
    melody.sustain = 0.15;
    melody.release = 0.5;
    melody.vibratoHz = 5;
    melody.vibratoDepth = 0.003;

    const std::array<int, 8> arpeggioSteps{0, 2, 1, 2, 3, 2, 1, 2};  // root, fifth, third, fifth, octave, ...
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const double barStart = static_cast<double>(b) * 4 * BEAT;
        // Held for 2.31 s with a 1 s release in a 2.5 s bar, so each chord fades out under the
        // next; the last rings 0.81 s past the end and wraps into the first.
        for (int tone : bars[b].chord) synth.AddNote(barStart, 3.7 * BEAT, Note(tone), 0.10, pad);
        synth.AddNote(barStart, BEAT, Note(bars[b].bass), 0.30, bass);
        synth.AddNote(barStart + 2 * BEAT, BEAT, Note(bars[b].bass), 0.22, bass);
        for (std::size_t step = 0; step < arpeggioSteps.size(); ++step) {
            int index = arpeggioSteps[step];
            // Index 3 is the lowest chord tone an octave up. The whole arpeggio is then raised by
            // another octave, above the pad: on C it plays 72, 79, 76, 79, 84, 79, 76, 79.
            int tone = index == 3 ? bars[b].chord[0] + 12 : bars[b].chord[static_cast<std::size_t>(index)];
            synth.AddNote(barStart + static_cast<double>(step) * BEAT / 2, BEAT / 2, Note(tone + 12), 0.07, arpeggio);
        }
    }
    struct MelodyNote {
        double beat;
        double length;
        int midi;
    };
    // Start and length in beats, then the note. They follow on without a gap up to beat 15,
    // leaving one beat of rest before the loop comes round.
    const MelodyNote tune[] = {{0, 1.5, 76},  {1.5, 0.5, 79}, {2, 1, 81},   {3, 1, 79},      {4, 2, 76},
                               {6, 1, 74},    {7, 1, 72},     {8, 1, 69},   {9, 1, 72},      {10, 1.5, 74},
                               {11.5, 0.5, 72}, {12, 2, 74},  {14, 1, 67}};
    for (const MelodyNote& note : tune) {
        synth.AddNote(note.beat * BEAT, note.length * BEAT * 0.9, Note(note.midi), 0.22, melody);
    }
    return synth.Render(0.6);
}

// A short, soft tick: a falling sine blip over a breath of noise.
PcmSound Click() {
    ToneSynth synth(SAMPLE_RATE, 0.06);
    ToneVoice blip = Shaped(Waveform::Sine, 0.001, 0.025, 0, 0.005);
    blip.glide = 0.6;
    synth.AddNote(0, 0.03, 1500, 1.0, blip);
    synth.AddNote(0, 0.005, 1, 0.25, Shaped(Waveform::Noise, 0.0005, 0.004, 0, 0.002));
    return synth.Render(0.6);
}

// A cheerful rising arpeggio landing on a ringing major chord with a sparkle on top.
PcmSound Win() {
    ToneSynth synth(SAMPLE_RATE, 1.8);
    const ToneVoice lead = Pluck(Waveform::Triangle, 0.18);
    const int run[] = {72, 76, 79, 84};
    // Each note lasts 0.14 s but the next starts after 0.12 s, so the run has no gaps.
    for (std::size_t i = 0; i < 4; ++i) synth.AddNote(0.12 * static_cast<double>(i), 0.14, Note(run[i]), 0.5, lead);
    ToneVoice chord = Shaped(Waveform::Triangle, 0.01, 0.3, 0.5, 0.6, {{1, 1}, {2, 0.2}});
    chord.vibratoHz = 5.5;
    chord.vibratoDepth = 0.004;
    // Held until 1.1 s and released over 0.6 s, the chord ends at 1.7 s, inside the 1.8 s buffer.
    for (int tone : {84, 88, 91}) synth.AddNote(0.5, 0.6, Note(tone), 0.3, chord);
    synth.AddNote(0.5, 0.6, Note(48), 0.35, Pluck(Waveform::Sine, 0.6));
    ToneVoice sparkle = Bell();
    sparkle.decay = 0.35;
    synth.AddNote(0.55, 0.35, Note(96), 0.12, sparkle);
    synth.AddNote(0.68, 0.35, Note(100), 0.10, sparkle);
    synth.AddNote(0.81, 0.35, Note(103), 0.08, sparkle);
    return synth.Render(0.85);
}

// A soft "uh-uh": two low, slightly wobbling tones, the second falling.
PcmSound FalseAnswer() {
    ToneSynth synth(SAMPLE_RATE, 0.7);
    ToneVoice body = Shaped(Waveform::Triangle, 0.01, 0.05, 0.8, 0.08);
    body.vibratoHz = 8;
    body.vibratoDepth = 0.01;
    ToneVoice buzz = body;
    buzz.waveform = Waveform::Square;
    synth.AddNote(0, 0.18, 220, 1.0, body);
    synth.AddNote(0, 0.18, 220, 0.12, buzz);
    // Both voices need the same glide: `buzz` is a separate copy and would otherwise part from the
    // pitch of `body`.
    body.glide = 0.94;
    buzz.glide = 0.94;
    synth.AddNote(0.22, 0.33, Note(53), 1.0, body);
    synth.AddNote(0.22, 0.33, Note(53), 0.12, buzz);
    return synth.Render(0.55);
}

// A bright three-note chime climbing a major triad.
PcmSound TrueAnswer() {
    ToneSynth synth(SAMPLE_RATE, 1.0);
    const ToneVoice bell = Bell();
    synth.AddNote(0, 0.5, Note(84), 0.8, bell);
    synth.AddNote(0.09, 0.5, Note(88), 0.8, bell);
    ToneVoice last = bell;
    last.decay = 0.7;
    // Ends last, at 0.18 + 0.75 + 0.05 = 0.98 s, just inside the 1 s buffer.
    synth.AddNote(0.18, 0.75, Note(91), 0.9, last);
    return synth.Render(0.8);
}

}  // namespace

int SynthSoundsCommand::Run(int argc, char** argv) {
    CLI::App cli{"Synthesise the game's sounds into WAV files", "sketchfill synth-sounds"};
    std::string outDir = "assets";
    cli.add_option("--out", outDir, "Directory to write Audios/*.wav under")->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help lands here too; CLI11 prints the text and returns 0 for it.
        return cli.exit(error);
    }
    if (!WriteAll(outDir)) return 1;
    std::cout << "Wrote the game's sounds under " << (std::filesystem::path(outDir) / "Audios").string() << "\n";
    return 0;
}

std::vector<SynthSoundsCommand::NamedSound> SynthSoundsCommand::Synthesise() {
    return {{"Audios/BG", Music()},
            {"Audios/Click", Click()},
            {"Audios/Win", Win()},
            {"Audios/FalseAnswer", FalseAnswer()},
            {"Audios/TrueAnser1", TrueAnswer()}};
}

bool SynthSoundsCommand::WriteAll(const std::filesystem::path& outDir) {
    std::error_code error;
    std::filesystem::create_directories(outDir / "Audios", error);
    // All sounds are made before the first is written; a failure stops the loop and leaves the
    // files already written in place.
    for (const NamedSound& named : Synthesise()) {
        std::filesystem::path file = outDir / (named.path + ".wav");
        if (!engine::WavFile::Write(file, named.sound)) {
            engine::Log::Error("Could not write " + file.string());
            return false;
        }
    }
    return true;
}

}  // namespace app
