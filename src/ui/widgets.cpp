#include "ui/widgets.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/number_text.h"

namespace pellora {

void UISettingButton::Update() {
  const bool off = Prefs::GetInt(configName, 1) == 0;
  closeImage->node().SetActive(off);
  if (openImage) openImage->node().SetActive(!off);
}

void RotateY::Update() { node().SetRotation(glm::normalize(FromEuler({0, Time::Delta(), 0}) * node().Rotation())); }

void RandomRotate::randomRot() {
  rotTarget = Random::Rotation();
  lerpCounter = 0;
}

void RandomRotate::Start() {
  randomRot();
  Every(rotateEverySecond, [this] { randomRot(); });
}

void RandomRotate::Update() {
  const Quat current = node().Rotation();
  const Quat target = glm::dot(current, rotTarget) < 0 ? -rotTarget : rotTarget;
  node().SetRotation(glm::normalize(glm::lerp(current, target, std::min(1.0f, lerpCounter * Time::Delta()))));
  ++lerpCounter;
}

void Redeem::OnEnable() {
  for (const auto& label : {mAmazonCoin, mPaypalCoin, mWalmartCoin}) label->text = LabelText(ToChangeValue);
}

}  // namespace pellora
