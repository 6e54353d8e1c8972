/*
 * Renders notes sample by sample and adds them to one buffer of doubles, which the effects then
 * change in place. Mix::note runs each sample through the oscillators, the optional filters and
 * the envelope, and add() places it, wrapping around in a looping mix. Callers add all notes
 * first, then apply echo() and finish(), and take the result as floats from samples().
 */
#include "assetgen/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

namespace {

constexpr double TWO_PI = 6.283185307179586;

// The phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1
// at 0 to 1 at 0.5 and back. Noise ignores the phase and takes the next random number.
double oscillate(Wave wave, double phase, Rng& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::SINE:
            return std::sin(TWO_PI * p);
        case Wave::TRIANGLE:
            return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::SAW:
            return 2.0 * p - 1.0;
        case Wave::SQUARE:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::NOISE:
            return noise.uniform() * 2.0 - 1.0;
    }
    return 0.0;
}

}  // namespace

double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Zero attack or decay skips its branch, so nothing is divided by zero. A note shorter than its
// attack and decay is released from the level it had reached. The release falls with the square:
// halfway through, a quarter of that level is left.
double Envelope::at(double t, double length) const {
    if (t < 0.0) return 0.0;
    double level;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t <= length) return level;
    // Release from wherever the note was when it ended.
    const double atEnd = at(length, length);
    const double r = (t - length) / release;
    return r >= 1.0 ? 0.0 : atEnd * (1.0 - r) * (1.0 - r);
}

Mix::Mix(int frames, int sampleRate, bool looping)
    : sampleRate_(sampleRate), looping_(looping), samples_(static_cast<std::size_t>(frames), 0.0) {}

void Mix::add(long index, double value) {
    const long n = static_cast<long>(samples_.size());
    if (looping_) {
        index %= n;
        // The remainder keeps the sign of index, so -1 stays -1 and becomes n - 1 here. A looping
        // mix needs at least one frame for the modulo.
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void Mix::note(double startSeconds, double lengthSeconds, double hz, const Voice& voice) {
    const long start = std::lround(startSeconds * sampleRate_);
    const long count = std::lround(voice.envelope.total(lengthSeconds) * sampleRate_);
    const int copies = voice.unison + 1;
    std::vector<double> phases(static_cast<std::size_t>(copies), 0.0);
    std::vector<double> detune(static_cast<std::size_t>(copies), 1.0);
    for (int k = 0; k < copies; ++k) {
        // Spaces the copies evenly from -detuneCents to +detuneCents: three copies at 9 cents get
        // -9, 0 and 9. A single copy would divide by zero, hence the special case.
        const double spread = copies == 1 ? 0.0 : (2.0 * k / (copies - 1) - 1.0) * voice.detuneCents;
        detune[static_cast<std::size_t>(k)] = std::pow(2.0, spread / 1200.0);
        phases[static_cast<std::size_t>(k)] = 0.13 * k;
    }
    // The generator restarts for each note, so the same voice gives the same noise again unless
    // its seed changes.
    Rng noise(voice.noiseSeed);
    double octavePhase = 0.0;
    double filtered = 0.0;
    double lowBand = 0.0;
    const double highAlpha =
        voice.highpass > 0.0 ? 1.0 - std::exp(-TWO_PI * voice.highpass / sampleRate_) : 0.0;
    const double dt = 1.0 / sampleRate_;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) * dt;
        double pitch = hz;
        if (voice.glideSeconds > 0.0) {
            const double g = std::min(t / voice.glideSeconds, 1.0);
            pitch *= std::pow(2.0, voice.glideSemitones * g / 12.0);
        }
        if (voice.vibratoHz > 0.0) {
            pitch *= std::pow(2.0, voice.vibratoCents * std::sin(TWO_PI * voice.vibratoHz * t) / 1200.0);
        }
        double value = 0.0;
        for (int k = 0; k < copies; ++k) {
            auto& phase = phases[static_cast<std::size_t>(k)];
            value += oscillate(voice.wave, phase, noise);
            phase += pitch * detune[static_cast<std::size_t>(k)] * dt;
        }
        value /= copies;
        if (voice.octave > 0.0) {
            value += voice.octave * std::sin(TWO_PI * octavePhase);
            octavePhase += 2.0 * pitch * dt;
        }
        if (voice.cutoff > 0.0) {
            // Reaches 1 at the end of the held length and stays there through the release. The
            // lower bound avoids dividing by zero for a note of no length.
            const double progress = std::min(t / std::max(lengthSeconds, 1e-3), 1.0);
            const double cut = voice.cutoff * (1.0 - voice.cutoffSweep * progress);
            const double alpha = 1.0 - std::exp(-TWO_PI * std::max(cut, 20.0) * dt);
            filtered += alpha * (value - filtered);
            value = filtered;
        }
        if (voice.highpass > 0.0) {
            // The high-pass tracks the low band with a low-pass and subtracts it.
            lowBand += highAlpha * (value - lowBand);
            value -= lowBand;
        }
        add(start + i, value * voice.gain * voice.envelope.at(t, lengthSeconds));
    }
}

void Mix::echo(double delaySeconds, double feedback, double wet) {
    const long n = static_cast<long>(samples_.size());
    const long delay = std::max(1L, std::lround(delaySeconds * sampleRate_));
    const std::vector<double> dry = samples_;
    std::vector<double> line(samples_.size(), 0.0);
    // A looping echo has no beginning: passes around the loop until the wrapped tail has settled.
    const int passes = looping_ ? 6 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long i = 0; i < n; ++i) {
            long j = i - delay;
            double previous = 0.0;
            if (j >= 0) {
                previous = line[static_cast<std::size_t>(j)];
            } else if (looping_) {
                // Before the first delay has passed, this reads the end of the line as the
                // previous pass left it, or zeros on the first pass. The delay must not be longer
                // than the buffer, or j + n would be negative.
                previous = line[static_cast<std::size_t>(j + n)];
            }
            line[static_cast<std::size_t>(i)] = dry[static_cast<std::size_t>(i)] + feedback * previous;
        }
    }
    for (long i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The line contains the dry signal too, so subtracting it leaves just the repeats. With
        // feedback 0.3 and wet 0.3 the first repeat has 0.09 of the original level, the second
        // 0.027.
        samples_[k] = dry[k] + wet * (line[k] - dry[k]);
    }
}

void Mix::finish(double peak) {
    // Starting above zero keeps a silent mix from dividing by zero.
    double largest = 1e-9;
    for (double s : samples_) largest = std::max(largest, std::abs(s));
    const double scale = peak / largest;
    // Dividing by tanh(1.1) maps 1 to 1, so a peak of up to 1 stays in range. The curve lifts what
    // lies below: 0.72 comes out at about 0.82.
    for (double& s : samples_) s = std::tanh(s * scale * 1.1) / std::tanh(1.1);
}

void Mix::fadeEnds(double inSeconds, double outSeconds) {
    const long n = static_cast<long>(samples_.size());
    const long in = std::max(1L, std::lround(inSeconds * sampleRate_));
    const long out = std::max(1L, std::lround(outSeconds * sampleRate_));
    for (long i = 0; i < std::min(in, n); ++i)
        samples_[static_cast<std::size_t>(i)] *= static_cast<double>(i) / in;
    // Counts back from the last sample, which gets factor 0. A sound shorter than the fade gets
    // only the start of the ramp.
    for (long i = 0; i < std::min(out, n); ++i) {
        samples_[static_cast<std::size_t>(n - 1 - i)] *= static_cast<double>(i) / out;
    }
}

std::vector<float> Mix::samples() const {
    std::vector<float> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(),
                   [](double s) { return static_cast<float>(s); });
    return out;
}

}  // namespace assetgen::synth
