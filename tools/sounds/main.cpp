// Synthesises the game's sound clips into a folder.

#include <iostream>
#include <string>

#include "clips.h"

namespace pellora::sounds {
namespace {

struct Clip {
  const char* name;
  Track (*make)();
  /// The loudest sample, in decibels below full scale. Coins are quiet because twenty of them may start at once,
  /// the barriers because each wall plays them.
  double peakDb;
  bool loops = false;
};

constexpr Clip kClips[] = {
    {"CoinA", [] { return CoinDrop(0); }, -20},
    {"CoinB", [] { return CoinDrop(1); }, -20},
    {"CoinC", [] { return CoinDrop(2); }, -20},
    {"Coin_Recieved_1", [] { return CoinCollect(0); }, -21},
    {"Coin_Recieved_2", [] { return CoinCollect(1); }, -21},
    {"Coin_Recieved_3", [] { return CoinCollect(2); }, -21},
    {"Giant_Coin_Landing", GiantCoinLanding, -5},
    {"BombWhistle4", FallingWhistle, -23},
    {"barriers", Barriers, -16},
    {"At_Coin_Drop_Limit", Refusal, -20},
    {"cheering", Cheering, -11},
    {"reel_spin", ReelSpin, -20, true},
    {"reel_stop", ReelStop, -13},
    {"button", ButtonClick, -16},
    {"getSlot", SlotEarned, -17},
    {"getFruit", FruitCollected, -16},
    {"win_b03", FruitWin, -12},
    {"win_d03", SmallCoinWin, -13},
    {"win_e01", MediumCoinWin, -11},
    {"win_e03", HugeCoinWin, -9},
    {"win_b05", SmallCashWin, -12},
    {"win_c01", LargeCashWin, -10},
    {"triggering", Triggering, -11},
    {"win_e02", LongPushFanfare, -9},
    {"feverstart", FeverStart, -11},
    {"fever", Fever, -4},  // The sound table plays it at half volume.
};

/// Hertz: takes out any offset, and rumble that no phone plays.
constexpr double kLowestPitch = 30;
/// Seconds over which a clip's ends are brought to silence.
constexpr double kFadeIn = 0.0005, kFadeOut = 0.1;

void WriteClips(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const Clip& clip : kClips) {
    Track track = clip.make();
    if (!clip.loops) track.HighPass(kLowestPitch).Fade(kFadeIn, kFadeOut);
    track.Normalise(clip.peakDb).WriteWav(folder / (std::string(clip.name) + ".wav"));
  }
}

}  // namespace
}  // namespace pellora::sounds

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: pellora-sounds FOLDER\n";
    return 2;
  }
  try {
    pellora::sounds::WriteClips(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
