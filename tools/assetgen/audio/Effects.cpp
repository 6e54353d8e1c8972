/*
 * Synthesises short sound effects from code. The public function hands a number to render, which
 * takes length and sample rate from the asset catalogue, places voices on a Mix at start times in
 * seconds and returns the samples. Small helpers build a plain or noisy voice, and others put a
 * ready-made chime, clank or thud on the Mix for the cases to combine. No state is kept between
 * calls, and the noise seeds are constants.
 */
#include "assetgen/audio/Effects.h"

#include <stdexcept>
#include <string>

#include "assetgen/AssetCatalog.h"
#include "assetgen/audio/Synth.h"

namespace assetgen::effects {

namespace {

using synth::Envelope;
using synth::midiToHz;
using synth::Mix;
using synth::Voice;
using synth::Wave;

// Fields not set here keep the defaults of Voice. Callers add filters, glides or detuning to the
// returned copy before playing it.
Voice tone(Wave wave, double gain, Envelope envelope) {
    Voice v;
    v.wave = wave;
    v.gain = gain;
    v.envelope = envelope;
    return v;
}

Voice noise(double gain, Envelope envelope, double cutoff, std::uint64_t seed) {
    Voice v = tone(Wave::NOISE, gain, envelope);
    v.cutoff = cutoff;
    v.noiseSeed = seed;
    return v;
}

// decay is both the note's length and part of its envelope. The shimmer lies 19 semitones higher,
// an octave and a fifth, close to the third harmonic: note 81 gets note 100. It lasts half as
// long, so only the strike sounds bright.
void chime(Mix& m, double at, int midi, double gain, double decay) {
    Voice v = tone(Wave::SINE, gain, {0.002, decay, 0.0, 0.1});
    v.octave = 0.35;
    m.note(at, decay, midiToHz(midi), v);
    Voice shimmer = tone(Wave::SINE, gain * 0.25, {0.002, decay * 0.5, 0.0, 0.05});
    m.note(at, decay * 0.5, midiToHz(midi + 19), shimmer);
}

// Short metallic hit: a few inharmonic sines.
void clank(Mix& m, double at, double hz, double gain, double decay) {
    // The ratios are not whole multiples, which makes the hit sound metallic: 520 Hz also gives
    // about 1435, 2808 and 4644 Hz. Both tables and the loop must keep the same count.
    const double ratios[] = {1.0, 2.76, 5.4, 8.93};
    const double weights[] = {1.0, 0.6, 0.35, 0.2};
    for (int i = 0; i < 4; ++i) {
        // Higher partials are quieter and shorter: a decay of 0.2 gives lengths of 0.2, 0.125,
        // 0.091 and 0.071 seconds.
        m.note(at, decay / (1.0 + i * 0.6), hz * ratios[i],
               tone(Wave::SINE, gain * weights[i], {0.001, decay / (1.0 + i * 0.6), 0.0, 0.03}));
    }
    m.note(at, 0.02, 1.0, noise(gain * 0.8, {0.0005, 0.015, 0.0, 0.01}, 6000, 77));
}

void thud(Mix& m, double at, double hz, double gain) {
    Voice v = tone(Wave::SINE, gain, {0.002, 0.16, 0.0, 0.05});
    // The glide spans an octave and takes 0.12 of the note's 0.16 seconds, so the sine sounds like
    // a blow and not a steady hum.
    v.glideSemitones = -12;
    v.glideSeconds = 0.12;
    m.note(at, 0.16, hz, v);
}

// A new effect needs both a catalogue entry and a case here. A number without an entry throws
// before the Mix is built; one with an entry but no case throws from default.
std::vector<float> render(int number) {
    const assets::SoundAsset* asset = assets::soundEffect(number);
    if (asset == nullptr) throw std::invalid_argument("no sound effect number " + std::to_string(number));
    Mix m(asset->frames, asset->sampleRate, false);
    switch (number) {
        case 1:  // tutorial jump: two rising chimes
            chime(m, 0.0, 81, 0.35, 0.25);
            chime(m, 0.09, 88, 0.35, 0.28);
            break;
        case 2: {  // page turn: a soft swish with a tick
            Voice swish = noise(0.5, {0.03, 0.12, 0.0, 0.03}, 3500, 21);
            swish.cutoffSweep = 0.7;
            m.note(0.0, 0.15, 1.0, swish);
            m.note(0.0, 0.01, midiToHz(96), tone(Wave::SINE, 0.15, {0.001, 0.012, 0.0, 0.01}));
            break;
        }
        case 10: {  // environmental organization: a falling two-tone alert
            Voice alert = tone(Wave::SQUARE, 0.18, {0.01, 0.05, 0.8, 0.08});
            alert.cutoff = 1800;
            // The step from 76 to 72 is a major third down. The triangle at 64, an octave below
            // the first note, adds weight to the second.
            m.note(0.0, 0.22, midiToHz(76), alert);
            m.note(0.28, 0.3, midiToHz(72), alert);
            m.note(0.28, 0.3, midiToHz(64), tone(Wave::TRIANGLE, 0.15, {0.01, 0.1, 0.6, 0.1}));
            break;
        }
        case 11: {  // government: a short fanfare
            Voice brass = tone(Wave::SAW, 0.2, {0.02, 0.1, 0.7, 0.12});
            brass.cutoff = 2000;
            brass.unison = 1;
            brass.detuneCents = 6;
            // Notes 67, 72 and 76 over the bass note 60 form a rising C major chord, with the last
            // one held for longer.
            m.note(0.0, 0.14, midiToHz(67), brass);
            m.note(0.16, 0.14, midiToHz(72), brass);
            m.note(0.32, 0.32, midiToHz(76), brass);
            m.note(0.32, 0.32, midiToHz(60), tone(Wave::TRIANGLE, 0.2, {0.02, 0.1, 0.7, 0.12}));
            break;
        }
        case 13: {  // small forest: leaves rustle, a bird chirps
            Voice rustle = noise(0.45, {0.04, 0.2, 0.2, 0.1}, 7000, 131);
            rustle.highpass = 1500;
            m.note(0.0, 0.25, 1.0, rustle);
            Voice chirp = tone(Wave::SINE, 0.22, {0.005, 0.05, 0.3, 0.03});
            chirp.glideSemitones = 7;
            chirp.glideSeconds = 0.06;
            m.note(0.08, 0.06, midiToHz(91), chirp);
            m.note(0.18, 0.07, midiToHz(93), chirp);
            break;
        }
        case 14:  // small factory: a light clank
            clank(m, 0.0, 520, 0.3, 0.2);
            thud(m, 0.0, 110, 0.3);
            break;
        case 15: {  // lake: a water drop
            Voice drop = tone(Wave::SINE, 0.45, {0.002, 0.12, 0.0, 0.05});
            drop.glideSemitones = 14;
            drop.glideSeconds = 0.08;
            m.note(0.0, 0.12, midiToHz(70), drop);
            // The copy keeps the glide, so the echo differs only in its lower gain, its higher
            // pitch and its shorter note.
            Voice echoDrop = drop;
            echoDrop.gain = 0.18;
            m.note(0.14, 0.1, midiToHz(75), echoDrop);
            break;
        }
        case 16: {  // desert: a dry gust of sand
            Voice gust = noise(0.45, {0.12, 0.15, 0.5, 0.15}, 900, 161);
            gust.cutoffSweep = -0.8;
            m.note(0.0, 0.3, 1.0, gust);
            break;
        }
        case 17:  // construction land: a soft thud of earth
            thud(m, 0.0, 130, 0.55);
            m.note(0.0, 0.05, 1.0, noise(0.25, {0.002, 0.06, 0.0, 0.04}, 1200, 171));
            break;
        case 18: {  // rubbish: rattling cans
            const double times[] = {0.0, 0.06, 0.13, 0.2, 0.28};
            const double pitches[] = {900, 1250, 780, 1400, 1050};
            // Uneven gaps and jumping pitches avoid a steady beat. At 0.08 seconds the clanks
            // outlast the shortest gap, so some overlap.
            for (int i = 0; i < 5; ++i) clank(m, times[i], pitches[i], 0.16, 0.08);
            break;
        }
        case 19: {  // medium factory: a heavier clank and a hiss of steam
            // The recipe of case 14 with lower pitches, 330 against 520 and 80 against 110, so the
            // larger factory sounds heavier.
            clank(m, 0.0, 330, 0.32, 0.3);
            thud(m, 0.0, 80, 0.35);
            Voice steam = noise(0.3, {0.05, 0.1, 0.6, 0.15}, 0, 191);
            steam.highpass = 3000;
            m.note(0.12, 0.18, 1.0, steam);
            break;
        }
        case 20: {  // big factory: a deep horn over machine rumble
            Voice horn = tone(Wave::SAW, 0.22, {0.04, 0.1, 0.8, 0.15});
            horn.cutoff = 700;
            horn.unison = 2;
            horn.detuneCents = 10;
            // The horn's two notes are a fifth apart, and the rumble runs 0.08 seconds longer than
            // they do.
            m.note(0.0, 0.42, midiToHz(43), horn);
            m.note(0.0, 0.42, midiToHz(50), horn);
            m.note(0.0, 0.5, 1.0, noise(0.25, {0.05, 0.2, 0.5, 0.1}, 250, 201));
            clank(m, 0.0, 220, 0.25, 0.25);
            break;
        }
        case 21: {  // achievement: a sparkling major arpeggio
            const int notes[] = {72, 76, 79, 84, 88};
            // Chimes start 0.09 seconds apart but ring for 0.6, so the arpeggio builds up into a
            // chord.
            for (int i = 0; i < 5; ++i) chime(m, i * 0.09, notes[i], 0.28, 0.6);
            Voice glow = tone(Wave::TRIANGLE, 0.12, {0.2, 0.3, 0.5, 0.3});
            m.note(0.3, 0.5, midiToHz(60), glow);
            m.note(0.3, 0.5, midiToHz(67), glow);
            break;
        }
        default:
            throw std::invalid_argument("no sound is designed for effect number " + std::to_string(number));
    }
    // These two steps work on the whole mix, so they must follow the last note. The short fades
    // keep the ends from clicking.
    m.finish(0.8);
    m.fadeEnds(0.002, 0.02);
    return m.samples();
}

}  // namespace

std::vector<float> effect(int number) {
    return render(number);
}

}  // namespace assetgen::effects
