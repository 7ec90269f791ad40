/*
 * Synthesises single sounds and turns written scores into notes. Struck sounds sum decaying
 * partials in `Ring` or shape sines and noise, while held ones filter oscillators under a gate.
 * `Play` splits a score into steps, gets each pitch from `Hertz`, calls the voice's instrument and
 * mixes the result into the caller's track. Sounds that take a `Noise` draw from the caller's
 * generator, so the order of calls shapes what each one sounds like.
 */
#include "instruments.h"

#include <algorithm>
#include <complex>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>

namespace pellora::sounds {
namespace {

/// Decay times after which a struck sound has fallen by 60 decibels and is cut off.
constexpr double kTail = 7;
/// Hertz; higher partials are left out.
constexpr double kHighestPartial = 16000;

/// One way in which a body vibrates, relative to the lowest.
struct Partial {
  double pitch, gain, decay;
};

Track Ring(double hertz, double decay, std::initializer_list<Partial> partials) {
  Track sum(kTail * decay);
  for (const Partial& partial : partials) {
    if (hertz * partial.pitch > kHighestPartial) continue;
    const double fall = decay * partial.decay;
    // Multiplying by `turn` once a sample advances the phase by the pitch and shrinks the phasor
    // by a factor of e every `fall` seconds. This relies on the samples being made in order, one
    // call each.
    const auto turn = std::polar(std::exp(-1 / (fall * kRate)), kTurn * hertz * partial.pitch / kRate);
    std::complex<double> phasor = partial.gain;
    sum.Add(0, Track(kTail * fall, [&](double) { return (phasor *= turn).imag(); }));
  }
  return sum.Fade(0.0004, decay);
}

/// A factor on the pitch that sets in once a note has been held for a while.
double Vibrato(double time) { return 1 + 0.006 * std::clamp(time * 4 - 0.6, 0.0, 1.0) * std::sin(kTurn * 5.6 * time); }

/// The pitch of a note such as "C5", "F#4" or "Bb3".
double Hertz(const std::string& note, int transpose) {
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  // The index in the string is the semitone above C: D is 2, F is 5, B is 11. Bb3 gives 10, then
  // -12 + 10 - 9 = -11 semitones from A4, about 233 Hz. The letter must be a capital from A to G,
  // and the octave a single digit.
  const int inOctave = static_cast<int>(std::string_view("C D EF G A B").find(note[0])) + accidental;
  const int fromA4 = 12 * (note.back() - '4') + inOctave - 9;
  return 440 * std::exp2((fromA4 + transpose) / 12.0);
}

}  // namespace

// The held time is ignored: a bell rings for 7 * 0.22 = 1.54 seconds whatever the score says.
Track Bell(double hertz, double) {
  return Ring(hertz, 0.22, {{1, 0.8, 1}, {2, 0.2, 0.6}, {2.76, 0.22, 0.35}, {5.4, 0.1, 0.15}});
}

Track Marimba(double hertz, double) { return Ring(hertz, 0.11, {{1, 1, 1}, {4, 0.35, 0.3}, {9.9, 0.1, 0.08}}); }

Track Brass(double hertz, double seconds) {
  const double end = seconds + 0.04;
  Oscillator first, second(0.13);
  Filter filter(hertz, 1.1);
  return Track(end, [&](double t) {
    // The lips find the pitch from below, and the tone is brightest just after the attack.
    const double pitch = hertz * Vibrato(t) * (1 - 0.02 * std::exp(-t / 0.02));
    // For a note of 440 Hz the cutoff opens from 440 to about 3600 Hz in 35 milliseconds, then
    // settles towards 2480.
    const double blare = std::min(t / 0.035, 1.0) * (0.6 + 0.4 * std::exp(-t / 0.2));
    const double wave = 0.65 * first.Saw(pitch) + 0.35 * second.Saw(pitch * 1.004);
    return filter.Tune(hertz + blare * (1200 + 5 * hertz))(wave).low * Gate(t, 0.012, end, 0.08);
  });
}

Track Square(double hertz, double seconds) {
  Oscillator rising, falling(0.42);
  Filter filter(5000);
  return Track(seconds, [&](double t) {
    const double pitch = hertz * Vibrato(t);
    const double level = 0.35 + 0.3 * std::exp(-t / 0.12);
    // The slopes of two saws of one pitch, started apart, cancel in the difference and leave a
    // pulse wave.
    return filter(rising.Saw(pitch) - falling.Saw(pitch)).low * level * Gate(t, 0.003, seconds, 0.025);
  });
}

Track Bass(double hertz, double seconds) {
  Oscillator saw, sine(0.5);
  Filter filter(hertz, 1.4);
  return Track(seconds, [&](double t) {
    const double pluck = filter.Tune(450 + 1600 * std::exp(-t / 0.06))(saw.Saw(hertz)).low;
    return (0.7 * pluck + 0.3 * sine.Sine(hertz)) * Gate(t, 0.004, seconds, 0.04);
  });
}

Track Clink(double hertz, double decay, Noise& noise) {
  // The modes of a free disc. No coin is quite round, so they come in close pairs, which beat.
  const double split = noise.Between(1.003, 1.009);
  const double bright = noise.Between(0.6, 1);
  // A `split` of 1.005 puts the lowest pair of a 2000 Hz disc 10 Hz apart, which is heard as ten
  // beats a second.
  Track clink = Ring(hertz, decay,
                     {{1, 0.4, 1},
                      {split, 0.25, 0.9},
                      {1.73, 0.3 * bright, 0.6},
                      {2.33, 0.35 * bright, 0.8},
                      {2.33 * split, 0.2, 0.7},
                      {3.91, 0.16 * bright, 0.4},
                      {4.11, 0.14, 0.45}});
  return clink.Add(0, Burst(6000, 0.8, 0.002, noise), 0.8);
}

// The pitch starts at 2.8 times `hertz`, about 162 for the kick's 58. The glide does not scale
// with `decay`, so a very short thump ends before it has settled.
Track Thump(double hertz, double decay) {
  Oscillator skin;
  return Track(kTail * decay,
               [&](double t) { return skin.Sine(hertz * (1 + 1.8 * std::exp(-t / 0.02))) * Strike(t, decay); });
}

Track Burst(double hertz, double q, double decay, Noise& noise) {
  Filter filter(hertz, q);
  return Track(kTail * decay, [&](double t) { return filter(noise.Next()).band * Strike(t, decay); });
}

Track Kick() {
  Noise noise(1);
  return Thump(58, 0.075).Add(0, Burst(2500, 0.7, 0.004, noise), 0.6);
}

Track Snare() {
  Noise noise(2);
  return Burst(2600, 0.5, 0.055, noise).Add(0, Thump(185, 0.035), 0.4);
}

Track Cymbal(double decay) {
  Noise noise(3);
  return Burst(8500, 0.9, decay, noise).HighPass(4000);
}

Track CoinShower(double seconds, int count, std::uint32_t seed) {
  Noise noise(seed);
  Track shower(seconds + 0.5);
  for (int i = 0; i < count; ++i) {
    // One clink falls at random within each of `count` equal slots, which avoids both long gaps
    // and heaps.
    const double progress = (i + noise.Between(0, 1)) / count;
    const double gain = noise.Between(0.4, 1) * (1 - 0.7 * progress);
    shower.Add(seconds * progress, Clink(noise.Between(2600, 4600), 0.05, noise), gain);
  }
  return shower;
}

void Play(Track& track, double at, const Voice& voice, std::string_view score) {
  std::istringstream text{std::string(score)};
  std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  // Bar lines go first, because from here on a word's index is its step in time. Each must stand
  // between spaces to be a word of its own.
  std::erase(words, "|");
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "." || words[i] == "-") continue;
    // The note itself and the holds right after it: "C5 - ." at a step of 0.1 sounds for 0.2
    // seconds.
    std::size_t steps = 1;
    while (i + steps < words.size() && words[i + steps] == "-") ++steps;
    std::istringstream chord(words[i]);
    for (std::string note; std::getline(chord, note, '+');) {
      track.Add(at + i * voice.step, voice.instrument(Hertz(note, voice.transpose), steps * voice.step), voice.gain);
    }
  }
}

// Unlike in a score, each character takes a step here, spaces and bar lines included.
void Beat(Track& track, double at, double step, std::string_view pattern, const Track& sound, double gain) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == 'x') track.Add(at + i * step, sound, gain);
  }
}

}  // namespace pellora::sounds
