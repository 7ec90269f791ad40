/*
 * Stores a builder for each loose piece under its item id, and the materials of both coin skins.
 * The builders go through BuildPiece, which puts on the parts that pieces share and answers the
 * component that holds the worth, for the caller to fill in. The id ties it together: it names the
 * template and the object, and picks the body and the look.
 */
#include "content/board/piece_templates.h"

#include "board/ms_base_object.h"
#include "board/pieces.h"
#include "content/board/bodies.h"
#include "content/looks/looks.h"
#include "engine/core/resources.h"
#include "foundation/compatible.h"
#include "foundation/number_text.h"

namespace pellora::content {
namespace {

// These ids must not begin with "chip", "Dollar" or "Big", nor hold an underscore, or SizeOf would
// give the piece the body of another kind.
constexpr std::pair<const char*, SpecialChipType> kSpecials[] = {
    {"Spade", SpecialChipType::Wall},   {"Heart", SpecialChipType::Rain}, {"Club", SpecialChipType::Huge},
    {"Diamond", SpecialChipType::Boom}, {"Gift", SpecialChipType::Money}, {"Jackpot", SpecialChipType::Jackpot}};

// Coins are padded to two digits and notes are not: 1 gives "chip01" but "Dollar1".
std::string CoinId(int number) { return FormatInvariant("chip{0:D2}", number); }
std::string NoteId(int number) { return "Dollar" + NumberText(number); }

/// Gives an object all that every piece has, and the component that tells its worth.
template <class Worth>
Worth& BuildPiece(Node& piece, const std::string& id) {
  piece.SetName(id);
  piece.Add<MSBaseObject>().itemid = id;
  AddPieceBody(piece, id);
  looks::DressPiece(piece, id);
  piece.Add<ChipAudio>();
  piece.Add<RigidShock>();
  return piece.Add<Worth>();
}

template <class Worth>
Worth& BuildBigChip(Node& piece, const std::string& id) {
  Worth& worth = BuildPiece<Worth>(piece, id);
  worth.mBig = true;
  piece.Add<BigShockChip>();
  return worth;
}

void RegisterSkin(std::string_view path, bool bought) {
  const auto add = [bought](const std::string& at, const std::string& id) {
    Resources<Material>::Register(at, [=] { return std::make_shared<Material>(looks::CoinMaterial(id, bought)); });
  };
  // The bare path gets the material of coin 1 as well, so a skin takes up six names.
  add(std::string(path), CoinId(1));
  for (int n = 1; n <= std::ssize(table::kCoinValues); ++n) add(std::string(path) + "/" + CoinId(n), CoinId(n));
}

}  // namespace

void RegisterItem(const std::string& id, Builder builder) {
  Templates::Register("Prefabs/Chip/" + id, std::move(builder));
}

// The number counts from 1 and is not checked here: 3 makes "chip03", worth 50.
void BuildCoin(Node& piece, int number) {
  BuildPiece<GetScore>(piece, CoinId(number)).mGetScore = table::kCoinValues[number - 1];
}

void BuildNote(Node& piece, int number) {
  BuildPiece<GetDollars>(piece, NoteId(number)).mGetDollars = table::kNoteValues[number - 1];
}

void RegisterPieces() {
  for (int n = 1; n <= std::ssize(table::kCoinValues); ++n) {
    RegisterItem(CoinId(n), [n](Node& piece) { BuildCoin(piece, n); });
  }
  for (int n = 1; n <= std::ssize(table::kNoteValues); ++n) {
    RegisterItem(NoteId(n), [n](Node& piece) { BuildNote(piece, n); });
  }
  // The id is captured by value, since the builder outlives the loop's reference.
  for (const std::string& id : Compatible::FruitNames()) {
    RegisterItem(id, [id](Node& piece) { BuildPiece<MatchModel>(piece, id); });
  }
  for (const auto& special : kSpecials) {
    RegisterItem(special.first,
                 [special](Node& piece) { BuildPiece<SpecialChip>(piece, special.first).chipType = special.second; });
  }
  RegisterItem("Big", [](Node& piece) { BuildBigChip<GetScore>(piece, "Big").mGetScore = table::kBigChipValue; });
  RegisterItem("Big1", [](Node& piece) { BuildBigChip<GetDollars>(piece, "Big1").mGetDollars = table::kBigNoteValue; });

  RegisterSkin(GetScore::kPlainSkin, false);
  RegisterSkin(GetScore::kBoughtSkin, true);
}

}  // namespace pellora::content
