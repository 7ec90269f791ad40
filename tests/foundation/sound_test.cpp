/*
 * Checks sound effects by key and by id: which ones block others, how finished voices are reused,
 * and that mute switches are saved. The player is a scene component, so it has to be added again
 * after a relaunch before any sound can play.
 */
#include "foundation/common.h"
#include "foundation/kv_sound_2d.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using testing::HasSubstr;

class SoundTest : public EngineTest {
 protected:
  SoundTest() { AddPlayer(); }
  static void AddPlayer() { Scene::Create("Sound").Add<KVSound2D>(); }
};

TEST_F(SoundTest, FeverStopsTheWinSoundsAndKeepsThemOut) {
  EXPECT_EQ(Common::PlaySoundEffect("Game:winb03"), 1025);
  EXPECT_TRUE(Common::IsPlaySoundEffect("Game:winb03"));
  Common::PlaySoundEffect("Game:fever");
  EXPECT_FALSE(Common::IsPlaySoundEffect("Game:winb03"));
  // While fever plays, win sounds are refused with -1, but other effects such as the chip sound
  // still start.
  EXPECT_EQ(Common::PlaySoundEffect("Game:winb03"), -1);
  EXPECT_NE(Common::PlaySoundEffect("Chip:collect"), -1);
  Common::StopSoundEffect("Game:fever");
  EXPECT_NE(Common::PlaySoundEffect("Game:winb03"), -1);

  EXPECT_EQ(Common::PlaySoundEffect("No:such"), -1);
  EXPECT_THAT(Log(), HasSubstr("not found SoundEffect key:No:such"));
}

TEST_F(SoundTest, ButtonsClickWithoutAWarning) {
  EXPECT_NE(Common::PlaySoundEffect("Common:button"), -1);
  EXPECT_THAT(Log(), testing::Not(HasSubstr("not found")));
}

TEST_F(SoundTest, TwoVoicesAreKeptForReuseAndAPausedOneIsLeftAlone) {
  std::vector<int> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(Common::PlaySoundEffect("Game:coin_drop"));
  // Voices 0 to 2 finish during the wait. The first two are kept for reuse and the third is
  // dropped. The paused voice does not count as finished.
  Common::PauseEffect(ids[3]);
  Wait(4);
  EXPECT_TRUE(KVSound2D::FindEffect(ids[1]));
  EXPECT_FALSE(KVSound2D::FindEffect(ids[2]));
  Common::ResumeEffect(ids[3]);
  EXPECT_TRUE(Common::IsPlaySoundEffect(ids[3]));

  const AudioSource* first = KVSound2D::FindEffect(ids[0])->Source.get();
  // The new sound takes over the first voice's source but gets an id of its own, so the old id no
  // longer matches anything that plays.
  const int again = Common::PlaySoundEffect("Game:coin_drop");
  EXPECT_EQ(KVSound2D::FindEffect(again)->Source.get(), first);
  EXPECT_FALSE(Common::IsPlaySoundEffect(ids[0])) << "a stale id must not reach the voice's new sound";
}

TEST_F(SoundTest, MuteSwitchesSurviveARelaunch) {
  Common::MuteAudio(true);
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  KVSound2D::SetMuteSoundEffect(true);
  Relaunch();
  AddPlayer();
  // The listener volume is zero again without a new call, so the switch was read back from
  // storage.
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  Common::MuteAudio(false);
  EXPECT_EQ(Audio::ListenerVolume(), 1);
  // Music is audible again, but the effects have a separate switch that is still on.
  EXPECT_EQ(Common::PlaySoundEffect("Game:getSlot"), -1);
}

}  // namespace
}  // namespace pellora
