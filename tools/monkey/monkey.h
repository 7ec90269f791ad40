#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/driver.h"
#include "engine/core/random.h"
#include "monkey/host_ledger.h"
#include "monkey/watch.h"

namespace pellora::monkey {

/// Plays at random, the same way for the same seed, with a Watch on every frame. What goes wrong is thrown.
class Monkey {
 public:
  /// It takes over the driver's `afterFrame` and time zone.
  Monkey(Driver& driver, uint64_t seed);
  ~Monkey();

  /// `prepare` is as for Driver::Launch.
  void Launch(const Action& prepare = {});
  /// Makes one move, and waits a moment.
  void Step();
  /// Presses buttons until the table can be tapped again; throws when nothing leads back to it.
  void ReturnToTable();

  /// Of frames in the foreground, over all runs.
  double Seconds() const { return static_cast<double>(mFrames) * Driver::kFrameSeconds; }
  /// How often each dialog, and each notable thing, was met.
  const std::map<std::string, int>& Met() const { return mMet; }

  /// Is told each move before it is made.
  std::function<void(const std::string& move)> onMove;
  Action afterFrame;
  bool relaunches = true;
  /// The worst moments to make for, in turn; all but the loading page when empty.
  std::vector<std::string> aims;
  /// The cash-out holds that reached the store: those the game took in this process, each of which a quit stores, and
  /// those that a caller knows of from earlier processes.
  std::vector<SeenHold> holdsSeen;

 private:
  void PlayTable();
  void PressButton();
  void TapAnywhere();
  void DragAnywhere();
  void TypeSomething();
  void LeaveAndReturn();
  /// Makes for the next of the worst moments in turn (a spin that raises a tower, a fever, a cash-out application, an
  /// offerwall reward, ...), then quits or goes to the background in it.
  void LeaveAtAWorstMoment();
  void QuitAndLaunch();
  void JumpClock();
  void Relaunch();
  void GetLucky();
  void UpsetHost();

  void OnFrame();
  void NoteWhatShows();
  void Tell(const std::string& move) const;
  void Tap(Vec2 at);
  Vec2 AnyPoint();
  bool OneIn(int count) { return mRandom.Range(0, count) == 0; }
  template <class List>
  const auto& AnyOf(const List& list) {
    return list[mRandom.Range(0, static_cast<int>(std::size(list)))];
  }

  Driver& mDriver;
  RandomSource mRandom;
  Watch mWatch;
  int64_t mFrames = 0;
  std::map<std::string, int> mMet;
  /// What showed at the last look, so that each thing is counted once.
  std::vector<std::string> mShowing;
  size_t mAims = 0;
  /// How often each control was pressed.
  std::map<std::string, int> mPresses;
};

}  // namespace pellora::monkey
