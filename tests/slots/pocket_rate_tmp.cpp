/*
 * Runs 3000 steps of a quarter second on a seeded game, dropping pieces, then prints the tallies
 * and how often the log shows a trigger. It expects nothing of the numbers, and takes its seed
 * from the SEED environment variable.
 */
#include "board/board_tally.h"
#include "foundation/cache.h"
#include "foundation/data_core.h"
#include "slots/slots_test.h"
namespace pellora {
TEST_F(SlotsTest, TmpRate) {
  seed = atoi(getenv("SEED"));
  Set("local.group", "A");
  Launch([] { Scene::Create("AllReels"); });
  Scene::Find("AllReels");
  int caught = 0;
  for (int i = 0; i < 3000; ++i) {
    // Steps 0, 12, 24 and so on pass 0 here and drop a dollar below, 250 times in all.
    GameMain::Singleton()->DropRandomChipIntoScene(i % 12 ? 1 : 0);
    if (i % 12 == 0) GameMain::Singleton()->DropRandomDollarIntoScene(1, 0);
    Wait(0.25);
  }
  std::string l = Log();
  for (size_t p = 0; (p = l.find("触发SLOT", p)) != std::string::npos; ++p) ++caught;
  printf("RATE won %d lost %d esc %d caught %d\n", BoardTally::Get().won, BoardTally::Get().lost,
         BoardTally::Get().escaped, caught);
}
}  // namespace pellora
