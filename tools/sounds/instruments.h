#pragma once

#include <string_view>

#include "track.h"

namespace pellora::sounds {

/// Plays one note: its pitch in hertz and how long it is held. Struck instruments ring on for their own time.
using Instrument = Track (*)(double hertz, double seconds);

Track Bell(double hertz, double seconds);
Track Marimba(double hertz, double seconds);
Track Brass(double hertz, double seconds);
/// The hollow square wave of an arcade cabinet.
Track Square(double hertz, double seconds);
Track Bass(double hertz, double seconds);

/// A struck metal disc, which rings for about `decay` seconds.
Track Clink(double hertz, double decay, Noise& noise);
/// A drum-like knock whose pitch sinks to `hertz`.
Track Thump(double hertz, double decay);
/// A burst of noise around a frequency.
Track Burst(double hertz, double q, double decay, Noise& noise);
Track Kick();
Track Snare();
/// A closed hi-hat when short, a crash when long.
Track Cymbal(double decay);

/// Scatters `count` clinks over `seconds`, dying away towards the end.
Track CoinShower(double seconds, int count, std::uint32_t seed);

/// How a score is played.
struct Voice {
  Instrument instrument;
  double step;  ///< Seconds.
  double gain = 1;
  int transpose = 0;  ///< Semitones.
};

/// Plays a score such as "C5 - . E5+G5 F#5": each word is one step, and is a note, a chord, a rest (".") or a hold
/// of the word before ("-"). Bar lines ("|") take no time.
void Play(Track& track, double at, const Voice& voice, std::string_view score);
/// Plays a sound on each "x" of a pattern with one character a step.
void Beat(Track& track, double at, double step, std::string_view pattern, const Track& sound, double gain);

}  // namespace pellora::sounds
