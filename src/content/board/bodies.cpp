#include "content/board/bodies.h"

#include "board/pusher.h"
#include "engine/physics/physics.h"

namespace pellora::content {
namespace {

using namespace table;

// Two surfaces rub with the product of their frictions.
constexpr float kPieceFriction = 0.5f;
constexpr float kBedFriction = 0.5f;
/// Of everything upright, so that pieces slide along it instead of climbing it.
constexpr float kSideFriction = 0.1f;

/// The shake's impulse is fixed, so this sets its strength: a coin hops a quarter of a unit and slides forward.
constexpr float kPieceMass = 3;
/// Of the thicker pieces. Kept close to a coin's, since a heavy body sinks into light ones.
constexpr float kTokenMass = 3.5f;

/// How high and how thick the unseen parts of the rails and the back wall are: above every drop, and too thick to be
/// pushed through.
constexpr float kCeiling = 12;
constexpr float kUnseenThickness = 2;

Node& AddBox(Node& parent, std::string name, const Box& box, float friction) {
  Node& solid = parent.AddChild(std::move(name));
  solid.SetLocalPosition(box.Centre());
  solid.Add<Collider>(Shape::Box(box.Size()), friction);
  return solid;
}

Node& AddPusher(Node& root) {
  Node& block = root.AddChild("Block");
  block.SetLocalPosition(kPusherRest);
  // The long push sets this very scale and takes its speed from it.
  block.SetLocalScale({kPusherSize.x, 1, 1});
  // It reaches down into the bed, so that no piece is ever pushed out underneath it.
  const float below = kBed.Size().y / 2;
  block.Add<Rigidbody>(Rigidbody::Settings{.kinematic = true});
  block.Add<Collider>(Shape::Box({1, kPusherSize.y + below, kPusherSize.z}, {0, -below / 2, 0}), kBedFriction);
  block.Add<Pusher>();

  Node& middle = block.AddChild("Look");
  middle.SetLocalScale({1 / kPusherSize.x, 1, 1});
  return middle;
}

/// Answers the middle of the side's wall.
Node& AddSide(Node& root, int side) {
  AddBox(root, "Rail", BesideBed(side, kUnseenThickness, kBed.min.y, kCeiling, kRailEnd, kBack + kUnseenThickness),
         kSideFriction);

  // A pane above the gap, which the raised wall's outer top edge meets, so that nothing goes over the wall. It stands
  // beside the wall, not over it, and the wall's top slopes down to the bed: nothing can lie on the top, and no face
  // of the rising wall closes on the pane, where it would crush a piece carried up between them and fling it away.
  const Box wall = Wall(side);
  const float outside = side * wall.Size().x;
  Box pane = BesideBed(side, kUnseenThickness, wall.max.y + kWallRise, kCeiling, wall.min.z, kRailEnd);
  pane.min.x += outside;
  pane.max.x += outside;
  AddBox(root, "Pane", pane, kSideFriction);

  // The game moves "Wall" up from y = 0.
  Node& body = root.AddChild("Wall").AddChild("Body");
  body.SetLocalPosition(wall.Centre());
  const Vec3 half = wall.Size() / 2.0f;
  std::vector<Vec3> corners;
  for (const float z : {-half.z, half.z}) {
    for (const float x : {-half.x, half.x}) {
      const bool outer = (x < 0) == (side < 0);
      corners.insert(corners.end(), {{x, -half.y, z}, {x, outer ? half.y : half.y - wall.Size().x, z}});
    }
  }
  body.Add<Collider>(Shape::Hull(std::move(corners)), kSideFriction);
  body.Add<Rigidbody>(Rigidbody::Settings{.kinematic = true});
  return body;
}

}  // namespace

Node& AddSolid(Node& parent, std::string name, const Box& box) {
  return AddBox(parent, std::move(name), box, kBedFriction);
}

MachineParts AddMachineBody(Node& root) {
  AddSolid(root, "Bed", kBed);
  // It reaches down into the pusher, so that there is no slit for a piece to be drawn into.
  AddBox(root, "BackWall", {{kLeft, kTop, kBack}, {kRight, kCeiling, kBack + kUnseenThickness}}, kSideFriction);
  return {AddPusher(root), AddSide(root, -1), AddSide(root, 1)};
}

void AddPieceBody(Node& piece, std::string_view id) {
  const PieceSize& size = SizeOf(id);
  const bool thick = size.Thickness() > kCoin.Thickness();
  piece.Add<Rigidbody>(Rigidbody::Settings{.mass = thick ? kTokenMass : kPieceMass});
  piece.Add<Collider>(size.round ? Shape::Cylinder(size.Radius(), size.Thickness()) : Shape::Box(size.size),
                      kPieceFriction);
}

}  // namespace pellora::content
