#pragma once

#include <span>
#include <vector>

#include "engine/physics/body_pair.h"

namespace pellora {

/// Changes velocities so that bodies neither sink into each other nor slip while friction can hold them.
///
/// It takes the place of Bullet's solver, which starts friction from nothing in every step: under that one a pile
/// creeps for ever and never sleeps. This one starts from the last step's impulses, and solves four contacts at once.
class ContactSolver {
 public:
  ContactSolver();
  ~ContactSolver();

  /// Finds the velocities to move by. The `index` of every body must be less than `bodyCount`.
  void Solve(std::span<BodyPair* const> pairs, size_t bodyCount);
  /// After the move: finds the velocities to go on with.
  void Calm();

 private:
  struct Batch;

  void Distribute(std::span<BodyPair* const> pairs, size_t bodyCount);
  void Iterate(int count);

  std::vector<Batch> mBatches;
  /// Stand in the lanes that no contact fills.
  BodyMotion mIdleBody;
  Contact mIdleContact;
};

}  // namespace pellora
