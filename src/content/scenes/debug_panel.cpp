/*
 * Builds the debug layer: a button that opens a panel of cheats, the panel itself, hidden at
 * first, and a label with the frame rate. The Debug button and the panel's Close button call the
 * same handler, so the panel has no separate way to open or close.
 */
#include "content/kit/kit.h"
#include "content/scenes/scenes.h"
#include "foundation/debug_aids.h"

namespace pellora::content {
namespace {

TestLayer& BuildCheats(Node& canvas) {
  Node& panel = kit::Frame(canvas, "TestLayer", {0, 0}, {620, 470});
  auto& cheats = panel.Add<TestLayer>();
  int count = 0;
  // The handler's type is left open so that both methods of TestLayer and a plain lambda, as for
  // the self-test, can be passed.
  const auto add = [&](const char* name, auto handler) {
    // The buttons fill two columns from the top: number 3, counted from 0, lands at {140, 49}.
    // Eight buttons make four rows from 147 to -147, centred on the panel; a ninth would start a
    // row at -245, outside its height of 470.
    const Vec2 position{count % 2 == 0 ? -140 : 140, 147 - 98 * (count / 2)};
    kit::Button(panel, name, name, kit::kBlue, position, {264, 84}).OnClick(cheats, handler);
    ++count;
  };
  add("Dollar", &TestLayer::AddDollar);
  add("Chips", &TestLayer::AddChips);
  add("Spin", &TestLayer::StartRLX);
  add("Fever", &TestLayer::IncFoverNum);
  add("Facebook", &TestLayer::FacebookLogin);
  add("Use video", &TestLayer::DecAdNum);
  add("Self-test", [] {
    Test::Base64Test();
    Test::GZipTest();
    Test::SerializeDicTest();
  });
  add("Close", &TestLayer::OnClickTestBtn);
  panel.SetActive(false);
  return cheats;
}

void BuildFrameRate(Node& canvas) {
  // The label is anchored at the top left, so its y counts down from the top edge.
  Text& label = kit::Label(canvas, "", {.size = 40, .color = {1, 0.5f, 0}}, {200, -1226}, 200);
  label.node().SetAnchor(kit::kTopLeft);
  label.horizontal = Text::Align::Start;
  label.node().Add<FrameRate>().label = label;
}

}  // namespace

void BuildDebugPanel(Node& canvas) {
  Node& layer = kit::Layer(canvas, "DebugPanel");
  kit::Button(layer, "Debug", "Debug", kit::kGrey, {296, -200}, {124, 80})
      .OnClick(BuildCheats(layer), &TestLayer::OnClickTestBtn);
  BuildFrameRate(layer);
}

}  // namespace pellora::content
