// The jingles and the fever music. They may overlap, so all of them are in or near C major.

#include "clips.h"
#include "instruments.h"

namespace pellora::sounds {
namespace {

/// Seconds. At 128 beats a minute, 32 bars last exactly the minute of a fever.
constexpr double kBar = 60.0 / 32;
// 0.234 seconds; a sixteenth is half of that, 0.117.
constexpr double kEighth = kBar / 8;
constexpr double kSixteenth = kBar / 16;

/// A snare roll that swells.
Track Roll(double seconds) {
  // Rendered once and mixed in for each stroke. The 0.4 seconds added to the length leave room for
  // the last stroke, which rings for 7 * 0.055 = 0.385.
  const Track snare = Snare();
  Track roll(seconds + 0.4);
  // Two strokes to a sixteenth. The square keeps the roll low for long: halfway through, the gain
  // is only 0.36 of the final 1.
  for (double at = 0; at < seconds; at += kSixteenth / 2) roll.Add(at, snare, 0.15 + 0.85 * std::pow(at / seconds, 2));
  return roll;
}

/// A rush of air that climbs and swells.
Track Riser(double seconds) {
  Noise noise(100);
  Filter filter(400, 3);
  return Track(seconds, [&](double t) {
    // The band climbs four octaves, from 400 to 6400 Hz, however long the riser is, so a short one
    // just climbs faster.
    return filter.Tune(400 * std::exp2(4 * t / seconds))(noise.Next()).band * Gate(t, seconds, seconds, 0.04);
  });
}

/// A kick drum and a crash cymbal together.
Track Crash() { return Track(3).Add(0, Kick(), 0.6).Add(0, Cymbal(0.42), 0.55); }

/// A cash register: the drawer, then the bell.
Track Register() {
  Noise noise(110);
  Track track(1.8);
  // The drawer knocks at 0, 0.03 and 0.09 seconds, just ahead of the bell at 0.11.
  Beat(track, 0, 0.03, "xx.x", Burst(2200, 1.5, 0.012, noise), 1.8);
  return track.Add(0, Thump(170, 0.025), 0.5).Add(0.11, Clink(2093, 0.22, noise), 0.9);
}

/// One bar of accompaniment, as scores: the bass and the chords in eighths, half a bar of sparkle in sixteenths.
struct Harmony {
  // `PlayPassage` moves on by one bar whatever these hold, so each needs exactly eight words:
  // fewer leave a gap, and more run into the next bar.
  const char* bass;
  const char* chords;
  const char* sparkle;
};

constexpr Harmony kC{"C2 C3 C2 C3 C2 C3 G2 C3", ". E4+G4+C5 . E4+G4+C5 . . E4+G4+C5 .", "C5 E5 G5 C6 E6 C6 G5 E5"};
constexpr Harmony kAm{"A1 A2 A1 A2 A1 A2 E2 A2", ". E4+A4+C5 . E4+A4+C5 . . E4+A4+C5 .", "A4 C5 E5 A5 C6 A5 E5 C5"};
constexpr Harmony kF{"F2 F3 F2 F3 F2 F3 C3 F3", ". F4+A4+C5 . F4+A4+C5 . . F4+A4+C5 .", "A4 C5 F5 A5 C6 A5 F5 C5"};
constexpr Harmony kG{"G2 G3 G2 G3 G2 G3 D3 B2", ". D4+G4+B4 . D4+G4+B4 . . D4+G4+B4 .", "B4 D5 G5 B5 D6 B5 G5 D5"};
constexpr Harmony kEm{"E2 E3 E2 E3 E2 E3 B2 E3", ". E4+G4+B4 . E4+G4+B4 . . E4+G4+B4 .", "B4 E5 G5 B5 E6 B5 G5 E5"};

/// Some bars of the fever music: a tune in eighths and its harmony.
struct Passage {
  // The number of bars alone decides when the passage ends. The tune needs eight steps for each of
  // them to stay with the harmony.
  std::vector<Harmony> bars;
  const char* tune;
};

/// How a passage is played.
struct Arrangement {
  Instrument lead;
  double leadGain;
  bool busy;  ///< With sparkle, a bell on the tune and running hi-hats.
  int transpose = 0;
};

/// Returns the time at which the passage ends.
double PlayPassage(Track& track, double at, const Passage& passage, const Arrangement& style) {
  // The drums are rendered once for the passage, since each is mixed in many times.
  const Track kick = Kick(), snare = Snare(), closedHat = Cymbal(0.014), openHat = Cymbal(0.05);
  track.Add(at, Cymbal(0.42), 0.4);
  // The tune is laid down whole, so this must come before the loop, which moves `at` on bar by
  // bar.
  Play(track, at, {style.lead, kEighth, style.leadGain, style.transpose}, passage.tune);
  if (style.busy) Play(track, at, {Bell, kEighth, 0.14, style.transpose + 12}, passage.tune);
  for (const Harmony& bar : passage.bars) {
    Play(track, at, {Bass, kEighth, 0.45, style.transpose}, bar.bass);
    Play(track, at, {Brass, kEighth, 0.15, style.transpose}, bar.chords);
    Beat(track, at, kSixteenth, "x...x...x...x...", kick, 0.6);
    // The last bar gets a fill that leads into what follows. It is recognised by its address, so
    // `bar` has to stay a reference to the element and not become a copy.
    Beat(track, at, kSixteenth, &bar == &passage.bars.back() ? "....x...x.x.xxxx" : "....x.......x...", snare, 0.6);
    Beat(track, at, kSixteenth, "..x...x...x...x.", openHat, 0.3);
    if (style.busy) {
      // The closed hat leaves out just the four steps on which the open hat sounds, so the two
      // never strike together.
      Beat(track, at, kSixteenth, "xx.xxx.xxx.xxx.x", closedHat, 0.22);
      // Eight sixteenths fill half a bar, so the figure is played twice.
      for (const double half : {at, at + kBar / 2}) {
        Play(track, half, {Marimba, kSixteenth, 0.12, style.transpose}, bar.sparkle);
      }
    }
    at += kBar;
  }
  return at;
}

}  // namespace

Track SlotEarned() {
  Track track(0.9);
  Play(track, 0, {Square, 0.045, 0.7}, "G5 C6 E6 G6 - -");
  // 0.135 is three steps of 0.045, so the bell enters together with the held G6 of the square
  // wave.
  Play(track, 0.135, {Bell, 0.07, 0.6}, "G6 C7");
  return track.Reverb(0.3, 0.6);
}

Track FruitCollected() {
  Oscillator bubble;
  Track track(0.9);
  // The bubble's pitch doubles every 0.05 seconds: in its tenth of a second it rises two octaves,
  // from 320 to 1280 Hz.
  track.Add(0, Track(0.1, [&](double t) { return bubble.Sine(320 * std::exp2(20 * t)) * Gate(t, 0.004, 0.1, 0.06); }));
  Play(track, 0.08, {Marimba, 0.075, 0.7}, "A5 C6 F6+A6");
  return track.Reverb(0.3, 0.6);
}

Track FruitWin() {
  Track track(1.6);
  Play(track, 0, {Marimba, 0.085}, "F5 A5 C6 A5 D6 . C6 . F5+A5+F6");
  Play(track, 0, {Marimba, 0.085, 0.6}, "F4 . . . Bb4 . C5 . F4");
  // Starts on the closing chord, which is at step 8 of the tune: 8 * 0.085 = 0.68.
  Play(track, 0.68, {Bell, 0.06, 0.3}, "F6 A6 C7");
  return track.Reverb(0.35, 0.8);
}

Track SmallCoinWin() {
  Track track(2);
  Play(track, 0, {Square, 0.08, 0.7}, "C5 E5 G5 C6 . G5 C6 - - - -");
  Play(track, 0, {Bell, 0.08, 0.4}, "C6 E6 G6 C7 . G6 E6+C7");
  Play(track, 0, {Bass, 0.08, 0.5}, "C3 - - . . G2 C3 - - - -");
  // The coins start just after the closing C, which all three voices reach at step 6, 0.48 seconds
  // in.
  return track.Add(0.5, CoinShower(0.8, 9, 120), 0.3).Reverb(0.35, 0.9);
}

Track MediumCoinWin() {
  constexpr double kStep = 0.095;
  constexpr const char* kTune = "G5 E5 G5 C6 - . A5 F5 A5 D6 - . B5 C6 D6 E6 - - - - -";
  Track track(3.1);
  Play(track, 0, {Square, kStep, 0.7}, kTune);
  Play(track, 0, {Bell, kStep, 0.25, 12}, kTune);
  Play(track, 0, {Brass, kStep, 0.25}, "E4+G4 - . E4+G4 - . F4+A4 - . F4+A4 - . G4+B4 - . G4+C5 - - - - -");
  Play(track, 0, {Bass, kStep, 0.5}, "C3 - . G2 - . F2 - . A2 - . G2 - . C3 - - - - -");
  // Step 15 is where tune, chords and bass all arrive on the final C major chord, 1.425 seconds
  // in. A change to the scores before it has to move the crash and the coins too.
  return track.Add(15 * kStep, Crash(), 0.7).Add(15 * kStep, CoinShower(1.1, 18, 130), 0.3).Reverb(0.35, 1);
}

Track HugeCoinWin() {
  constexpr double kStep = 0.11;
  constexpr const char* kTune = "G4 C5 E5 G5 - - E5 G5 - Ab5 - - Eb5 Ab5 - Bb5 - - F5 Bb5 - C6 - - - - - - - - - -";
  Track track(5);
  Play(track, 0, {Brass, kStep, 0.7}, kTune);
  Play(track, 0, {Bell, kStep, 0.25, 12}, kTune);
  // After three steps of upbeat, the chords change every six: C at step 3, A flat at 9, B flat at
  // 15 and C again at 21. The bass and the crashes are counted in threes and meet them there.
  Play(track, 3 * kStep, {Brass, 6 * kStep, 0.25}, "E4+G4+C5 Eb4+Ab4+C5 F4+Bb4+D5 G4+C5+E5 -");
  Play(track, 3 * kStep, {Bass, 3 * kStep, 0.55}, "C3 C3 Ab2 Ab2 Bb2 Bb2 C3 - - -");
  Beat(track, 0, 3 * kStep, ".x.x.x.x", Crash(), 0.7);
  Play(track, 22 * kStep, {Bell, 0.06, 0.2}, "C6 E6 G6 C7 E6 G6 C7 E7 G6 C7 E7 G7");
  // The roll fills the six steps of the B flat chord and peaks as the last C arrives at step 21,
  // where the coins begin.
  track.Add(15 * kStep, Roll(6 * kStep), 0.5).Add(21 * kStep, CoinShower(2.1, 50, 140), 0.3);
  return track.Reverb(0.4, 1.3);
}

Track SmallCashWin() {
  Track track(2.2);
  track.Add(0, Register());
  // The tune waits until the register's bell has struck. Both voices end on a G major chord at
  // step 5, 0.85 seconds in.
  Play(track, 0.35, {Bell, 0.1, 0.6}, "D6 G6 B6 . A6 G6+B6+D7");
  Play(track, 0.35, {Marimba, 0.1, 0.5}, "G4+B4 . D5 . F#4+D5 G4+D5");
  return track.Reverb(0.35, 1);
}

Track LargeCashWin() {
  constexpr double kStart = 0.65, kStep = 0.1;
  constexpr const char* kTune = "D5 - G5 B5 - G5 C6 - A5 F#5 - A5 G5+B5+D6 - - - - - - -";
  Track track(3.8);
  Beat(track, 0, 0.3, "xx", Register(), 1);
  Play(track, kStart, {Brass, kStep, 0.45}, kTune);
  Play(track, kStart, {Bell, kStep, 0.3, 12}, kTune);
  Play(track, kStart, {Bass, 3 * kStep, 0.55}, "G2 B2 C3 D3 G2 - -");
  // The last four strokes lead into step 12, where the tune and the bass settle on G and the crash
  // falls.
  Beat(track, kStart, kStep, "..xx.x..xxxx", Snare(), 0.35);
  track.Add(kStart + 12 * kStep, Crash(), 0.8).Add(kStart + 15 * kStep, Register(), 0.7);
  return track.Reverb(0.35, 1.1);
}

Track Triggering() {
  constexpr double kSeconds = 2.6, kStep = 0.078;
  constexpr int kClimbs = 8;
  Track track(kSeconds);
  // A figure that climbs by semitones to G, from where the fanfare of the push resolves.
  for (int i = 0; i < kClimbs; ++i) {
    // Each climb takes four steps, 0.312 seconds, and is a little louder than the last: the swell
    // goes from 0.55 to about 1. The eight of them last 2.5 seconds, so the roll and the riser
    // below are given nearly the same length.
    const double at = 4 * i * kStep, swell = 0.55 + 0.065 * i;
    Play(track, at, {Square, kStep, 0.6 * swell, i}, "C5 E5 G5 C6");
    Play(track, at, {Bell, kStep, 0.3 * swell, i}, "C6 . G6");
    Play(track, at, {Bass, kStep, 0.5 * swell, i}, "C2 - C3 -");
  }
  return track.Add(0, Roll(2.45), 0.5).Add(0, Riser(2.55), 0.8).Reverb(0.25, 0.7);
}

Track LongPushFanfare() {
  constexpr double kStep = 0.1;
  Track track(3.6);
  Play(track, 0, {Brass, kStep, 0.6}, "C5 - . C5 C5 C5 F5 - - A5 - - G5 - E5 G5 - - C6 - - - - - - -");
  Play(track, 0, {Brass, kStep, 0.28},
       "E4+G4 - . E4+G4 E4+G4 E4+G4 A4+C5 - - C5+F5 - - C5+E5 - . B4+D5 - - G4+E5+G5 - - - - - - -");
  Play(track, 0, {Bass, 3 * kStep, 0.55}, "C3 C3 F2 F2 G2 G2 C3 - -");
  // The crashes mark steps 0 and 18, the first chord and the last. The snare's final run ends at
  // step 17, right before the second.
  Beat(track, 0, 6 * kStep, "x..x", Crash(), 0.9);
  Beat(track, 0, kStep, "...xxxx..x..x.xxxx", Snare(), 0.4);
  return track.Reverb(0.4, 1.2);
}

Track FeverStart() {
  Track track(2);
  // Three notes to a sixteenth make the twelve notes of the run last one beat, so its top chord
  // falls at `kBar / 4`, together with the full brass chord, the end of the riser and the crash.
  Play(track, 0, {Bell, kSixteenth / 3, 0.3}, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7 D7 C7+E7");
  Play(track, 0, {Brass, kSixteenth, 0.35}, "E4+C5 G4+E5 C5+G5 . G4+E5+G5+C6 - - - - - - -");
  return track.Add(0, Riser(kBar / 4), 1.2).Add(kBar / 4, Crash()).Reverb(0.4, 1);
}

Track Fever() {
  const Passage verse{{kC, kAm, kF, kG, kC, kAm, kF, kG},
                      "E5 G5 . C6 - G5 E5 G5 | A5 - . E5 - A5 C6 B5 | A5 - F5 A5 - C6 A5 F5 | G5 - - D5 - G5 F5 D5 |"
                      "E5 G5 . C6 - G5 C6 D6 | E6 - . C6 - A5 C6 E6 | F6 - E6 C6 - A5 C6 - | D6 - B5 G5 - - . ."};
  const Passage bridge{{kF, kG, kEm, kAm, kF, kG, kF, kG},
                       "A5 - - C6 - - A5 - | B5 - - D6 - - B5 - | G5 - - B5 - - G5 E5 | A5 - - - - . E5 G5 |"
                       "A5 - - F5 - - A5 - | B5 - - G5 - - B5 - | C6 . C6 . C6 A5 C6 - | D6 . D6 . D6 - - ."};
  const Passage finale{{kC, kAm, kF, kG, kC, kF, kG},
                       "E5 G5 . C6 - G5 E5 G5 | A5 - . E5 - A5 C6 B5 | A5 - F5 A5 - C6 A5 F5 | G5 - - D5 - G5 F5 D5 |"
                       "E5 G5 . C6 - G5 C6 E6 | F6 - E6 C6 - A5 C6 - | D6 . D6 . G5 A5 B5 -"};
  /// Semitones by which the finale is lifted.
  constexpr int kLift = 2;

  // Verse, verse and bridge have eight bars each and the finale seven. That makes 31, and leaves
  // the last bar for the closing chord.
  Track track(32 * kBar);
  double at = PlayPassage(track, 0, verse, {Square, 0.42, false});
  // The same verse again, now with the busy parts. Each call starts where the one before it ended,
  // so the calls must stay in this order.
  at = PlayPassage(track, at, verse, {Square, 0.42, true});
  at = PlayPassage(track, at, bridge, {Brass, 0.5, false});
  // Laid back over the last two bars of the bridge, so that it peaks as the finale enters at 45
  // seconds.
  track.Add(at - 2 * kBar, Riser(2 * kBar), 0.6);
  at = PlayPassage(track, at, finale, {Brass, 0.5, true, kLift});
  // Step and lift must match the finale's key: the chord is written in C and sounds in D. It holds
  // for half a bar from 58.1 seconds.
  Play(track, at, {Brass, kBar / 2, 0.25, kLift}, "E4+G4+E5+C6");
  Play(track, at, {Bass, kBar / 2, 0.45, kLift}, "C2");
  return track.Add(at, Crash()).Add(at, CoinShower(1.2, 16, 150), 0.15).Reverb(0.22, 0.9);
}

}  // namespace pellora::sounds
