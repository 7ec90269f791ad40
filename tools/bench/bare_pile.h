#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "content/board/table_layout.h"
#include "engine/core/random.h"

namespace pellora::bench {

/// The yardstick: a pile on Bullet as it comes, with a cylinder for each piece, 120 steps a second and 10 iterations.
class BarePile {
 public:
  /// A copy of the running game's table.
  BarePile();

  /// One frame, in which the pusher goes to `pusher`, and a coin is dropped as a prize would be if `drop` holds.
  void Frame(Vec3 pusher, bool drop);

  size_t Pieces() const { return mPieces.size(); }
  /// Those that Bullet keeps awake.
  size_t Moving() const;

 private:
  struct Body {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
  };

  Body Add(std::unique_ptr<btCollisionShape> shape, float mass, Vec3 position, Quat rotation);
  void AddBox(const content::table::Box& box);
  void AddPiece(const content::table::PieceSize& size, Vec3 position, Quat rotation);

  // The bodies come first, because the world still uses them as it ends.
  std::vector<Body> mMachine;
  std::vector<Body> mPieces;
  btRigidBody* mPusher = nullptr;
  RandomSource mRandom;

  btDefaultCollisionConfiguration mConfiguration;
  btCollisionDispatcher mDispatcher{&mConfiguration};
  btDbvtBroadphase mBroadphase;
  btSequentialImpulseConstraintSolver mSolver;
  btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
};

}  // namespace pellora::bench
