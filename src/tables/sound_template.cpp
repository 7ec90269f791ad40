/*
 * Lists the game's sounds with their clips and the rules for which may play together. The fever
 * sound and nine win or cheer sounds refer to each other: those nine do not start while fever
 * plays, and fever stops them when it starts.
 */
#include "tables/sound_template.h"

namespace pellora {

std::vector<SoundTemplate> SoundTemplate::Rows() {
  constexpr const char* kFever = "Game:fever";
  // The exclusion is written on both sides, so a new sound that must yield to fever needs kFever
  // as its MutexSoundID and its own key in fever's list at the end. Sounds without either, such as
  // "Game:coin_drop" and "Game:feverstart", can overlap with fever. Colons separate clips in Name
  // but are part of the keys, which is why key lists use commas.
  return {
      {.key = "Chip:collect", .Name = "Coin_Recieved_1:Coin_Recieved_2:Coin_Recieved_3"},
      {.key = "Game:winb03", .Name = "win_b03", .MutexSoundID = kFever},
      {.key = "Game:wind03", .Name = "win_d03", .MutexSoundID = kFever},
      {.key = "Game:wine03", .Name = "win_e03", .MutexSoundID = kFever},
      {.key = "Game:winb05", .Name = "win_b05", .MutexSoundID = kFever},
      {.key = "Game:triggering", .Name = "triggering", .MutexSoundID = kFever},
      {.key = "Game:wine02", .Name = "win_e02", .MutexSoundID = kFever},
      {.key = "Game:cheering", .Name = "cheering", .MutexSoundID = kFever},
      {.key = "Game:wine01", .Name = "win_e01", .MutexSoundID = kFever},
      {.key = "Game:winc01", .Name = "win_c01", .MutexSoundID = kFever},
      {.key = "Game:getSlot", .Name = "getSlot"},
      {.key = "Game:getFruit", .Name = "getFruit"},
      {.key = "Game:At_Coin_Drop_Limit", .Name = "At_Coin_Drop_Limit"},
      {.key = "Game:barriers", .Name = "barriers"},
      {.key = "Game:BombWhistle4", .Name = "BombWhistle4"},
      {.key = "Game:Giant_Coin_Landing", .Name = "Giant_Coin_Landing"},
      {.key = "Game:coin_drop", .Name = "CoinA:CoinB:CoinC"},
      {.key = "Common:button", .Name = "button"},
      {.key = "Game:feverstart", .Name = "feverstart"},
      {.key = kFever,
       .Name = "fever",
       .MutexAndStopSoundID = "Game:triggering,Game:cheering,Game:wine02,Game:winb03,Game:wind03,Game:wine03,"
                              "Game:winb05,Game:wine01,Game:winc01",
       .Volume = 0.5f},
  };
}

}  // namespace pellora
