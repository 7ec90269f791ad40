/*
 * Flies each reward effect over a bare canvas and checks when it ends, where it was last seen and
 * how often it called its handler. The fixture registers the prefabs and puts a box at each
 * counter's place for the flights to aim at. A test makes an effect, calls Init and hands over to
 * ExpectEnd, which steps frame by frame until the node is gone. Time is counted in frames, so the
 * speed of the machine does not matter.
 */
#include "content/effects/effects.h"
#include "content/kit/style.h"
#include "foundation/sprits_loader.h"
#include "support/canvas_test.h"
#include "ui/dollar_effect.h"
#include "ui/effect_drop.h"
#include "ui/minor_effects.h"

namespace pellora {
namespace {

class Flights : public CanvasTest {
 protected:
  Flights() {
    content::RegisterFlights();
    content::RegisterBanners();
    Box(canvas, kCoin, {0, 0}, "Coin");
    Box(canvas, kGem, {0, 0}, "Gem");
    Box(canvas, kEnergy, {0, 0}, "Energy");
  }

  // Leaves the new node in `flying`, which ExpectEnd and the handler watch. Only the latest flight
  // is followed, so finish one before making the next if its end matters.
  template <class Effect>
  Effect& Make(const std::string& name) {
    flying = Instantiate("Prefabs/Effects/" + name, &layer);
    return *flying->Get<Effect>();
  }

  /// Runs until the flight is gone, and checks when and where that was.
  void ExpectEnd(double seconds, std::optional<Vec2> place, int expectedCalls = 1) {
    int frames = 0;
    Vec2 last{0};
    // The bound of 900 frames turns a flight that never ends into a failed time check instead of a
    // hang.
    for (; flying && frames < 900; ++frames) {
      ASSERT_EQ(calls, 0);
      // Taken before each frame, because after the last one there is no node left to ask.
      last = flying->LocalPosition();
      Frames(1);
    }
    EXPECT_NEAR(frames * kFrameSeconds, seconds, 0.1);
    // With no place given, the last position is compared with itself and the check passes.
    EXPECT_LT(glm::distance(last, place.value_or(last)), 10);
    Wait(1);
    // The second just waited would bring out a repeated call. The exchange sets the count back to
    // zero for the next flight.
    EXPECT_EQ(std::exchange(calls, 0), expectedCalls);
  }

  static constexpr Vec2 kCoin{-300, 590}, kGem{0, 590}, kEnergy{0, -520};
  Node& layer = canvas.AddChild("FontsEffect");
  Ref<Node> flying;
  int calls = 0;
  // A handler may run only once its flight's node is gone.
  Action handler = [this] {
    EXPECT_FALSE(flying);
    ++calls;
  };
};

TEST_F(Flights, EachReachesItsCounterOnTimeAndThenCallsItsHandlerOnce) {
  Make<CoinEffect>("coinEffect").Init(25, {90, 70}, handler);
  // This one keeps only the x it is given and starts at y -800, while CoinEffectNo below starts
  // right at the given place.
  EXPECT_EQ(flying->LocalPosition(), Vec3(90, -800, 0));
  ExpectEnd(3, kCoin);
  Make<DollarEffect>("dollarEffect").Init(0.1f, {90, 70}, handler);
  ExpectEnd(3, kGem);
  Make<CoinEffectNo>("CoinEffectNo").Init(0, {90, 70}, handler);
  EXPECT_EQ(flying->LocalPosition(), Vec3(90, 70, 0));
  ExpectEnd(1.6, kCoin);
  Make<DollarEffectNo>("dollarEffectNo").Init(0, {90, 70});
  ExpectEnd(1.6, kGem, 0);
  Make<EnergyEffect>("energyEffect").Init(0, {90, 70}, handler);
  ExpectEnd(2.6, kEnergy);
  Make<FontsEffects>("fontEffect").Init("no such word", {90, 70});
  ExpectEnd(4.2, {}, 0);
  for (const std::string name : {"sweet", "gift", "collection", "jackpot", "fruit"}) {
    Make<EffectDrop>(name + "Effect").Init({90, 70}, handler);
    ExpectEnd(1.4, {});
  }
}

TEST_F(Flights, AHiddenFlightStillLandsAndADestroyedOneNeverDoes) {
  Make<CoinEffectNo>("coinEffectNo").Init(0, {0, 0}, handler);
  Wait(0.5);
  layer.SetActive(false);
  // Half a second of the 1.6 has passed, so 1.1 are left, hidden or not.
  ExpectEnd(1.1, kCoin);

  Make<CoinEffectNo>("coinEffectNo").Init(0, {0, 0}, handler);
  Wait(0.5);
  flying->DestroyNow();
  // The node is already gone: no frame is run, and the second of waiting must bring no call.
  ExpectEnd(0, {}, 0);
}

TEST_F(Flights, ThePictureShowsTheValue) {
  // A value with a picture of its own shows that one; 0.03 has none and falls back to 0.01D.
  for (const auto& [value, name] : {std::pair{0.04f, "0.04D"}, {0.1f, "0.1D"}, {2, "2D"}, {0.03f, "0.01D"}}) {
    auto& note = Make<DollarEffect>("dollarEffect");
    note.Init(value, {0, 0});
    EXPECT_EQ(note.mSprite->sprite, SpritsLoader::LoadSprite(Flight::kAtlas, name)) << name;
  }
  auto& coin = Make<CoinEffect>("coinEffect");
  coin.Init(7, {0, 0});
  EXPECT_EQ(coin.mSprite->sprite, kit::IconSprite(kit::Icon::Chip));
  // A second Init on the same piece replaces the picture: 7 shows the plain chip, 25 its own
  // sprite.
  coin.Init(25, {0, 0});
  EXPECT_EQ(coin.mSprite->sprite, SpritsLoader::LoadSprite(Flight::kAtlas, "25C"));
}

TEST_F(Flights, ABigCoinCountsInBlocksAndNeverPastItsValue) {
  auto& coin = Make<CoinEffectNew>("coinEffectNew");
  coin.Init(553, {0, 0}, handler);
  // How many frames each number was on show, by number; the last key is therefore the highest ever
  // shown.
  std::map<int, int> framesShown;
  for (int i = 0; i < 600 && coin.mScore->IsRunning(); ++i) {
    ++framesShown[std::stoi(coin.mScore->text)];
    Frames(1);
  }
  EXPECT_EQ(framesShown.rbegin()->first, 553);
  // Within a block the count rushes on, a frame for 195, and it rests at the round 200 and 400 for
  // at least 12 frames. The full 553 stays about 30.
  EXPECT_EQ(framesShown[195], 1);
  EXPECT_GE(framesShown[200], 12);
  EXPECT_GE(framesShown[400], 12);
  EXPECT_NEAR(framesShown[553], 30, 1);
  ExpectEnd(1.6, kCoin);
}

TEST_F(Flights, TheCountUpReachesItsTotalBeforeItLeaves) {
  auto& effect = Make<SpecialEffect>("specialEffect");
  effect.Init(1, {0, 0});
  // Nothing is written yet at 2.2 seconds, the whole 500 stands at 6.6, and the piece is gone at
  // about 7.2.
  Wait(2.2);
  EXPECT_EQ(effect.mText->text, "");
  Wait(4.4);
  EXPECT_EQ(effect.mText->text, "+ 500");
  ExpectEnd(0.6, kCoin, 0);
}

}  // namespace
}  // namespace pellora
