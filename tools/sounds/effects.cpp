// The sounds of things: coins, machinery and the crowd.

#include "clips.h"
#include "instruments.h"

namespace pellora::sounds {
namespace {

/// Hits that come ever sooner and softer, as those of a disc that settles.
void AddBounces(Track& track, double at, double gap, double hertz, double decay, Noise& noise) {
  for (double gain = 1; gain > 0.08; gain *= 0.58, at += gap, gap *= 0.72) {
    track.Add(at, Clink(hertz, decay, noise), gain);
  }
}

/// One person shouts a long vowel between "ah" and "eh".
Track Shout(Noise& noise) {
  const double seconds = noise.Between(0.9, 2);
  const double pitch = noise.Between(170, 480);
  const double throat = noise.Between(0.9, 1.25);
  const double vowel = noise.Between(0, 1);
  Filter first(throat * std::lerp(800, 560, vowel), 5), second(throat * std::lerp(1200, 1800, vowel), 7);
  Filter third(throat * 2700, 8), tremble(9);
  Oscillator cords;
  return Track(seconds, [&](double t) {
    const double arc = 0.8 + 0.3 * Gate(t, 0.25, seconds * 1.2, seconds * 0.8);
    const double voice = cords.Saw(pitch * arc * (1 + 1.6 * tremble(noise.Next()).low)) + 0.5 * noise.Next();
    const double mouth = first(voice).band + 0.8 * second(voice).band + 0.4 * third(voice).band;
    return mouth * Gate(t, 0.12, seconds, seconds / 2);
  });
}

/// A whistle through the fingers.
Track Whoop(double hertz) {
  constexpr double kSeconds = 0.55;
  Oscillator lips;
  return Track(kSeconds, [&](double t) {
    return lips.Sine(hertz * (0.7 + 0.3 * Gate(t, 0.15, kSeconds + 0.1, 0.3))) * Gate(t, 0.05, kSeconds, 0.15);
  });
}

}  // namespace

Track CoinDrop(int variant) {
  constexpr double kPitches[] = {2480, 2870, 3310};
  Noise noise(10 + variant);
  Track track(0.5);
  // The variants start a little apart, so that their peaks do not add up when many coins land in one frame.
  const double start = 0.006 * variant;
  track.Add(start, Thump(330 + 50 * variant, 0.008), 0.45);
  AddBounces(track, start, 0.075 - 0.012 * variant, kPitches[variant], 0.045, noise);
  return track.Reverb(0.2, 0.3);
}

Track CoinCollect(int variant) {
  // C, D and E, each answered a fifth higher: any run of them is in tune with the music.
  constexpr double kPitches[] = {2093, 2349, 2637};
  Noise noise(20 + variant);
  Track track(0.65);
  const double start = 0.008 * variant;
  track.Add(start, Clink(kPitches[variant], 0.045, noise), 0.9);
  track.Add(start + 0.055 + 0.012 * variant, Clink(kPitches[variant] * 1.5, 0.1, noise));
  return track.Reverb(0.3, 0.5);
}

Track GiantCoinLanding() {
  Noise noise(30);
  Track track(1.8);
  track.Add(0, Thump(52, 0.2), 1.1).Add(0, Thump(140, 0.07), 0.7).Add(0, Burst(500, 0.5, 0.09, noise), 2);
  track.Add(0, Clink(310, 0.3, noise), 0.7);
  AddBounces(track, 0.02, 0.2, 620, 0.07, noise);
  return track.Add(0.06, CoinShower(0.8, 22, 31), 0.22).Reverb(0.35, 1);
}

Track FallingWhistle() {
  constexpr double kSeconds = 1.6;
  Noise noise(40);
  Oscillator tone, octave;
  Filter air(2000, 14);
  return Track(kSeconds, [&](double t) {
    const double hertz = 2500 * std::exp2(-1.15 * t) * (1 + 0.006 * std::sin(kTurn * 11 * t));
    const double wave = tone.Sine(hertz) + 0.1 * octave.Sine(2 * hertz) + 2.5 * air.Tune(hertz)(noise.Next()).band;
    return wave * Gate(t, 0.15, kSeconds, 0.4);
  });
}

Track Barriers() {
  constexpr double kTravel = 2;
  Noise noise(50);
  Oscillator motor, whine;
  Filter housing(750, 1.6), rail(1900, 1.5);
  Track track(kTravel + 0.4);
  track.Add(0, Track(kTravel, [&](double t) {
              const double speed = 0.55 + 0.45 * Gate(t, 0.45, kTravel + 0.1, 0.4) + 0.04 * t;
              const double wave = housing(motor.Saw(118 * speed)).band + 0.07 * whine.Sine(1060 * speed);
              return (wave + 0.25 * rail(noise.Next()).band) * Gate(t, 0.1, kTravel, 0.12);
            }));
  for (double at = 0.12; at < kTravel - 0.1; at += 0.085) track.Add(at, Burst(2300, 4, 0.006, noise), 1.4);
  for (const double at : {0.0, kTravel - 0.04}) {
    track.Add(at, Thump(110, 0.05), 0.8).Add(at, Clink(740, 0.04, noise), 0.5);
  }
  return track.Reverb(0.2, 0.5);
}

Track Refusal() {
  Track track(0.5);
  Play(track, 0, {Square, 0.055}, "Eb4 - . A3 - - -");
  return track.Reverb(0.15, 0.3);
}

Track Cheering() {
  constexpr double kSeconds = 3.6;
  Noise noise(60);
  Filter roar(1100, 0.8);
  Track track(kSeconds, [&](double t) { return 1.4 * roar(noise.Next()).band * Gate(t, 0.25, kSeconds - 0.3, 2); });
  for (int i = 0; i < 44; ++i) track.Add(1.5 * std::pow(i / 44.0, 2), Shout(noise), 0.45);
  for (int i = 0; i < 260; ++i) {
    const double at = noise.Between(0.2, kSeconds - 0.3);
    const double gain = noise.Between(1, 3.2) * Gate(at, 0.6, kSeconds, 1.6);
    track.Add(at, Burst(noise.Between(1000, 2800), 1.8, 0.007, noise), gain);
  }
  track.Add(0.35, Whoop(2700), 0.25).Add(1.1, Whoop(3100), 0.17).Add(1.75, Whoop(2500), 0.12);
  return track.Reverb(0.7, 1.1);
}

Track ReelSpin() {
  // Every frequency is a whole number of hertz, so each second is like the one before.
  constexpr int kTicks = 18;
  Noise noise(70);
  const Track air(1, [&](double) { return noise.Next(); });
  Oscillator motor, whine;
  Filter housing(620, 1.5);
  Track track(3, [&](double t) {
    const double wobble = 1 + 0.3 * std::sin(kTurn * 6 * t);
    return (0.3 * housing(motor.Saw(98)).band + 0.025 * whine.Sine(784)) * wobble;
  });
  const Track tick = Burst(1900, 3, 0.007, noise).Add(0, Thump(420, 0.006), 0.15);
  for (int second = 0; second < 3; ++second) {
    track.Add(second, air, 0.012);
    for (int i = 0; i < kTicks; ++i) track.Add(second + static_cast<double>(i) / kTicks, tick, i % 2 ? 1.4 : 2);
  }
  return track.HighPass(60).LastPeriod(1);
}

Track ButtonClick() {
  // Short and dry, so that a quick run of presses stays apart; pitched into the key of the coins.
  Noise noise(90);
  Track track(0.16);
  track.Add(0, Thump(440, 0.01), 0.7).Add(0, Burst(3400, 2, 0.003, noise), 1.2);
  track.Add(0.006, Clink(1568, 0.025, noise), 0.3);
  return track.Reverb(0.06, 0.08);
}

Track ReelStop() {
  Noise noise(80);
  Track track(0.3);
  track.Add(0, Thump(150, 0.03)).Add(0, Burst(1300, 1.5, 0.012, noise), 2.5).Add(0.035, Clink(1180, 0.018, noise), 0.4);
  return track.Reverb(0.15, 0.25);
}

}  // namespace pellora::sounds
