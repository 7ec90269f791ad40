#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// The small components that tell what a piece is worth and how it behaves.

namespace pellora {

class Rigidbody;

/// A coin.
class GetScore final : public Component {
 public:
  /// The materials of the plain and of the bought skin. Where one is also registered with "/" and a coin's item id
  /// after it, that coin takes that one, so that its value stays readable.
  static constexpr std::string_view kPlainSkin = "Materials/Materials/P1";
  static constexpr std::string_view kBoughtSkin = "Materials/Materials/P2";

  int GetCanGeetScore() const { return mGetScore; }
  /// Gives the renderer on the coin's own object the skin that the player has selected.
  void SetMaterial();
  /// As analytics name it: "coin_10" or "coin_big_1000".
  std::string EventName() const;

  /// In chips.
  int mGetScore = 1;
  bool mBig = false;

 private:
  void OnEnable() override;

  bool isMatP2 = false;
};

/// A note. While it is active its value counts in `GameManager::DollarInScene`.
class GetDollars final : public Component {
 public:
  float GetValue() const { return mGetDollars; }
  /// As analytics name it: "cash_0_05" or "cash_big_1".
  std::string EventName() const;
  /// The value alone: "0_05".
  std::string ValueName() const;

  float mGetDollars = 0.01f;
  bool mBig = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

enum class SpecialChipType { Wall, Rain, Huge, Boom, Money, Jackpot };

class SpecialChip final : public Component {
 public:
  SpecialChipType chipType = SpecialChipType::Wall;
};

/// A fruit.
class MatchModel final : public Component {
 public:
  int GetRandomScore() const;
};

/// Sounds a piece's first landing.
class ChipAudio final : public Component {
 public:
  bool AudioEnable() const { return mAudioEnable; }
  void SetAudioEnable(bool enable) { mAudioEnable = enable; }

 private:
  void OnEnable() override { mColliderEnter = false; }
  void OnCollisionEnter(Node& other) override;

  bool mAudioEnable = false;
  bool mColliderEnter = false;
};

/// The big chip of the shake skill, which whistles as it falls.
class BigShockChip final : public Component {
 public:
  void PlaySoundEffect();
  void StopSoundEffect();

 private:
  int soundEffId = -1;
};

/// Makes a piece hop when the table is shaken.
class RigidShock final : public Component {
 public:
  static constexpr std::string_view kMessage = "ApplyForceToRigidBody";

  void ApplyForceToRigidBody();

 private:
  void OnMessage(std::string_view name, const std::string& argument) override;
};

/// A piece of a tower: a ghost, held in place by its drag, until something loose or the pusher touches the tower.
class TowerChip final : public Component {
 public:
  /// Shared by all towers: whether the latest has finished rising, and whether it has been touched since.
  static bool& canTrigger();
  static bool& triggered();

 private:
  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Node& other) override;

  Ref<Rigidbody> rbody;
};

class GravityController final : public Component {};

}  // namespace pellora
