/*
 * Composes five looping tracks and renders them to float samples. A track function builds a Song
 * from a catalog asset, a tempo and a bar count, then hands it with one chord per bar to the layer
 * helpers. These call Song::play, which turns bars and beats into seconds and adds notes to the
 * song's one Mix. finishLoop has to come last, because the echo and the limiter work on the
 * finished sum. Fixed seeds give the same tune on each run.
 */
#include "assetgen/audio/Music.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "assetgen/AssetCatalog.h"
#include "assetgen/audio/Synth.h"

namespace assetgen::music {

namespace {

using synth::Envelope;
using synth::midiToHz;
using synth::Mix;
using synth::Voice;
using synth::Wave;

struct Chord {
    int root;  // pitch class 0..11 (0 = C)
    std::vector<int> intervals;
};

const std::vector<int> MAJOR{0, 4, 7};
const std::vector<int> MINOR{0, 3, 7};
const std::vector<int> MAJOR7{0, 4, 7, 11};
const std::vector<int> MINOR7{0, 3, 7, 10};
const std::vector<int> SUS4{0, 5, 7};
const std::vector<int> DIMINISHED{0, 3, 6};

// The chord's tones in [low, low + 12), lowest first.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        // Shifting by whole octaves can change which tone is lowest: C major with low 53 gives 60,
        // 64 and 55, sorted to 55, 60, 64. Chords so stay in one register instead of jumping with
        // their roots.
        int n = chord.root + interval;
        while (n < low) n += 12;
        while (n >= low + 12) n -= 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Raises the root by octaves to the first note at or above low. With low 36 and roots 0..11 the
// result lies in 36..47, so F (5) becomes 41.
int bassNote(const Chord& chord, int low) {
    int n = chord.root;
    while (n < low) n += 12;
    return n;
}

// A song laid out in bars of four beats, mixed as a loop of exactly the catalog's length.
class Song {
public:
    Song(const assets::SoundAsset& asset, int bpm, int bars)
        : beat_(60.0 / bpm), bars_(bars), mix_(asset.frames, asset.sampleRate, true) {
        // The mix wraps at asset.frames, so any other length would move the loop point off the bar
        // line. At 100 bpm a beat is 0.6 s and 10 bars are 40 beats, so the asset must hold
        // exactly 24 s of frames.
        if (std::lround(bars * 4 * beat_ * asset.sampleRate) != asset.frames) {
            throw std::logic_error("a track's tempo and bars do not match its catalog length");
        }
    }
    double beat() const { return beat_; }
    int bars() const { return bars_; }
    double time(int bar, double beatInBar) const { return (bar * 4 + beatInBar) * beat_; }
    void play(int bar, double beatInBar, double beats, int midi, const Voice& voice) {
        mix_.note(time(bar, beatInBar), beats * beat_, midiToHz(midi), voice);
    }
    Mix& mix() { return mix_; }

private:
    double beat_;
    int bars_;
    Mix mix_;
};

// Three saws at -9, 0 and +9 cents beat slowly against one another, and the long attack and
// release blend neighbouring chords across the bar line.
Voice pad(double gain, double cutoff) {
    Voice v;
    v.wave = Wave::SAW;
    v.unison = 2;
    v.detuneCents = 9;
    v.cutoff = cutoff;
    v.envelope = {0.7, 0.6, 0.8, 1.4};
    v.gain = gain;
    return v;
}

// Sustain 0 lets the note die away within decay seconds, even when it is held longer. The sweep
// lowers the cutoff from 2600 to 1040 Hz over the note, so it also grows duller.
Voice pluck(double gain, double decay) {
    Voice v;
    v.wave = Wave::TRIANGLE;
    v.octave = 0.25;
    v.cutoff = 2600;
    v.cutoffSweep = 0.6;
    v.envelope = {0.004, decay, 0.0, 0.12};
    v.gain = gain;
    return v;
}

Voice bell(double gain) {
    Voice v;
    v.wave = Wave::SINE;
    v.octave = 0.3;
    v.envelope = {0.003, 0.9, 0.0, 0.3};
    v.gain = gain;
    return v;
}

Voice bass(double gain, Wave wave = Wave::SINE) {
    Voice v;
    v.wave = wave;
    v.octave = 0.2;
    v.cutoff = wave == Wave::SINE ? 0.0 : 500;
    v.envelope = {0.015, 0.35, 0.55, 0.15};
    v.gain = gain;
    return v;
}

Voice lead(double gain) {
    Voice v;
    v.wave = Wave::TRIANGLE;
    v.vibratoHz = 5.0;
    v.vibratoCents = 10;
    v.cutoff = 2200;
    v.envelope = {0.03, 0.25, 0.6, 0.35};
    v.gain = gain;
    return v;
}

Voice hat(double gain, std::uint64_t seed) {
    Voice v;
    v.wave = Wave::NOISE;
    v.noiseSeed = seed;
    v.highpass = 5000;
    v.envelope = {0.001, 0.035, 0.0, 0.02};
    v.gain = gain;
    return v;
}

// The falling pitch makes the thump: note 50 drops from about 147 Hz to 55 Hz in 0.12 s.
Voice kick(double gain) {
    Voice v;
    v.wave = Wave::SINE;
    v.glideSemitones = -17;
    v.glideSeconds = 0.12;
    v.envelope = {0.002, 0.22, 0.0, 0.05};
    v.gain = gain;
    return v;
}

// A tune over the chords: chord tones on the strong beats, steps of the scale in between, one of a few
// rhythms per bar, chosen by a fixed seed.
void melody(Song& song, const std::vector<Chord>& chords, const std::vector<int>& scale, int low, int high,
            const Voice& voice, std::uint64_t seed, double restChance) {
    static const std::vector<std::vector<double>> RHYTHMS = {{0.0, 1.5, 2.0, 3.0}, {0.0, 2.0},
                                                             {0.5, 1.0, 2.5},      {0.0, 1.0, 2.0, 2.5, 3.0},
                                                             {0.0, 3.0},           {1.0, 1.5, 2.0}};
    std::vector<int> pitches;
    // The tune moves by index in this list, so a step of 1 is a step of the scale, not a semitone.
    // The range must hold at least one scale note for the clamp and lookups below.
    for (int n = low; n <= high; ++n) {
        if (std::find(scale.begin(), scale.end(), ((n % 12) + 12) % 12) != scale.end()) pitches.push_back(n);
    }
    Rng rng(seed);
    int index = static_cast<int>(pitches.size()) / 2;
    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        // The draw comes before the bar test, so bars 0, 4, 8, which do not rest, use up a random
        // number too. Swapping the operands would shift the sequence and change the tune.
        if (rng.uniform() < restChance && bar % 4 != 0) continue;
        const auto& rhythm = RHYTHMS[static_cast<std::size_t>(rng.below(static_cast<int>(RHYTHMS.size())))];
        for (std::size_t k = 0; k < rhythm.size(); ++k) {
            const double onset = rhythm[k];
            const double next = k + 1 < rhythm.size() ? rhythm[k + 1] : 4.0;
            if (onset == 0.0 || onset == 2.0) {
                // Nearest chord tone.
                int best = index;
                int bestDistance = 1000;
                for (int i = 0; i < static_cast<int>(pitches.size()); ++i) {
                    const int pc = pitches[static_cast<std::size_t>(i)] % 12;
                    bool tone = false;
                    for (int interval : chord.intervals) tone = tone || (chord.root + interval) % 12 == pc;
                    // The strict comparison keeps the lower of two equally near tones. If the list
                    // holds no tone of this chord, best stays at index and the tune does not move.
                    if (tone && std::abs(i - index) < bestDistance) {
                        bestDistance = std::abs(i - index);
                        best = i;
                    }
                }
                index = best;
            } else {
                index += rng.below(5) - 2;
            }
            index = std::clamp(index, 0, static_cast<int>(pitches.size()) - 1);
            // The factor 0.9 leaves a small gap before the next onset: a note from 1.5 to 2.0 is
            // held for 0.45 beats.
            song.play(bar, onset, (next - onset) * 0.9, pitches[static_cast<std::size_t>(index)], voice);
        }
    }
}

void padAndBass(Song& song, const std::vector<Chord>& chords, const Voice& padVoice, const Voice& bassVoice,
                bool walkingBass) {
    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        for (int n : voicing(chord, 53)) song.play(bar, 0.0, 3.8, n, padVoice);
        const int root = bassNote(chord, 36);
        if (walkingBass) {
            song.play(bar, 0.0, 1.4, root, bassVoice);
            song.play(bar, 1.5, 0.4, root + 12, bassVoice);
            // The chord's fifth, taken below the root when the one above would reach 48. C (36)
            // goes up to 43, F (41) goes down to 36.
            song.play(bar, 2.0, 1.4, root + 7 >= 48 ? root - 5 : root + 7, bassVoice);
        } else {
            song.play(bar, 0.0, 1.8, root, bassVoice);
            song.play(bar, 2.0, 1.8, root, bassVoice);
        }
    }
}

// A pattern entry is a position in the chord's voicing followed by the same tones an octave
// higher; a negative entry is a rest. The pattern restarts in each bar. F major from 65 gives 65,
// 69, 72, 77, 81, 84, so the entries 0, 3, 4 play 65, 77, 81.
void arpeggio(Song& song, const std::vector<Chord>& chords, const std::vector<int>& pattern, double step,
              const Voice& voice, int low) {
    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        std::vector<int> tones = voicing(chord, low);
        const std::size_t base = tones.size();
        for (std::size_t i = 0; i < base; ++i) tones.push_back(tones[i] + 12);
        int k = 0;
        // The margin keeps rounding in b from adding a note at beat 4. k advances on rests too,
        // which keeps the pattern aligned with the beat.
        for (double b = 0.0; b < 4.0 - 1e-9; b += step, ++k) {
            const int degree = pattern[static_cast<std::size_t>(k) % pattern.size()];
            if (degree < 0) continue;
            song.play(bar, b, step, tones[static_cast<std::size_t>(degree) % tones.size()], voice);
        }
    }
}

void hats(Song& song, double step, double gain, bool accentOffbeats) {
    std::uint64_t seed = 900;
    for (int bar = 0; bar < song.bars(); ++bar) {
        for (double b = 0.0; b < 4.0 - 1e-9; b += step) {
            // True for anything between whole beats, so with a step of 0.25 three hats out of four
            // count as off-beats.
            const bool offbeat = std::fmod(b, 1.0) > 0.01;
            // The pitch 60 has no effect on noise. The changing seed keeps the hats from being
            // identical copies.
            song.play(bar, b, 0.02, 60, hat(gain * 1.6 * (accentOffbeats && offbeat ? 1.0 : 0.55), seed++));
        }
    }
}

// The delay is given in beats so that the repeats stay in rhythm: 0.75 beats at 100 bpm is 0.45 s.
// The echo comes before finish(), so the peak is measured with the repeats included.
std::vector<float> finishLoop(Song& song, double echoBeats, double feedback, double wet) {
    song.mix().echo(echoBeats * song.beat(), feedback, wet);
    song.mix().finish(0.72);
    return song.mix().samples();
}

}  // namespace

std::vector<float> menuTheme() {
    Song song(assets::MENU_MUSIC, 100, 10);
    // F major, bright and welcoming.
    const std::vector<Chord> chords{{5, MAJOR}, {2, MINOR},  {10, MAJOR}, {0, MAJOR}, {5, MAJOR},
                                    {9, MINOR}, {10, MAJOR}, {0, SUS4},   {7, MINOR}, {0, MAJOR}};
    padAndBass(song, chords, pad(0.045, 1100), bass(0.22), true);
    arpeggio(song, chords, {0, 1, 2, 3, 2, 1, 4, 2}, 0.5, bell(0.075), 65);
    melody(song, chords, {0, 2, 4, 5, 7, 9}, 69, 84, lead(0.08), 11, 0.15);
    hats(song, 0.5, 0.018, true);
    return finishLoop(song, 0.75, 0.3, 0.3);
}

// Seventh chords have four tones, so pattern entry 3 is the top tone of the voicing here; in the
// closing G major triad it is the lowest tone an octave up.
std::vector<float> relaxTheme() {
    Song song(assets::PLAY_MUSIC, 70, 8);
    const std::vector<Chord> chords{{5, MAJOR7}, {4, MINOR7}, {2, MINOR7}, {0, MAJOR7},
                                    {5, MAJOR7}, {9, MINOR7}, {2, MINOR7}, {7, MAJOR}};
    padAndBass(song, chords, pad(0.05, 800), bass(0.2), false);
    arpeggio(song, chords, {0, -1, 2, 1, 3, -1, 2, -1}, 0.5, pluck(0.09, 0.5), 60);
    melody(song, chords, {0, 2, 4, 7, 9}, 67, 81, bell(0.06), 21, 0.4);
    return finishLoop(song, 0.75, 0.38, 0.35);
}

// Any stage other than 0 or 1 gets the tense track.
std::vector<float> carbonStage(int stage) {
    if (stage == 0) {
        // Calm: C major, slow arpeggios, a gentle tune.
        Song song(assets::CARBON_MUSIC[0], 84, 10);
        const std::vector<Chord> chords{{0, MAJOR}, {9, MINOR}, {5, MAJOR}, {7, MAJOR}, {4, MINOR},
                                        {9, MINOR}, {2, MINOR}, {7, MAJOR}, {5, MAJOR}, {7, SUS4}};
        padAndBass(song, chords, pad(0.05, 900), bass(0.2), false);
        arpeggio(song, chords, {0, 1, 2, 1, 3, 1, 2, 1}, 0.5, pluck(0.085, 0.4), 60);
        melody(song, chords, {0, 2, 4, 7, 9}, 67, 84, lead(0.075), 31, 0.3);
        return finishLoop(song, 0.75, 0.32, 0.3);
    }
    if (stage == 1) {
        // Uneasy: A minor, quicker pulse, ticking off-beats.
        Song song(assets::CARBON_MUSIC[1], 90, 12);
        const std::vector<Chord> chords{{9, MINOR}, {5, MAJOR}, {0, MAJOR}, {7, MAJOR},
                                        {9, MINOR}, {5, MAJOR}, {2, MINOR}, {4, MAJOR},
                                        {9, MINOR}, {5, MAJOR}, {7, MAJOR}, {4, SUS4}};
        padAndBass(song, chords, pad(0.05, 1200), bass(0.22, Wave::TRIANGLE), true);
        arpeggio(song, chords, {0, 2, 1, 2, 0, 2, 1, 3}, 0.5, pluck(0.08, 0.22), 57);
        melody(song, chords, {9, 11, 0, 2, 4, 5, 7}, 64, 81, lead(0.07), 41, 0.35);
        hats(song, 0.5, 0.03, true);
        return finishLoop(song, 0.5, 0.28, 0.25);
    }
    // Tense: D minor, driving eighths, a kick on every beat and a diminished turn.
    Song song(assets::CARBON_MUSIC[2], 105, 12);
    const std::vector<Chord> chords{{2, MINOR}, {10, MAJOR}, {7, MINOR},      {9, MAJOR},
                                    {2, MINOR}, {10, MAJOR}, {4, DIMINISHED}, {9, MAJOR},
                                    {2, MINOR}, {3, MAJOR},  {7, MINOR},      {9, MAJOR}};
    Voice drive = bass(0.2, Wave::SAW);
    // An eighth at 105 bpm lasts 0.286 s and the notes are held for 0.229 s. A release of 0.06 s
    // ends them about when the next one starts; the 0.15 s from bass() would blur them together.
    drive.envelope = {0.005, 0.18, 0.3, 0.06};
    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        for (int n : voicing(chord, 50)) song.play(bar, 0.0, 3.8, n, pad(0.04, 1500));
        const int root = bassNote(chord, 36);
        for (int e = 0; e < 8; ++e) song.play(bar, e * 0.5, 0.4, e == 7 ? root + 12 : root, drive);
        for (int b = 0; b < 4; ++b) song.play(bar, b, 0.2, 50, kick(0.35));
    }
    Voice stab = pluck(0.07, 0.12);
    stab.wave = Wave::SAW;
    stab.cutoff = 1800;
    arpeggio(song, chords, {2, -1, 1, 2, -1, 2, 1, -1}, 0.5, stab, 62);
    Voice alarm = lead(0.065);
    alarm.vibratoCents = 18;
    // The scale has C sharp (1) in place of C, so the tune can land on the third of the A major
    // chords.
    melody(song, chords, {2, 4, 5, 7, 9, 10, 1}, 62, 79, alarm, 51, 0.3);
    hats(song, 0.25, 0.028, true);
    return finishLoop(song, 0.5, 0.22, 0.2);
}

}  // namespace assetgen::music
