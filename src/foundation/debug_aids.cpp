/*
 * Backs the debug panel's cheats, the encoding trials and the frame rate label. The cheats go
 * through the same helpers and singletons as the game, so they change the player's real balances
 * and counters.
 */
#include "foundation/debug_aids.h"

#include <nlohmann/json.hpp>

#include "board/game_main.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/tools.h"
#include "sdk/fb_tavin.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"

namespace pellora {
namespace {

constexpr int kCheatChips = 10000;
constexpr int kCheatPower = 500;

}  // namespace

void TestLayer::AddDollar() {
  PUtils::AddUSDNumber(1);
  // The label is refreshed after the balance has changed, so that it shows the new sum.
  GameMain::Singleton()->RefreshUSDLabelValue();
}

void TestLayer::AddChips() {
  PUtils::AddChipGot(kCheatChips);
  PUtils::AddStarNumber(kCheatChips);
  GameMain::Singleton()->RefreshStarLabelValue();
}

void TestLayer::StartRLX() { RLXMachine::Singleton()->StartRLX(); }
void TestLayer::IncFoverNum() { HotMode::Singleton()->AddPower(kCheatPower, false); }
void TestLayer::DecAdNum() { PUtils::SubWatchVideoRemained(); }
void TestLayer::OnClickTestBtn() { node().SetActive(!node().ActiveSelf()); }

void TestLayer::FacebookLogin() { FBTavin::Singletion()->Login(); }

void Test::Base64Test() {
  const std::string encoded = Tools::ToBase64String("aaaa11233Base64编码和解码");
  Logger::Log("base64string : " + encoded);
  Logger::Log("unbase64string : " + Tools::UnBase64String(encoded));
}

void Test::GZipTest() {
  // If unpacking fails, the log line ends after "data" instead of the text.
  Logger::Log("[GZipTest]  : data" + Tools::UnGZip(Tools::CompressGZip("aaaa11233GZip压缩和解压")).value_or(""));
}

void Test::SerializeDicTest() {
  // The expected log shows 4, the value stored under "3"; at throws if the key got lost on the
  // way.
  const Json map = Tools::DeserializeObject(Tools::SerializeObject({{"1", 1}, {"2", 2}, {"3", 4}}));
  Logger::Log("[SerializeDicTest]  : " + map.at("3").dump());
}

// Counts frames until more than fpsMeasuringDelta seconds have passed, then divides by the time
// that really passed: 150 frames in 2.5 seconds give 60.00. Until the next measurement ends, the
// label repeats the last result.
void FrameRate::Update() {
  ++m_FrameCount;
  const double timePassed = Time::SinceStartup() - mMeasuringSince;
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = static_cast<float>(std::exchange(m_FrameCount, 0) / timePassed);
    mMeasuringSince = Time::SinceStartup();
  }
  label->text = "FPS: " + LabelText(m_FPS, "F2");
}

}  // namespace pellora
