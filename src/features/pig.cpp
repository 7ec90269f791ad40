/*
 * Shows the bank's progress from Statistics as a bar, a label and a tip when full. The node starts
 * at scale 0 until kRefreshPigShow reveals it; kRefreshPigNum then updates the figures, and a coin
 * effect plays as long as the bank is not full.
 */
#include "features/pig.h"

#include "backend/server2.h"
#include "features/pig_dialogs.h"
#include "foundation/event_center.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"

namespace pellora {
namespace {

/// The pulse: its scale, the height it falls from in canvas units, and its seconds.
constexpr float kPulseScale = 0.7f;
constexpr float kPulseHeight = 58;
constexpr float kPulseTime = 0.7f;

}  // namespace

void Pig::Awake() {
  node().SetLocalScale(0);
  EventCenter& events = EventCenter::GetInstance();
  events.StartListening(EventCenter::kRefreshPigNum, *this, [this](Object*) { RefreshPig(); });
  events.StartListening(EventCenter::kRefreshPigShow, *this, [this](Object*) { RefreshShow(); });
}

void Pig::OnClickButton() { PigDialog::ShowDialog(); }

void Pig::RefreshShow() {
  node().SetActive(Server2::IsPigletsOpen());
  // Players without the bank end here, with the node inactive and no figures drawn.
  if (!node().ActiveSelf()) return;
  node().SetLocalScale(1);
  RefreshPig();
}

void Pig::RefreshPig() {
  const int progress = Statistics::Instance().PigProgress();
  const bool full = progress >= Statistics::kMaxPigProgress;
  text->text = LabelText(progress) + "%";
  // The cast comes before the division; in integers the bar would stay at 0 until the bank is
  // full.
  barImage->fillAmount = static_cast<float>(progress) / Statistics::kMaxPigProgress;
  tips->SetActive(full);
  if (!full) PigEffect::ShowEffect(node());
}

void PigEffect::ShowEffect(Node& parent) {
  const Ref<Node> effect = PUtils::InstantiateDump("Prefabs/Effects/PigEffect", &parent, true);
  effect->SetLocalScale(kPulseScale);
  effect->Get<PigEffect>()->Init();
}

void PigEffect::Init() {
  node().SetLocalPosition({0, kPulseHeight, 0});
  tween::Fade(*mMaskCanvasGroup, 0, kPulseTime).With(Ease::Linear).Unscaled();
  // Both tweens last kPulseTime, so the fade is through when the move completes and the effect
  // destroys itself.
  tween::LocalMoveY(node(), 0, kPulseTime).With(Ease::InOutSine).Unscaled().OnComplete(*this, [this] {
    node().Destroy();
  });
}

}  // namespace pellora
