/*
 * Sets a run up, moves it on frame by frame and takes it down again. Frame fixes the order in
 * which input, physics, components, routines and tweens see the same moment of game time. The
 * static Application calls share gRun with the engine, and a return from elsewhere is only noted
 * there until the next frame begins.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/physics/physics.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/input.h"

namespace pellora {
namespace {

struct RunState {
  std::filesystem::path dataFolder;
  DeviceSettings device;
  bool quitRequested = false;
  bool returnsFromElsewhere = false;
};

RunLocal<RunState> gRun;

}  // namespace

Engine::Engine(const RunSettings& settings, const CalendarClock& clock) {
  // Comes first, as a reset after the lines below would wipe what they set.
  ResetRunLocals();
  gRun->dataFolder = settings.dataFolder;
  Calendar::Use(clock, settings.timeZone);
  Screen::SetSize(settings.screenSize);
  Random::Seed(settings.seed);
  Prefs::Open(settings.dataFolder);
  Audio::Open(settings.sound);
  Workers::Start(settings.workers);
}

Engine::~Engine() {
  // Joins the threads before the scene goes, so that no job still runs during the teardown.
  Workers::Stop();
  World& world = World::Get();
  world.DestroyAll();
  Scheduler::Get().Clear();
  TweenPlayer::Get().Clear();
  world.Sweep();
  ResetRunLocals();
}

void Engine::Frame(double seconds) {
  World& world = World::Get();
  Scheduler& routines = Scheduler::Get();

  Time::Advance(seconds);
  routines.BeginFrame();
  world.LoadRequestedScene();
  // The flag is cleared before the callbacks run, so a return that they ask for waits for the next
  // frame. Without focus it is used up with no report.
  if (std::exchange(gRun->returnsFromElsewhere, false) && mFocused) {
    SetFocus(false);
    SetFocus(true);
  }
  Input::Dispatch();
  StepPhysics();
  world.StartNewComponents();
  world.Run(World::Phase::Update);
  routines.RunTimed();
  TweenPlayer::Get().Advance();
  // What this frame has made so far starts before it is first drawn.
  world.StartNewComponents();
  world.Run(World::Phase::LateUpdate);
  routines.RunEndOfFrame();
  world.Sweep();
  Audio::Update();
  Workers::EndFrame();
}

void Engine::StepPhysics() {
  // Time that passes while physics is held is not counted, so no steps are caught up on
  // afterwards.
  if (Physics::Held()) return;
  // Counted in steps, so that a frame of exactly two steps never rounds to one or three.
  constexpr double kTolerance = 1e-3;
  // A delta of 0.02 s is 2.4 steps: two run now and 0.4 is carried into the next frame.
  mUnstepped += Time::Delta() / Time::kFixedDelta;
  const int steps = static_cast<int>(std::floor(mUnstepped + kTolerance));
  // The tolerance can round 1.9995 up to 2 steps, which would leave a remainder below zero.
  mUnstepped = std::max(mUnstepped - steps, 0.0);

  Physics::BeginFrame(steps, static_cast<float>(mUnstepped));
  for (int i = 0; i < steps; ++i) {
    World::Get().Run(World::Phase::FixedUpdate);
    Physics::Step();
  }
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(mFocused, focused) == focused) return;
  if (!focused) Input::Cancel();
  World::Get().ReportFocus(focused);
  // In lockstep, jobs posted by the focus callbacks run now instead of waiting for the end of a
  // frame.
  Workers::EndFrame();
}

const std::filesystem::path& Application::DataFolder() { return gRun->dataFolder; }
DeviceSettings& Application::Device() { return gRun->device; }
void Application::Quit() { gRun->quitRequested = true; }
bool Application::QuitRequested() { return gRun->quitRequested; }
void Application::ReturnFromElsewhere() { gRun->returnsFromElsewhere = true; }
int Application::Faults() { return World::Get().Faults(); }

}  // namespace pellora
