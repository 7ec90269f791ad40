// pellora-levels FILE SCRATCH_FOLDER: plays a table until it has settled and writes it in the board file's format. The
// file's name chooses the level.

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "board/board_file.h"
#include "board/drop_zone.h"
#include "board/pusher.h"
#include "content/board/bodies.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace pellora {
namespace {

using namespace content::table;

/// A piece that is laid on top of the coins: x from the middle of the table, and the distance from the front edge.
struct Prize {
  const char* id;
  Vec2 place;
};

struct Level {
  const char* name;
  uint64_t seed;
  std::vector<Prize> prizes;
};

/// A new player's first note and fruit lie near the edge, and the jackpot is a few refills away.
const Level kLevels[] = {
    {"NewLevel",
     1,
     {{"Dollar4", {-0.3f, 1.0f}},
      {"1_1", {1.2f, 1.3f}},
      {"Dollar3", {-1.7f, 1.6f}},
      {"Heart", {-0.4f, 2.3f}},
      {"Dollar5", {1.3f, 2.7f}},
      {"Gift", {-1.9f, 3.1f}},
      {"Jackpot", {0.1f, 3.8f}},
      {"2_3", {2.0f, 4.0f}},
      {"Dollar2", {-1.5f, 4.4f}}}},
    {"ChipsLevel",
     2,
     {{"Dollar2", {0.6f, 1.1f}},
      {"1_2", {-1.1f, 1.5f}},
      {"Spade", {1.4f, 2.4f}},
      {"Dollar3", {-0.4f, 2.7f}},
      {"Gift", {-1.8f, 3.4f}},
      {"3_1", {1.7f, 3.9f}},
      {"Diamond", {0.0f, 4.1f}}}},
};

/// Seconds.
constexpr double kFrame = 1.0 / 60;
constexpr double kDropInterval = 0.25;
constexpr double kFallTime = 1;
/// Coins that are dropped on the carpet, and strokes that follow, after which the table gives nothing by itself.
constexpr int kDroppedCoins = 56;
constexpr int kIdleStrokes = 3;
/// A piece whose middle is this close to an edge is about to fall.
constexpr float kBrink = 0.25f;
/// One coin in this many is of the next value up, as in play.
constexpr int kRarity = 4;

class Table {
 public:
  Table(const Level& level, const std::filesystem::path& scratch)
      : mEngine({.dataFolder = scratch, .seed = level.seed}, mClock), mPieces(Scene::Create("Pieces")) {
    Templates::Register("Machine", content::AddMachineBody);
    Instantiate("Machine");

    LayCarpet();
    for (int i = 0; i < kDroppedCoins; ++i) {
      Put(DrawCoin(), {Random::Range(DropZone::kMinX, DropZone::kMaxX), kShelf + 2,
                       Random::Range(DropZone::kMinZ, DropZone::kMaxZ)});
      Run(kDropInterval);
    }
    for (const Prize& prize : level.prizes) Put(prize.id, {kCentreX + prize.place.x, kTop + 1, kFront + prize.place.y});
    // A board always loads with its pusher drawn back.
    for (int i = 0; i < kIdleStrokes; ++i) {
      RunUntilPusherIsBack();
      ClearBrink();
    }
    Pusher::Singleton()->SetEnabled(false);
    Run(kFallTime);
  }

  DataStream Payload() const {
    DataStream stream(true);
    MSLevelOptionDataModel{.version = 0}.serialize(stream);
    stream.WriteSInt32(static_cast<int32_t>(mPieces.Children().size() + 1));
    ObjectRecord{.itemid = "Main/FixedObj01", .myData = {.name = "FixedObject", .instanceID = -1}}.Serialize(stream);
    for (const Node* piece : mPieces.Children()) {
      const MSBaseObjectData data{piece->Name(), 0, piece->InstanceId(), piece->Position(), ToEuler(piece->Rotation())};
      ObjectRecord{.itemid = piece->Name(), .myData = data}.Serialize(stream);
    }
    return stream;
  }

 private:
  static std::string DrawCoin() {
    int number = 1;
    while (number < std::ssize(kCoinValues) && Random::Range(0, kRarity) == 0) ++number;
    return fmt::format("chip{:02}", number);
  }

  /// Covers the bed and the back of the shelf, as a long spell of play would.
  void LayCarpet() {
    const float pitch = kCoin.size.x + 0.01f;
    const float rowPitch = pitch * std::sqrt(3.0f) / 2;
    const float face = kPusherRest.z - kPusherSize.z / 2 + kPusherStroke;
    const auto cover = [&](float height, float front, float back) {
      for (int row = 0; back - rowPitch * row - kCoin.size.z > front; ++row) {
        for (float x = kLeft + pitch * (row % 2 ? 1 : 0.5f); x < kRight - kCoin.Radius(); x += pitch) {
          Put(DrawCoin(), {x, height + kCoin.Thickness(), back - rowPitch * row - kCoin.Radius()});
        }
      }
    };
    cover(kTop, kFront, face - 2 * kPusherStroke);
    cover(kTop + 2 * kCoin.Thickness(), kFront + 1, face - 2 * kPusherStroke - kCoin.Radius());
    cover(kShelf, face, kBack);
  }

  void Put(const std::string& id, Vec3 position) {
    Node& piece = mPieces.AddChild(id);
    piece.SetPosition(position);
    piece.SetRotation(FromEuler({0, Random::Range(-25.0f, 25.0f), 0}));
    content::AddPieceBody(piece, id);
  }

  void Run(double seconds) {
    for (double time = 0; time < seconds; time += kFrame) {
      mEngine.Frame(kFrame);
      for (Node* piece : mPieces.Children()) {
        if (piece->Position().y < kTop) piece->Destroy();
      }
    }
  }

  /// Takes away what is about to fall, so that nothing is won or lost before the first tap.
  void ClearBrink() {
    for (Node* piece : mPieces.Children()) {
      const Vec3 at = piece->Position();
      if (at.z < kFront + kBrink || std::abs(at.x - kCentreX) > kWidth / 2 - kBrink) piece->Destroy();
    }
  }

  void RunUntilPusherIsBack() {
    Run(kFallTime);
    const Node& block = Pusher::Singleton()->node();
    while (block.Position().z < kPusherRest.z + kPusherStroke - 1e-3f) Run(kFrame);
  }

  CalendarClock mClock{0};
  Engine mEngine;
  Node& mPieces;
};

void WriteGzip(const std::filesystem::path& file, const std::string& bytes) {
  gzFile zip = gzopen(file.c_str(), "wb");
  const bool written = zip && gzfwrite(bytes.data(), bytes.size(), 1, zip) == 1;
  if (gzclose(zip) != Z_OK || !written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace pellora

int main(int argc, char** argv) try {
  using namespace pellora;
  if (argc != 3) throw std::runtime_error("usage: pellora-levels FILE SCRATCH_FOLDER");
  const std::filesystem::path file = argv[1];
  const auto level = std::ranges::find(kLevels, file.filename().string(), &Level::name);
  if (level == std::end(kLevels)) throw std::runtime_error("there is no level " + file.filename().string());
  WriteGzip(file, Table(*level, argv[2]).Payload().ToByteArray());
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
