/*
 * Checks a set of static helpers by their results: native messages, click throttling, text, files,
 * geometry and ray casts. A native message is one string whose fields are separated by `#$#`; the
 * number in the third field picks what happens. Adverts reach the audio by the same route, so the
 * mute test sends messages too. The ray tests need a camera in the scene, and without one a screen
 * point hits nothing.
 */
#include "sdk/kv_utils.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/gfx/camera.h"
#include "engine/gfx/mesh.h"
#include "foundation/kv_sound_2d.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using KVUtilsTest = EngineTest;

TEST_F(KVUtilsTest, DispatchesOnlyWellFormedNativeMessages) {
  const Object owner;
  std::vector<std::string> raised;
  KVUtils::onAdsClick().Add(owner, [&](int kind) { raised.push_back("click " + std::to_string(kind)); });
  KVUtils::OnGetFreeRewardVideoClose().Add(
      owner, [&](const std::string& key, int rewarded) { raised.push_back(key + ' ' + std::to_string(rewarded)); });
  KVUtils::last_callback_delegate() = [&](int, const std::string& value) { raised.push_back("other " + value); };
  KVUtils::PlayGetFreeRewardVideo("key");
  // A message needs exactly three fields with whole numbers in the first and the last. Four
  // fields, an `x` in front or `16x` at the end get it dropped, which is why none of the malformed
  // 16s quits the application.
  for (const char* message : {"5#$#x", "5#$#a#$#b#$#16", "x#$##$#16", "5#$##$#16x", "", "1#$#x#$#122", "1#$#a,b#$#56",
                              "1#$#7#$#122", "1#$##$#55", "1#$#v#$#999"}) {
    KVUtils::Native_Callback(message);
  }
  // The 122 carries its kind in the middle field, the 55 is reported with the key given to
  // PlayGetFreeRewardVideo, and 999, which has no handler of its own, goes to the last delegate.
  EXPECT_THAT(raised, ElementsAre("click 7", "key 1", "other v"));
  EXPECT_FALSE(Application::QuitRequested());
  KVUtils::Native_Callback("5#$#x#$#16");
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(KVUtilsTest, AnAdvertSilencesTheGameButNeverUnmutesIt) {
  for (const bool muted : {false, true}) {
    KVSound2D::SetMute(muted);
    for (const auto& [start, stop] : {std::pair("119", "120"), std::pair("54", "55"), std::pair("94", "95")}) {
      KVUtils::Native_Callback(std::string("0#$##$#") + start);
      EXPECT_EQ(Audio::ListenerVolume(), 0) << start;
      // The end of an advert goes back to what the mute switch says, not to full volume, so with
      // mute on the listener stays at 0.
      KVUtils::Native_Callback(std::string("0#$##$#") + stop);
      EXPECT_EQ(Audio::ListenerVolume(), muted ? 0 : 1) << stop;
    }
  }
}

TEST_F(KVUtilsTest, RefusedClicksDoNotExtendTheWait) {
  std::vector<bool> accepted;
  // The clicks fall at 0, 0.5, 1.2 and 1.5 seconds. The third passes because it is 1.2 seconds
  // after the last accepted click; were the refused one at 0.5 to restart the wait, only 0.7 would
  // have gone by.
  for (const double pause : {0.0, 0.5, 0.7, 0.3}) {
    Wait(pause);
    accepted.push_back(KVUtils::CanClick("k", 1));
  }
  EXPECT_THAT(accepted, ElementsAre(true, false, true, false));
  // The call without a key has a wait of its own, or it would be refused here.
  EXPECT_TRUE(KVUtils::CanClick(1));
}

TEST_F(KVUtilsTest, Texts) {
  EXPECT_EQ(KVUtils::GetSystemYMDHMS(), "20260310120000");
  EXPECT_EQ(KVUtils::Md5("a"), "0CC175B9C0F1B6A831C399E269772661");
  // A character outside ASCII is hashed as one question mark, even though it takes two bytes in
  // UTF-8.
  EXPECT_EQ(KVUtils::Md5("é"), KVUtils::Md5("?"));
  EXPECT_EQ(KVUtils::CreateFileName("shot", 7, ".png", 3), "shot007.png");
  // A component that is no number becomes 0 and the others are kept, whereas a malformed position
  // below gives zero as a whole.
  EXPECT_EQ(KVUtils::ParseVector3String("(1.5, x, -3)"), Vec3(1.5f, 0, -3));
  EXPECT_EQ(KVUtils::ParsePositionString("(1,2)"), Vec2(1, 2));
  for (const char* bad : {"", "(1)", ",12)", "(,"}) EXPECT_EQ(KVUtils::ParsePositionString(bad), Vec2(0)) << bad;
}

TEST_F(KVUtilsTest, Files) {
  const std::string root = KVUtils::GetWritableFolderPath("files");
  for (const char* inner : {"files/in", "files/skip"}) KVUtils::GetWritableFolderPath(inner);
  // The single byte E9 is é in Latin-1 but not valid UTF-8, so the read further down succeeds only
  // if the encoding is honoured.
  for (const char* file : {"/a", "/a.meta", "/in.meta", "/in/b", "/skip/c"}) std::ofstream(root + file) << "\xe9";
  EXPECT_THAT(KVUtils::QueryAllFilePaths(root, false, {"skip"}), ElementsAre(root + "/a", root + "/in/b"));
  // Leaving out `in` drops in.meta along with the folder, even when meta files are asked for.
  EXPECT_THAT(KVUtils::QueryAllFilePaths(root, true, {"skip", "in"}), ElementsAre(root + "/a", root + "/a.meta"));
  EXPECT_EQ(KVUtils::ReadFileAllText("file://" + root + "/a", KVUtils::Encoding::Latin1), "é");
  EXPECT_EQ(KVUtils::ReadFileAllText(root + "/none"), "");

  EXPECT_EQ(json::Write(KVUtils::ParsePlist("<plist><dict><key>a</key><array><integer>-2</integer><true/></array>"
                                            "<key>b</key><string>text</string></dict></plist>")),
            R"({"a":[-2,true],"b":"text"})");
  EXPECT_EQ(KVUtils::ReadStreamingAssetsPlistArray("none.plist"), Json::array());
}

TEST_F(KVUtilsTest, GeometryAndMaths) {
  Vec3 nearest;
  float distance = 0;
  EXPECT_TRUE(KVUtils::ClosestPointOnLine({0, 0, 0}, {4, 0, 0}, {1, 2, 0}, nearest, distance));
  EXPECT_EQ(nearest, Vec3(1, 0, 0));
  // The foot of the point lies beyond the end of the segment, hence false, yet the distance is
  // still written: from (7, 4) to the end (4, 0) it is 5.
  EXPECT_FALSE(KVUtils::ClosestPointOnLine({0, 0, 0}, {4, 0, 0}, {7, 4, 0}, nearest, distance));
  EXPECT_EQ(distance, 5);
  EXPECT_FLOAT_EQ(KVUtils::CalcIncludedAngle(Vec3(0, 5, 1), Vec3(1, 0, 0)), -90);
  // The lines are endless: they meet at (2, 2), outside both pairs of points. Parallel ones give
  // no value.
  EXPECT_EQ(KVUtils::CalcLineIntersection({0, 0}, {1, 1}, {4, 0}, {3, 1}), Vec2(2, 2));
  EXPECT_FALSE(KVUtils::CalcLineIntersection({0, 0}, {1, 1}, {4, 0}, {5, 1}));

  // The corner (2, 0) lies on the straight bottom edge, so simplifying drops it and leaves five.
  // The notch at (2, 1) puts (2, 3) outside, although it is within the outline's bounding box.
  const std::vector<Vec2> notched{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(KVUtils::IsPointInPoly({1, 1}, notched));
  EXPECT_FALSE(KVUtils::IsPointInPoly({2, 3}, notched));
  EXPECT_EQ(KVUtils::OptimizePolygon(notched, 0.1f).size(), 5);
  EXPECT_TRUE(KVUtils::OptimizePolygon(notched, 100).empty());

  // The two extra arguments let the result leave the range a little: a hard clamp would give 0 and
  // 10 here.
  EXPECT_NEAR(KVUtils::Clamp(-10, 0, 10, 0.2f, 3), -1, 1e-5);
  EXPECT_NEAR(KVUtils::Clamp(99, 0, 10, -0.2f, 3), 12, 1e-5);
  // Degrees are cut to whole ones towards zero: -390.9 becomes -390, which is -30 and has the sine
  // -0.5.
  EXPECT_EQ(KVUtils::HighPerformanceSin(-390.9f), -0.5f);
  EXPECT_NEAR(KVUtils::Sqrt(100), 10, 0.02);
  // The steps put one hue into each 60-degree sector of the colour wheel, and the added turn shows
  // that hues wrap.
  for (float hue = 15; hue < 360; hue += 60) EXPECT_NEAR(KVUtils::RGB2Hue(KVUtils::Hue2RGB(hue + 360)), hue, 0.01);
}

TEST_F(KVUtilsTest, RaysAndBounds) {
  const auto box = [](float z) -> Node& {
    Node& object = Scene::Create("Box");
    object.SetPosition({0, 0, z});
    object.Add<Collider>(Shape::Box({2, 2, 2}));
    return object;
  };
  Node &front = box(5), &back = box(10);
  const Vec2 centre = Vec2(Screen::Size()) / 2.0f;
  EXPECT_FALSE(KVUtils::IsScreenPointHitGameObject(centre, front));
  Camera& camera = Scene::Create("Camera").Add<Camera>();
  Frames(1);
  EXPECT_EQ(KVUtils::ScreenPointRaycastClosestPoint(centre).value().node, &front);
  EXPECT_FALSE(KVUtils::IsScreenPointHitGameObject(centre, back));
  RaycastHit hit{};
  // The front box hides the back one from the plain screen test above, but this call reaches it
  // all the same. Its near face is at 10 - 1 = 9.
  EXPECT_TRUE(KVUtils::IsWorldPointHitGameObject({0, 0, 1}, back, &camera, &hit, true));
  EXPECT_NEAR(hit.distance, 9, 0.05);

  const auto mesh = std::make_shared<MeshData>(MeshData{{{.position = Vec3(-1)}, {.position = Vec3(1)}}});
  back.SetParent(&front);
  for (Node* object : {&front, &back}) object->Add<MeshRenderer>(mesh, Material());
  // The back box keeps its place in the world when it gets a parent, so the bounds end at 10 + 1 =
  // 11. Once inactive it no longer counts, and they end at 5 + 1 = 6.
  EXPECT_EQ(KVUtils::CalcGamaObjectBoundsInWorld(front).value().max, Vec3(1, 1, 11));
  back.SetActive(false);
  EXPECT_EQ(KVUtils::CalcGamaObjectBoundsInWorld(front).value().max, Vec3(1, 1, 6));
}

}  // namespace
}  // namespace pellora
