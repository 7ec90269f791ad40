#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/ordered_map.h"

namespace pellora {

struct ActiveRandomTemplate;
class Arrival;
class DataStream;
class MSBaseObject;

/// Lives for the whole run: energy, the daily checkpoints, reward flights and saving.
class GameManager final : public Component {
 public:
  using RateMap = OrderedMap<std::string, int>;

  static constexpr int ONLINE_RECOVER_TIME = 30;

  /// Creates the manager on first use.
  static GameManager& GetInstance();

  // Energy, labels, focus and the chip rate map: game_manager.cpp

  /// The defaults of a new install.
  static void InitOnce();
  void OnEnterIntoGame();
  void OnEnterBackground();
  bool IsStartPlayGame() const { return mStartPlayGame; }
  /// In Unix seconds; now, when the game has never been in the background.
  int64_t GetLastEnterBackgroundTime() const;
  int64_t GetTimeFromLastEnterBackground() const;
  void Pause() { PauseGame = true; }
  void Resume() { PauseGame = false; }
  /// Resets the tallies.
  void RefreshProperties();
  void RefreshCensusState() {}

  void refreshGameStar();
  void refreshGameUSD();
  void RefreshCanDragNumberLabel();
  void RecoveryFullCanDragNumber();
  /// Grants `PlayOffLineVideoNum` energy.
  void AddCanDragNumberOffLine();

  /// The value of the notes on the board.
  static float DollarInScene();
  static void IncDollarInScene(float dollar);
  static void DecDollarInScene(float dollar);

  /// The weights of the tap row that was loaded last.
  static const std::optional<RateMap>& ChipRateMap();
  static void LoadRateMap(const ActiveRandomTemplate& row);
  static void SaveRateMap();
  static void DecChipRate(const std::string& name);

  // The three daily checkpoints: game_manager_checkpoints.cpp

  /// Grants every checkpoint that has passed.
  static void TimeCheck();

  // Flights: game_manager_flights.cpp

  /// These two credit their amount at once; the counter counts it in when the flight lands.
  void AddGameCoin(int score, const Node& piece);
  void AddGameUSD(float dollar, const Node& piece);
  void PlayGiftEffect(const Node& piece, Action handler);
  void PlayGiftEffect(float x, float y, Action handler);
  void PlayCollectEffect();
  void PlayFruitEffect();
  void PlayGetMatchEffect(int score);
  void PlayGetEnergyEffect(int energy, Action handler);
  void ShowFontsEffect(const std::string& word, float x, float y);
  void PlayCoinBlastAnimation() {}
  /// Where the camera shows an object, in canvas units from the centre.
  Vec2 GetUIPositionFromWorldGameOjbect(const Node& piece) const;

  // The board file's writer: game_manager_save.cpp

  /// Writes the board file to `file` and answers its bytes; nothing without a board or when it cannot be written.
  /// SaveMoment writes it beside the player's file and puts it in place once the stored settings hold its digest.
  std::optional<std::string> SaveSceneChip(const std::filesystem::path& file);
  /// The board file's bytes; nothing without a board.
  std::optional<std::string> BoardBytes();
  /// While the game is in play, the time of each save is the last that it is known to have run, so that a launch after
  /// a kill counts only the time since as time away.
  void StampSaveTime() const;

  bool PauseGame = false;
  int mCensusState = 0;
  int mCensusNum = 0;
  float mCensusTime = 0;
  int mGetPassLevelObj = 0;
  bool mIsShowFantansy = false;
  int mGetChipSum = 0;
  /// Real seconds from the launch to the last return to the foreground.
  float GameStartTime = 0;
  float SavedGameTime = 0;
  /// The energy that the offline video grants.
  int PlayOffLineVideoNum = 0;

 private:
  /// Refreshes a counter now, and lands the arrival and refreshes it again when called.
  Action Landing(std::shared_ptr<Arrival> arrival, Action refresh);
  void Update() override;
  void ForeachObjAndSave(const Node& obj);

  /// Seconds towards the next point of energy.
  float mRecoveryTime = 0;
  /// The game is in front, so energy regenerates.
  bool mStartPlayGame = false;
  /// The objects of the save that is being written.
  std::vector<MSBaseObject*> msobjlist;
};

}  // namespace pellora
