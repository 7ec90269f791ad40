/*
 * Rebuilds the table of the running game in a plain Bullet world and steps it frame by frame. The
 * constructor copies the walls, the pusher and every piece as they stand, so the game's pusher and
 * pieces must exist before it runs. Frame then clears fallen pieces, drops a coin if asked, and
 * moves the pusher along while the world steps. Bodies are owned by the two vectors, and the world
 * holds only plain pointers to them.
 */
#include "bench/bare_pile.h"

#include <algorithm>

#include "board/drop_zone.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "board/pusher.h"
#include "engine/core/time.h"

namespace pellora::bench {
namespace {

namespace table = content::table;

// The pusher's way in a frame is split over this many steps, so it pushes evenly rather than in
// one jump.
constexpr int kStepsPerFrame = 2;
constexpr float kGravity = 20;
constexpr float kPieceMass = 3;
/// Units by which the back wall and the rails go on upwards, unseen.
constexpr float kUnseenHeight = 12;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

BarePile::BarePile() {
  mWorld.setGravity({0, -kGravity, 0});
  AddBox(table::kBed);
  // Each wall is a copy, so raising it leaves the table's own layout as it was.
  for (table::Box wall : {table::kBackWall, table::Rail(-1), table::Rail(1)}) {
    wall.max.y += kUnseenHeight;
    AddBox(wall);
  }
  const Vec3 pusher = Pusher::Singleton()->node().Position();
  AddBox({pusher - table::kPusherSize / 2.0f, pusher + table::kPusherSize / 2.0f});
  // Must follow its AddBox directly, while the pusher is the last body. The pointer stays good if
  // the vector grows, because the body itself lives on the heap.
  mPusher = mMachine.back().rigid.get();
  mPusher->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  // A sleeping pusher would not wake the pieces that it moves into.
  mPusher->setActivationState(DISABLE_DEACTIVATION);
  // Bullet looks at a body's kind only as it enters.
  mWorld.removeRigidBody(mPusher);
  mWorld.addRigidBody(mPusher);

  for (const Node* piece : LevelOption::Pieces()) {
    const table::PieceSize& size = table::SizeOf(piece->Get<MSBaseObject>()->itemid);
    // Pieces that are not round take the coin's size, as every piece here is a cylinder.
    AddPiece(size.round ? size : table::kCoin, piece->Position(), piece->Rotation());
  }
}

BarePile::Body BarePile::Add(std::unique_ptr<btCollisionShape> shape, float mass, Vec3 position, Quat rotation) {
  btVector3 inertia;
  shape->calculateLocalInertia(mass, inertia);
  // Takes the shape's plain pointer before the move below; the shape itself stays where it is, so
  // the pointer remains good.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
  info.m_startWorldTransform = btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
  Body body{std::move(shape), std::make_unique<btRigidBody>(info)};
  mWorld.addRigidBody(body.rigid.get());
  return body;
}

void BarePile::AddBox(const table::Box& box) {
  // Bullet wants half the size, and a mass of 0 makes the body one that does not move by itself.
  mMachine.push_back(Add(std::make_unique<btBoxShape>(ToBullet(box.Size() / 2.0f)), 0, box.Centre(), kNoRotation));
}

void BarePile::AddPiece(const table::PieceSize& size, Vec3 position, Quat rotation) {
  mPieces.push_back(Add(std::make_unique<btCylinderShape>(ToBullet(size.size / 2.0f)), kPieceMass, position, rotation));
}

size_t BarePile::Moving() const {
  return std::ranges::count_if(mPieces, [](const Body& piece) { return piece.rigid->isActive(); });
}

void BarePile::Frame(Vec3 pusher, bool drop) {
  // A piece leaves the world before the vector destroys it, or the world would keep a pointer to a
  // dead body.
  std::erase_if(mPieces, [this](const Body& piece) {
    if (piece.rigid->getCenterOfMassPosition().y() > table::kWinningLevel) return false;
    mWorld.removeRigidBody(piece.rigid.get());
    return true;
  });
  if (drop) {
    const float x = mRandom.Range(DropZone::kMinX, DropZone::kMaxX);
    const float z = mRandom.Range(DropZone::kMinZ, DropZone::kMaxZ);
    AddPiece(table::kCoin, {x, DropZone::kPrizeHeight, z}, kNoRotation);
  }

  // A reference into the body, so adding to it moves the pusher. With 0.1 to go, each of the two
  // steps takes 0.05.
  btVector3& origin = mPusher->getWorldTransform().getOrigin();
  const btVector3 stride = (ToBullet(pusher) - origin) / kStepsPerFrame;
  for (int step = 0; step < kStepsPerFrame; ++step) {
    origin += stride;
    // With 0 substeps allowed, Bullet takes exactly one step of the given length and does not save
    // up time between calls.
    mWorld.stepSimulation(Time::kFixedDelta, 0);
  }
}

}  // namespace pellora::bench
