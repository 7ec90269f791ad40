/*
 * Checks the services that the rest of the game leans on: the main-thread task queue, scene
 * singletons with their timers, the event bus, template creation with translated texts, and
 * weighted drawing. Frames() and Wait() advance the game by hand, so each test decides when queued
 * work may run. Several tests destroy a node or relaunch to show that pending work ends with its
 * owner.
 */
#include <thread>

#include "engine/ui/text.h"
#include "foundation/event_center.h"
#include "foundation/g.h"
#include "foundation/language_text.h"
#include "foundation/local_language.h"
#include "foundation/main_thread.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "support/engine_test.h"
#include "tables/strings_template.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ServicesTest = EngineTest;

TEST_F(ServicesTest, TasksFromThreadsRunOneAFrameOnTheMainThread) {
  // The queue must exist before anything is posted, since a task posted without one is dropped.
  Scene::Create("Queue").Add<MainThread>();
  int ran = 0;
  // The main thread's id is captured here, so a task run on another thread would add nothing. The
  // plain counter is enough because the tasks run on one thread.
  const auto task = [&ran, main = std::this_thread::get_id()] { ran += std::this_thread::get_id() == main; };
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&task] {
        for (int posted = 0; posted < 25; ++posted) MainThread::PostTask(task);
      });
    }
  }
  Frames(30);
  EXPECT_EQ(ran, 30);
  Frames(80);
  EXPECT_EQ(ran, 100);
}

TEST_F(ServicesTest, TasksKeepTheirOrderSurviveAThrowAndEndWithTheirQueue) {
  std::vector<int> ran;
  const auto note = [&ran](int number) { ran.push_back(number); };
  MainThread::PostTask(0, note);
  EXPECT_THAT(Log(), HasSubstr("PostTask failed because instance_ is null"));

  Scene::Create("Queue").Add<MainThread>();
  MainThread::PostTask([&] {
    // Task 2 is posted while the first task runs, after 1 was queued, so it comes last. The throw
    // neither undoes that post nor stops the queue.
    MainThread::PostTask(2, note);
    throw std::runtime_error("a task failed");
  });
  MainThread::PostTask(1, note);
  expectedFaults = 1;
  Frames(3);
  // No frame passes before the relaunch, so this task goes down with its queue and the new queue
  // does not inherit it.
  MainThread::PostTask(3, note);
  Relaunch();
  Scene::Create("Queue").Add<MainThread>();
  Frames(2);
  EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(ServicesTest, TheLastSceneSingletonToWakeHoldsAndItsTimersEndWithIt) {
  Scene::Create("First").Add<G>();
  Node& second = Scene::Create("Second");
  const G& later = second.Add<G>();
  EXPECT_EQ(G::Instance(), &later);
  std::vector<int> ran;
  G::Instance()->Delay(1, [&ran] { ran.push_back(1); });
  G::Instance()->ClearTimeout(G::Instance()->SetTimeout(1, [&ran] { ran.push_back(2); }));
  // The node is destroyed after two seconds, one second before this timer is due.
  G::Instance()->Delay(3, [&ran] { ran.push_back(3); });
  EXPECT_FALSE(PUtils::SetTimeout(1, [&ran] { ran.push_back(4); })) << "there is no game scene";
  Wait(2);
  second.Destroy();
  Wait(2);
  EXPECT_THAT(ran, ElementsAre(1));
  EXPECT_EQ(G::Instance(), nullptr);
}

TEST_F(ServicesTest, TheBusReachesOnlyThoseWhoStillListenToTheName) {
  const Object stays, leaves, stranger;
  std::vector<int> heard;
  EventCenter& bus = EventCenter::GetInstance();
  bus.StartListening("refreshPigNum", leaves, [&heard](Object*) { heard.push_back(1); });
  bus.StartListening("refreshPigNum", stays, [&heard](Object*) { heard.push_back(2); });
  // Stopping for an owner that did not listen must leave the other two in place.
  bus.StopListening("refreshPigNum", stranger);
  bus.TriggerEvent("refreshPigShow");
  // Counting the video raises "refreshPigNum" itself, so both listeners hear it. After one leaves,
  // the direct trigger reaches only the other, which gives 1, 2, 2.
  Statistics::Instance().CountAdPig();
  bus.StopListening("refreshPigNum", leaves);
  bus.TriggerEvent("refreshPigNum");
  EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST_F(ServicesTest, TemplatesGetTheirTextsUnlessATranslatedVariantExists) {
  const auto build = [](Node& root) {
    root.SetLocalScale(3);
    // A node can carry its text key as its name, or in a LanguageText component as below. This one
    // is nested and inactive, so the search has to go deeper than visible children.
    Node& hidden = root.AddChild("Panel").AddChild("@20064");
    hidden.Add<Text>().text = "built in";
    hidden.SetActive(false);
    Node& keyed = root.AddChild("Keyed");
    keyed.Add<Text>();
    keyed.Add<LanguageText>().key = "@20080";
  };
  for (const char* path : {"Prefabs/Plain", "Prefabs/Both", "zh-German/Prefabs/Both"}) Templates::Register(path, build);
  // The language decides which variant is loaded, so it is set before any template is created.
  LocalLanguage::SetLanguage(Language::German);
  Node& parent = Scene::Create("Parent");

  Node* plain = PUtils::InstantiateDump("Prefabs/Plain", &parent);
  EXPECT_EQ(PUtils::FindComponent<Text>(plain, "@20064")->text, StringsTemplate::Text("@20064"));
  EXPECT_EQ(PUtils::FindComponent<Text>(plain, "Keyed")->text, StringsTemplate::Text("@20080"));
  // The search by name skips the inactive node, unlike the component search above.
  EXPECT_EQ(PUtils::FindGameObjectByName(plain, "@20064"), nullptr);
  EXPECT_EQ(plain->Parent(), &parent);
  // The template's own scale of 3 is reset to 1.
  EXPECT_EQ(plain->LocalScale(), Vec3(1));
  // A variant for the language exists, so its text counts as translated and is not replaced.
  EXPECT_EQ(PUtils::FindComponent<Text>(PUtils::InstantiateDump("Prefabs/Both"), "@20064")->text, "built in");
  EXPECT_EQ(PUtils::InstantiateDump("Prefabs/None", &parent), nullptr);
}

TEST_F(ServicesTest, RandomKeyDrawsByWeight) {
  // The numbers are running sums, not single weights. Out of 5, "often" covers 3, "seldom" 4 - 3 =
  // 1, and the last 1 draws nothing. In 5000 draws that means about 3000, 1000 and 1000.
  const OrderedMap<std::string, int> sums{{"never", 0}, {"often", 3}, {"seldom", 4}};
  std::map<std::string, int> drawn;
  for (int i = 0; i < 5000; ++i) ++drawn[PUtils::RandomKey(sums, 5).value_or("none")];
  EXPECT_EQ(drawn["never"], 0);
  EXPECT_NEAR(drawn["often"], 3000, 150);
  EXPECT_NEAR(drawn["none"], 1000, 150);
}

}  // namespace
}  // namespace pellora
