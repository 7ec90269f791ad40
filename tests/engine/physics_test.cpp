/*
 * Runs the physics on simulated time and compares where bodies end up with values worked out by
 * hand. The fixture builds floors, pieces and moving blocks, each with a witness that notes its
 * contacts and overlaps in order. Tests place nodes, let time pass with Wait, Frames or Slide, and
 * then read positions and events. Event lists are not cleared between the phases of a test, so
 * later expectations include the earlier entries. The expected falls and slides rest on a gravity
 * of 20 units per second squared.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kRadius = 0.4f;
constexpr float kThickness = 0.16f;
/// Height of the centre of a coin that lies on the floor.
constexpr float kLying = kThickness / 2;

/// Notes what its object meets, as "hit Floor" or "entered Ghost".
struct Witness : Component {
  std::vector<std::string> events;
  // Runs while the contact is being reported and after the event is noted, so a handler may remove
  // the other object and the hit still stands in the list.
  std::function<void(Node&)> onHit;

  void OnCollisionEnter(Node& other) override {
    events.push_back("hit " + other.Name());
    if (onHit) onHit(other);
  }
  void OnTriggerEnter(Node& other) override { events.push_back("entered " + other.Name()); }
};

class PhysicsTest : public EngineTest {
 protected:
  // Without a Rigidbody the object stays where it is put, however hard it is hit. Piece and Block
  // add one to make it fall or be driven.
  static Node& Solid(std::string name, Shape shape, Vec3 position) {
    Node& node = Scene::Create(std::move(name));
    node.SetPosition(position);
    node.Add<Collider>(std::move(shape));
    node.Add<Witness>();
    return node;
  }
  static Node& Piece(std::string name, Vec3 position, Shape shape = Shape::Cylinder(kRadius, kThickness)) {
    Node& node = Solid(std::move(name), std::move(shape), position);
    node.Add<Rigidbody>(Rigidbody::Settings{.mass = 3});
    return node;
  }
  static Node& Block(Vec3 position) {
    Node& node = Solid("Block", Shape::Box({4, 0.6f, 4}), position);
    node.Add<Rigidbody>(Rigidbody::Settings{.kinematic = true});
    return node;
  }
  static std::vector<std::string>& Events(const Node& node) { return node.Get<Witness>()->events; }

  void Slide(Node& block, Vec3 by, int frames) {
    const Vec3 from = block.Position();
    for (int i = 1; i <= frames; ++i) {
      // Each target is worked out from the start rather than from the last position, so rounding
      // does not add up and the last frame ends exactly at the full distance.
      block.Get<Rigidbody>()->MovePosition(from + by * (static_cast<float>(i) / frames));
      Frames(1);
    }
  }

  /// Its top is at y = 0.
  Node& floor = Solid("Floor", Shape::Box({20, 2, 20}, {0, -1, 0}), {0, 0, 0});
};

TEST_F(PhysicsTest, AContactComesOncePerTouchToBothSides) {
  Node& coin = Piece("Coin", {0, 3, 0});
  // The block is sunk into the floor, spanning y = -0.1 to 0.5, yet neither may report the other.
  // The floor's list below holds the coin alone.
  Block({6, 0.2f, 0});
  Wait(3);
  EXPECT_NEAR(coin.Position().y, kLying, 0.005);
  EXPECT_THAT(Events(coin), ElementsAre("hit Floor"));
  EXPECT_THAT(Events(floor), ElementsAre("hit Coin"));

  coin.Get<Rigidbody>()->AddImpulse({0, 9, 0});
  Wait(0.15);
  // An impulse of 9 on a mass of 3 gives a speed of 3. After 0.15 seconds the coin has risen 3 *
  // 0.15 - 10 * 0.15 * 0.15 = 0.225.
  EXPECT_NEAR(coin.Position().y, kLying + 0.225, 0.03);
  Wait(2);
  EXPECT_THAT(Events(coin), ElementsAre("hit Floor", "hit Floor"));
}

TEST_F(PhysicsTest, APieceThatAHandlerRemovesIsHeardOfNoMoreAndCanComeBack) {
  Node& left = Solid("Left", Shape::Box({2, 1, 2}), {-1, 1, 0});
  Node& right = Solid("Right", Shape::Box({2, 1, 2}), {1, 1, 0});
  left.Get<Witness>()->onHit = [](Node& other) { other.SetActive(false); };
  // The coin comes down across the seam at x = 0 and would touch both boxes. Once the left one's
  // handler has switched it off, neither the right box nor the coin itself may hear of the touch.
  Node& coin = Piece("Coin", {0, 3, 0});
  Wait(1);
  EXPECT_THAT(Events(left), ElementsAre("hit Coin"));
  EXPECT_THAT(Events(right), IsEmpty());
  EXPECT_THAT(Events(coin), IsEmpty());

  // The velocity is set while the coin is inactive and has to survive its return. Half a second
  // later it has moved 2 * 0.5 = 1 in x and fallen 10 * 0.25 = 2.5.
  coin.Get<Rigidbody>()->SetVelocity({2, 0, 0});
  coin.SetActive(true);
  coin.SetPosition({5, 10, 0});
  Wait(0.5);
  EXPECT_NEAR(coin.Position().x, 6, 0.01);
  EXPECT_NEAR(coin.Position().y, 7.5, 0.05);
}

TEST_F(PhysicsTest, AGhostRisesWithItsParentHangsReportsOverlapsAndTurnsSolid) {
  Node& tower = Scene::Create("Tower");
  Node& ghost = Piece("Ghost", {0, -3, 0});
  ghost.SetParent(&tower);
  ghost.Get<Collider>()->SetTrigger(true);
  // The heavy drag holds the ghost in the air against gravity once it has left its parent, which
  // lifted it from -3 to 0.5 and through the floor on the way.
  ghost.Get<Rigidbody>()->SetDrag(1000);
  tween::MoveY(tower, 3.5f, 1);
  Wait(1.5);
  // The ghost leaves the tower first, as it would otherwise be destroyed along with it.
  ghost.SetParent(nullptr);
  tower.Destroy();
  Wait(3);
  EXPECT_EQ(ghost.Position(), Vec3(0, 0.5f, 0));

  Node& block = Block({0, 0.3f, 3});
  // The block's near side moves from z = 1 to 0 and so enters the ghost, whose rim is at 0.4. It
  // then backs out, which adds no second event.
  Slide(block, {0, 0, -1}, 20);
  Slide(block, {0, 0, 1}, 20);
  Node& coin = Piece("Coin", {0.1f, 2, 0});
  Wait(3);
  EXPECT_EQ(ghost.Position(), Vec3(0, 0.5f, 0));
  EXPECT_THAT(Events(ghost), ElementsAre("entered Floor", "entered Block", "entered Coin"));
  EXPECT_THAT(Events(coin), ElementsAre("entered Ghost", "hit Floor"));

  ghost.Get<Collider>()->SetTrigger(false);
  ghost.Get<Rigidbody>()->SetDrag(0);
  Wait(2);
  // The ghost falls onto the coin lying beneath it and rests one coin's thickness higher, at 0.08
  // + 0.16 = 0.24.
  EXPECT_NEAR(ghost.Position().y, kLying + kThickness, 0.01);
}

TEST_F(PhysicsTest, ASweepShovesAndCarriesButAJumpCarriesNothing) {
  Node& block = Block({0, 0.3f, 0});
  Node& rider = Piece("Rider", {0, 0.6f + kLying, 0});
  Node& ahead = Piece("Ahead", {0, kLying, -2.6f});
  Wait(3);
  Slide(block, {0, 0, -1}, 120);
  Wait(3);
  EXPECT_NEAR(rider.Position().z, -1, 0.05);
  // The block's front ends at z = -2 - 1 = -3, and the piece it shoved lies one radius beyond
  // that, at -3.4.
  EXPECT_NEAR(ahead.Position().z, -3 - kRadius, 0.05);

  // Setting the position is a jump, not a sweep. The rider keeps its place at z = -1, which the
  // block still supports, until the scaling leaves the block only 0.2 deep on either side and the
  // rider drops.
  block.SetPosition({0, 0.3f, 0});
  Wait(3);
  EXPECT_NEAR(rider.Position().z, -1, 0.05);
  block.SetLocalScale({1, 1, 0.1f});
  Wait(1);
  EXPECT_NEAR(rider.Position().y, kLying, 0.01);
}

TEST_F(PhysicsTest, RestingPiecesFollowAWallThatRisesSinksAndVanishes) {
  Node& wall = Solid("Wall", Shape::Box({2, 2, 2}), {0, -1.1f, 0});
  Node& coin = Piece("Coin", {0, kLying, 0});
  for (const float top : {1.35f, 0.5f}) {
    // Lets the coin come fully to rest first, so that the wall has to stir a resting piece each
    // time it moves or vanishes. The wall starts hidden, with its top at -0.1.
    Wait(3);
    tween::LocalMoveY(wall, top - 1, 2);
    Wait(2.5);
    EXPECT_NEAR(coin.Position().y, top + kLying, 0.01);
  }
  Wait(3);
  wall.SetActive(false);
  Wait(1);
  EXPECT_NEAR(coin.Position().y, kLying, 0.01);
}

TEST_F(PhysicsTest, AFastPieceLandsOnAThinOneWhateverTheirShapes) {
  constexpr float kNoteThickness = 0.04f;
  const std::pair<Shape, float> shapes[] = {
      {Shape::Cylinder(kRadius, kThickness), kThickness},
      {Shape::Box({1.1f, kNoteThickness, 0.55f}), kNoteThickness},
      {Shape::Cylinder(1, 0.3f), 0.3f},
  };
  for (const auto& [lower, lowerHeight] : shapes) {
    for (const auto& [upper, upperHeight] : shapes) {
      SCOPED_TRACE(testing::Message() << upperHeight << " on " << lowerHeight);
      Node& below = Piece("Below", {0, lowerHeight / 2, 0}, lower);
      // A fall of nearly 10 units ends at almost 20 units a second, which crosses a note 0.04
      // thick in about two thousandths of a second. A check made only at the end of each step
      // could miss it.
      Node& above = Piece("Above", {0.1f, 10, 0.05f}, upper);
      above.SetRotation(FromEuler({0, 30, 0}));
      Wait(3);
      EXPECT_NEAR(above.Position().y, lowerHeight + upperHeight / 2, 0.01);
      below.DestroyNow();
      Wait(1);
      EXPECT_NEAR(above.Position().y, upperHeight / 2, 0.01);
      above.DestroyNow();
    }
  }
}

TEST_F(PhysicsTest, FrictionHoldsOnAGentleSlopeAndBrakesOnASteepOne) {
  for (const float degrees : {12.0f, 30.0f}) {
    const Quat tilt = FromEuler({0, 40, degrees});
    floor.SetRotation(tilt);
    const Vec3 start = tilt * Vec3(0, kLying, 0);
    Node& coin = Piece("Coin", start);
    coin.SetRotation(tilt);
    Wait(1);
    // Two surfaces of 0.5 grip with 0.25.
    const float pull = 20 * (std::sin(glm::radians(degrees)) - 0.25f * std::cos(glm::radians(degrees)));
    // Half the acceleration is the distance covered in one second from rest. At 12 degrees the
    // pull comes out negative and the coin must stay put; at 30 it is about 5.67, a slide of 2.83.
    EXPECT_NEAR(glm::distance(coin.Position(), start), std::max(pull, 0.0f) / 2, degrees < 20 ? 0.002 : 0.1);
    coin.DestroyNow();
  }
}

TEST_F(PhysicsTest, PiecesMadeInsideEachOtherPartWithoutFlyingOn) {
  const Node& left = Piece("Left", {-0.35f, 20, 0});
  const Node& right = Piece("Right", {0.35f, 20, 0});
  Wait(1);
  // The centres start 0.7 apart and the coins need 0.8. Any speed left over from the push would
  // carry them further during the second, and they are too high up to reach the floor.
  EXPECT_NEAR(glm::distance(left.Position(), right.Position()), 2 * kRadius, 0.05);
}

TEST_F(PhysicsTest, AHeapMadeInsideItselfPartsComesToRestAndRepeats) {
  const auto heap = [&] {
    Relaunch();
    Solid("Floor", Shape::Box({40, 2, 40}), {0, -1, 0});
    std::vector<Node*> pieces;
    for (int i = 0; i < 60; ++i) {
      const Vec3 place(Random::Range(-1.0f, 1.0f), Random::Range(0.6f, 2.0f), Random::Range(-1.0f, 1.0f));
      pieces.push_back(i % 4 ? &Piece("Coin", place) : &Piece("Note", place, Shape::Box({1.1f, 0.06f, 0.55f})));
      pieces.back()->SetRotation(FromEuler(place * 100.0f));
    }
    const auto places = [&] {
      std::vector<Vec3> all;
      for (const Node* piece : pieces) all.push_back(piece->Position());
      return all;
    };
    Wait(12);
    auto resting = places();
    Wait(1);
    // The comparison is exact: a heap at rest may not creep at all.
    EXPECT_EQ(places(), resting);
    return resting;
  };

  const auto places = heap();
  for (const Vec3 place : places) EXPECT_GT(place.y, 0);
  // Measured while the first heap still stands, because the next call of heap relaunches
  // everything.
  EXPECT_THAT(Physics::ContactDepths(),
              testing::AllOf(testing::SizeIs(testing::Gt(60u)), testing::Each(testing::Lt(0.01f))));
  EXPECT_EQ(heap(), places);
}

TEST_F(PhysicsTest, ATiltedHullFallsOntoAFace) {
  Node& gem =
      Piece("Gem", {0, 2, 0}, Shape::Hull({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}));
  gem.SetRotation(FromEuler({20, 0, 10}));
  Wait(4);
  // The distance from the centre of this octahedron to each face is 1 / sqrt(3), about 0.577.
  // Resting on an edge or a corner would hold the centre higher.
  EXPECT_NEAR(gem.Position().y, 1 / std::sqrt(3.0f), 0.03);
}

TEST_F(PhysicsTest, RaysFindTriggersAndWhatWasJustMovedNearestFirst) {
  Node& zone = Solid("Zone", Shape::Box({1, 1, 1}), {9, 9, 9});
  zone.Get<Collider>()->SetTrigger(true);
  Frames(1);
  zone.SetPosition({0, 2, 0});
  zone.SetLocalScale(2);

  // No frame passes after the move, so the ray has to see the new place and size by itself. At x =
  // 0.9 it meets the zone only because scaling widened it to 1 on either side, and the zone's top
  // at y = 3 is 7 units down.
  const Ray down{{0.9f, 10, 0}, {0, -1, 0}};
  const auto hits = Physics::RaycastAll(down);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].node, &zone);
  EXPECT_NEAR(hits[0].distance, 7, 0.01);
  EXPECT_NEAR(glm::distance(hits[1].point, Vec3(0.9f, 0, 0)), 0, 0.01);
  EXPECT_FALSE(Physics::Raycast(down, 6.5f));
  EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, {0, 1, 0}}));
}

TEST_F(PhysicsTest, DrawingMovesEvenlyBetweenStepsAndNeverSmearsAJump) {
  Node& coin = Piece("Coin", {0, 50, 0});
  const Node& face = coin.AddChild("Face");
  coin.Get<Rigidbody>()->SetVelocity({10, 0, 0});
  const auto drawnX = [&] { return Physics::DrawnMatrix(face)[3].x; };
  Frames(1);
  for (int i = 0; i < 10; ++i) {
    const float before = drawnX();
    engine->Frame(0.005);
    // A speed of 10 over 0.005 seconds is 0.05 a frame, also in frames that fall between two
    // physics steps.
    EXPECT_NEAR(drawnX() - before, 0.05, 0.001);
  }

  coin.SetPosition({-30, 50, 0});
  for (int i = 0; i < 3; ++i) {
    // The first check comes before any frame has passed, and the coin drifts only 0.1 by the last.
    // Blending the old place with the new would draw it somewhere between them.
    EXPECT_NEAR(drawnX(), -30, 0.2);
    engine->Frame(0.005);
  }
}

}  // namespace
}  // namespace pellora
