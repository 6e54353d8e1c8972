#pragma once

#include <cstdint>
#include <vector>

#include "assetgen/raster/Noise.h"

// Small additive and subtractive synthesis: oscillators, envelopes, notes mixed into a buffer that can
// wrap around (so a loop's end flows into its start), echo and a soft limiter.
namespace assetgen::synth {

enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE };

double midiToHz(double note);

struct Envelope {
    double attack = 0.01;  // seconds to full level
    double decay = 0.1;    // seconds from full level to the sustain level
    double sustain = 0.7;  // level while held
    double release = 0.2;  // seconds to silence after the note's length

    // Level at time t (seconds) of a note held for length seconds; 0 after the release.
    double at(double t, double length) const;
    double total(double length) const { return length + release; }
};

struct Voice {
    Wave wave = Wave::SINE;
    Envelope envelope;
    double gain = 0.2;
    // Extra detuned copies spread over +-detuneCents (0 copies: one oscillator).
    int unison = 0;
    double detuneCents = 0.0;
    // One-pole low-pass cutoff in Hz (0: none); the cutoff falls by sweep over the note (0..1).
    double cutoff = 0.0;
    double cutoffSweep = 0.0;
    // One-pole high-pass cutoff in Hz (0: none), for hiss and hats.
    double highpass = 0.0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    // Pitch glide in semitones over glideSeconds from the note's start (drops, blips).
    double glideSemitones = 0.0;
    double glideSeconds = 0.0;
    // Weight of the octave above (a little brightness for sines).
    double octave = 0.0;
    std::uint64_t noiseSeed = 1;
};

// A mono mix at a fixed sample rate. In a looping buffer a note that runs past the end continues at the
// start, and the effects run around the loop, so the last sample flows into the first.
class Mix {
public:
    Mix(int frames, int sampleRate, bool looping);

    int frames() const { return static_cast<int>(samples_.size()); }
    int sampleRate() const { return sampleRate_; }
    double secondsToFrames(double seconds) const { return seconds * sampleRate_; }

    void note(double startSeconds, double lengthSeconds, double hz, const Voice& voice);
    // A feedback echo; in a looping mix it wraps around.
    void echo(double delaySeconds, double feedback, double wet);
    // Scales to the given peak and rounds off peaks with tanh.
    void finish(double peak);
    // Fades the first and last milliseconds of a one-shot sound to silence.
    void fadeEnds(double inSeconds, double outSeconds);

    std::vector<float> samples() const;

private:
    void add(long index, double value);

    int sampleRate_;
    bool looping_;
    std::vector<double> samples_;
};

}  // namespace assetgen::synth
