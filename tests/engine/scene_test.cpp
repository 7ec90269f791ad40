/*
 * Checks the life of scene objects, the order of phases within a frame, tweens, focus, time and
 * node geometry on a running engine. Witness components append the hooks they receive to the
 * fixture's trace, and Take hands over what has gathered since the last call, so an expectation
 * covers just one step. Frames and Wait move the engine on; between them only immediate effects
 * show. Callbacks that must not run report a failure themselves.
 */
#include "engine/core/event.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"
#include "support/focus_witness.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down its hooks as "name.Hook".
class Witness : public Component {
 public:
  explicit Witness(Trace& trace) : mTrace(trace) {}

  Action onAwake;

 protected:
  void Note(const std::string& hook) { mTrace.push_back(node().Name() + "." + hook); }

 private:
  void Awake() override {
    Note("Awake");
    // Follows the note, so "Awake" is on record even if the action hides or destroys the object.
    if (onAwake) onAwake();
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Belongs to the fixture and must outlive the component.
  Trace& mTrace;
};

class FrameWitness final : public Witness {
 public:
  using Witness::Witness;

  // Waits before it notes anything, so starting the routine leaves no trace until a frame has run.
  Routine Watch() {
    co_await NextFrame();
    Note("Routine");
    co_await EndOfFrame();
    Note("EndOfFrame");
  }

 private:
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

class SceneTest : public EngineTest {
 protected:
  // Relaunches while the trace is still alive, because hooks of the old run's objects may write to
  // it on their way out.
  ~SceneTest() override { Relaunch(); }

  // Leaves the trace empty, so hooks already checked do not turn up in the next expectation.
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(SceneTest, ATemplateIsBuiltWholeBeforeItWakesAndInactivePartsWakeLater) {
  Templates::Register("Things/Lamp", [this](Node& root) {
    // The action is set after Add has returned and looks for a bulb that is added on the next
    // line. Both work only because nothing wakes until the builder is done.
    root.Add<Witness>(trace).onAwake = [] { EXPECT_TRUE(Scene::Find("bulb")); };
    root.AddChild("bulb").Add<Witness>(trace);
    root.AddChild("spare").Add<Witness>(trace).node().SetActive(false);
    EXPECT_THAT(trace, IsEmpty());
  });

  // An unregistered name gives null, while a registered one is found whatever its case. The node
  // is named after the last part of the path as registered, "Lamp".
  EXPECT_FALSE(Instantiate("things/torch"));
  Node* lamp = Instantiate("things/LAMP");
  EXPECT_THAT(Take(), ElementsAre("Lamp.Awake", "Lamp.OnEnable", "bulb.Awake", "bulb.OnEnable"));
  // Find passes over inactive nodes, so the spare is reached through its parent below.
  EXPECT_FALSE(Scene::Find("spare"));

  lamp->Child("spare")->SetActive(true);
  Frames(1);
  // No frame has run before this one, so the starts of Lamp and bulb are still due and come
  // together with that of the late riser.
  EXPECT_THAT(Take(), ElementsAre("spare.Awake", "spare.OnEnable", "Lamp.Start", "bulb.Start", "spare.Start"));
}

TEST_F(SceneTest, AnObjectThatHidesItselfWhileWakingNeverStarts) {
  Templates::Register("Shy", [this](Node& root) {
    root.Add<Witness>(trace).onAwake = [&root] { root.SetActive(false); };
    root.AddChild("child").Add<Witness>(trace);
  });
  Instantiate("Shy");
  Frames(2);
  // Once hidden, the object gets neither OnEnable nor Start. It was never enabled, so OnDisable is
  // missing too, and its child does not even wake.
  EXPECT_THAT(Take(), ElementsAre("Shy.Awake"));
}

TEST_F(SceneTest, ASceneWakesWholeBeforeItStartsAndSparesKeptObjects) {
  Scene::Create("kept").Add<Witness>(trace).node().KeepAcrossScenes();
  Scene::Create("old").Add<Witness>(trace);
  Frames(1);
  Take();

  Scene::Register("Next", [this](Node& root) {
    root.AddChild("a").Add<Witness>(trace).onAwake = [] { EXPECT_TRUE(Scene::Find("b")); };
    root.AddChild("b").Add<Witness>(trace);
  });
  Scene::Load("Next");
  Frames(1);
  // The old scene is gone before the new one wakes, and both new objects wake before either
  // starts. The kept object, also a witness, leaves no line because nothing happens to it.
  EXPECT_THAT(Take(), ElementsAre("old.OnDisable", "old.OnDestroy", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                  "a.Start", "b.Start"));
  EXPECT_TRUE(Scene::Find("kept"));
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  auto& witness = Scene::Create("w").Add<FrameWitness>(trace);
  // Gets Awake, OnEnable and Start out of the way, so the trace below holds a single ordinary
  // frame.
  Frames(1);
  Take();

  witness.StartRoutine(witness.Watch());
  tween::Scale(witness.node(), 2, 0).OnComplete(witness, [this] { trace.push_back("tween"); });
  // Destroy waits for the end of the frame: the object still passes through its phases, and
  // OnDisable and OnDestroy come last.
  witness.node().Destroy();
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("w.FixedUpdate", "w.FixedUpdate", "w.Update", "w.Routine", "tween", "w.LateUpdate",
                                  "w.EndOfFrame", "w.OnDisable", "w.OnDestroy"));
}

TEST_F(SceneTest, NothingOfADestroyedObjectRunsAgain) {
  Node& parent = Scene::Create("parent");
  auto& victim = parent.AddChild("victim").Add<Component>();
  auto& survivor = Scene::Create("survivor").Add<Component>();
  const auto fail = [] { ADD_FAILURE() << "ran after its owner was destroyed"; };

  Event<> event;
  // The first listener destroys the owner of the second while the event is being called, so the
  // event must check owners as it goes and not only beforehand.
  event.Add(survivor, [&parent] { parent.DestroyNow(); });
  event.Add(victim, fail);
  const Timer timer = victim.After(0.1f, fail);
  // The two tweens cover both ties: this one loses the node it moves, the next one the owner of
  // its completion.
  tween::Scale(victim.node(), 2, 0.1f).OnComplete(survivor, fail);
  tween::Scale(survivor.node(), 2, 0.1f).OnComplete(victim, fail);
  Action guarded = victim.Guarded(fail);
  const Ref<Component> handle = victim;

  event();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(timer);
  // Ten times the 0.1 seconds of the timer and the tweens, so whatever was left of them would have
  // run.
  Wait(1);
  // A guarded action may be called after its owner is gone and then does nothing, whereas
  // following the dead handle throws.
  guarded();
  EXPECT_THROW(*handle, std::logic_error);
}

TEST_F(SceneTest, DeactivationStopsRoutinesForGoodButNotTweens) {
  auto& host = Scene::Create("host").Add<Component>();
  int ticks = 0;
  host.Every(0.2f, [&] { ++ticks; });
  tween::LocalMoveX(host.node(), 10, 2);
  Wait(1);
  EXPECT_EQ(ticks, 5);

  host.node().SetActive(false);
  // An inactive object takes no new timer: the handle comes back empty and the action is dropped.
  EXPECT_FALSE(host.After(0, [&] { ++ticks; }));
  Wait(0.5);
  host.node().SetActive(true);
  Wait(0.5);
  EXPECT_EQ(ticks, 5);
  // The tween went on while its node was inactive: 1 + 0.5 + 0.5 seconds make up its full 2. The
  // repeating timer did not come back with the node, so the ticks stay at 5.
  EXPECT_EQ(host.node().LocalPosition().x, 10);
}

TEST_F(SceneTest, TweensReadTheirStartAfterTheDelayAndStopByIdWithoutCompleting) {
  Node& node = Scene::Create("node");
  const Object id;
  tween::LocalMoveY(node, 20, 1).Delay(1).Id(id).OnComplete(node, [] { ADD_FAILURE(); });
  node.SetLocalPosition({0, 10, 0});
  Wait(1.5);
  // After the delay, half of the one second has passed. The tween starts from the 10 set after its
  // creation and has covered 1 - 0.5 * 0.5 = 0.75 of the way: 10 + 0.75 * 10 = 17.5. From the
  // earlier 0 it would be at 15.
  EXPECT_NEAR(node.LocalPosition().y, 17.5, 1e-3);

  tween::Kill(id);
  Wait(1);
  EXPECT_NEAR(node.LocalPosition().y, 17.5, 1e-3);
}

TEST_F(SceneTest, OnlyUnscaledTweensRunWhileGameTimeStands) {
  Node& node = Scene::Create("node");
  Time::SetScale(0);
  tween::LocalMoveX(node, 1, 0.5f);
  tween::LocalMoveY(node, 1, 0.5f).Unscaled();
  Wait(1);
  // With a time scale of 0, x has not moved at all while y has arrived.
  EXPECT_EQ(node.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(SceneTest, AnotherAppsScreenKeepsTheGameInTheBackgroundAndItsTimeStillUntilItCloses) {
  std::vector<bool> told;
  Scene::Create("node").Add<FocusWitness>(told);
  engine->SetFocus(true);
  Frames(1);
  // Drops what gaining the focus reported, so the lists below hold only changes caused by the
  // other screen.
  told.clear();

  Application::GoElsewhere();
  const double before = Time::Now();
  Frames(30);
  EXPECT_THAT(told, ElementsAre(false));
  EXPECT_EQ(Time::Now(), before);
  EXPECT_EQ(Time::Delta(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), kFrameSeconds);
  // The window may lose and regain its focus beneath it: the game stays where it is.
  engine->SetFocus(false);
  engine->SetFocus(true);
  Frames(1);
  EXPECT_THAT(told, ElementsAre(false));

  Application::ReturnFromElsewhere();
  Frames(1);
  EXPECT_THAT(told, ElementsAre(false, true));
  EXPECT_GT(Time::Now(), before);

  // A screen that the game never saw open reports its loss and its gain together.
  told.clear();
  // No GoElsewhere came before this call, yet listeners still get the pair and can rely on a loss
  // before each gain here.
  Application::ReturnFromElsewhere();
  Frames(1);
  EXPECT_THAT(told, ElementsAre(false, true));
}

TEST_F(SceneTest, AStallAdvancesTheGameByOneLongFrameOnly) {
  engine->Frame(30);
  // Game time takes at most kMaxDelta from a frame, while the time since startup takes the full 30
  // seconds.
  EXPECT_FLOAT_EQ(Time::Now(), Time::kMaxDelta);
  EXPECT_EQ(Time::SinceStartup(), 30);
}

TEST_F(SceneTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
  auto& host = Scene::Create("host").Add<Component>();
  bool ran = false;
  host.After(0, [] { throw std::runtime_error("broken"); });
  host.After(0, [&] { ran = true; });
  Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_THAT(Log(), testing::HasSubstr("broken"));
  // Tells the fixture that this one fault was intended.
  expectedFaults = 1;
}

TEST_F(SceneTest, AChildKeepsItsWorldPoseWhenItChangesParent) {
  Node& parent = Scene::Create("parent");
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalRotation(FromEuler({0, 90, 0}));
  parent.SetLocalScale(2);
  Node& child = parent.AddChild("child");
  child.SetLocalPosition({0, 0, 1});

  child.SetParent(nullptr);
  // Scaled by 2, the offset (0, 0, 1) becomes (0, 0, 2); the quarter turn about y makes it (2, 0,
  // 0); the parent's position brings it to (3, 2, 3).
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 2, 3)), 1e-5);
  EXPECT_NEAR(ToEuler(child.LocalRotation()).y, 90, 1e-3);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParentsSize) {
  Node& parent = Scene::Create("parent");
  Node& corner = parent.AddChild("corner");
  corner.SetAnchor({1, 1});
  corner.SetAnchoredPosition({-10, -20});
  Node& inset = parent.AddChild("inset");
  inset.Stretch({5, 10});

  parent.SetSize({200, 400});
  // The parent's upper right corner lies (100, 200) from its centre, and the offset (-10, -20)
  // leads to (90, 180). The inset loses its margin on both sides: 200 - 2 * 5 = 190 and 400 - 2 *
  // 10 = 380.
  EXPECT_EQ(corner.LocalPosition(), Vec3(90, 180, 0));
  EXPECT_EQ(inset.Size(), Vec2(190, 380));
}

}  // namespace
}  // namespace pellora
