#pragma once

#include <string>
#include <vector>

#include "tables/table.h"

namespace pellora {

/// The game's sounds by key, such as "Game:fever".
struct SoundTemplate : Table<SoundTemplate> {
  std::string key;
  std::string Name;  ///< Clip names joined by ":", of which one plays.
  std::string PlayMode = "NoRepetitionRandom";
  float Duration = 0;
  float Delay = 0;  ///< Seconds.
  bool IsLoop = false;
  std::string MutexSoundID;         ///< Keys joined by ",": while one of them plays, this sound does not start.
  std::string MutexAndStopSoundID;  ///< Keys joined by ",": this sound stops them.
  float Volume = 1;

  static std::vector<SoundTemplate> Rows();
};

}  // namespace pellora
