/*
 * Checks how the board is written to its file and read back, from single bytes up to a whole
 * relaunch. The payload is a level header, a count, the object records and an optional block of
 * motion, all packed with gzip. Some tests save a live board and reload it, while others build the
 * payload by hand, so that one part can be wrong, and have the game load it. A file with unusable
 * records is set aside in favour of the starting level, whereas a bad block of motion costs only
 * the motion.
 */
#include "board/board_file.h"

#include <fstream>

#include "board/board_test.h"
#include "board/pieces.h"
#include "board/save_moment.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/physics.h"
#include "foundation/tools.h"
#include "support/files.h"

namespace pellora {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DataStreamTest, KeepsItsByteOrderAndItsBounds) {
  for (const bool bigEndian : {true, false}) {
    DataStream stream(bigEndian);
    stream.WriteSInt32(-2);
    stream.WriteString16("é");
    stream.WriteUInt64(0x0102030405060708);
    // The length before the text counts bytes, so "é" gives 2. The literals need their s suffix
    // because they contain zero bytes, and \10 is octal for 8.
    EXPECT_EQ(stream.ToByteArray(),
              bigEndian ? "\xff\xff\xff\xfe\0\2é\1\2\3\4\5\6\7\10"s : "\xfe\xff\xff\xff\2\0é\10\7\6\5\4\3\2\1"s);
    stream.Seek(0, DataStream::Origin::Begin);
    EXPECT_EQ(stream.ReadSInt32(), -2);
    EXPECT_EQ(stream.ReadString16(), "é");
    EXPECT_EQ(stream.ReadUInt64(), 0x0102030405060708u);
    EXPECT_THROW(stream.ReadByte(), std::out_of_range);
    // The length is stored in two bytes, so 65,535 is the longest text that fits.
    EXPECT_NO_THROW(stream.WriteString16(std::string(65535, 'x')));
    EXPECT_THROW(stream.WriteString16(std::string(65536, 'x')), std::length_error);
  }
}

TEST(ObjectRecordTest, IsWrittenFieldByFieldWithThreeDecimalsCutTowardsZero) {
  DataStream stream(true);
  ObjectRecord{7, "id", {"n", 8, 9, {-26.7004f, 0, 1}, {0, 90, 0}, {0.9999f, 1, 1}}, 10}.Serialize(stream);
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadSInt32(), 7);
  EXPECT_EQ(stream.ReadString16(), "id");
  EXPECT_EQ(stream.ReadString16(), "n");
  // Fractions are multiplied by 1000 and cut, not rounded: -26.7004 becomes -26700 and 0.9999
  // becomes 999.
  for (int number : {8, 9, -26700, 0, 1000, 0, 90000, 0, 999, 1000, 1000, 10}) EXPECT_EQ(stream.ReadSInt32(), number);
  EXPECT_EQ(stream.Position(), stream.Length());
}

class BoardFileTest : public BoardTest {
 protected:
  static ObjectRecord Record(const std::string& id, int instance, int parent = 0) {
    // The parent is given by its instance number, and 0 stands for none.
    return {0, id, {.name = id, .instanceID = instance, .position = kOnBed}, parent};
  }

  // A count that is passed in replaces the true number of records, so a test can write a file that
  // lies about its length.
  static std::string Payload(const std::vector<ObjectRecord>& records, std::optional<int> count = {}) {
    DataStream stream(true);
    MSLevelOptionDataModel{.missionList = {{1, 2, "a mission"}}}.serialize(stream);
    stream.WriteSInt32(count.value_or(records.size()));
    for (const ObjectRecord& record : records) record.Serialize(stream);
    return stream.ToByteArray();
  }

  static void Load(const std::string& fileBytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the game reads them.
    std::ofstream(board_file::Path(), std::ios::binary) << fileBytes;
    Main().RefreshGameFromGameLevel();
  }
};

TEST_F(BoardFileTest, BringsBackPosesAndParentsButNotWhatWasBeingRemoved) {
  OpenEmptyTable();
  const Quat tilt = FromEuler({20, 130, 300});
  Node& note = Put("Dollar3", {-26.7004f, -7, -83});
  note.SetRotation(tilt);
  Put("4_2", kOnBed).SetParent(&note);
  Node& leaving = Put("chip05", kOnBed);
  Put("Gift", kOnBed).SetParent(&leaving);
  // A node with this name, spelled just so, counts as being removed. It is left out of the file
  // together with the Gift attached to it.
  leaving.SetName("destoryNode");

  SaveMoment::Now();
  Main().RefreshGameFromGameLevel();

  ASSERT_THAT(Ids(), ElementsAre("Dollar3", "4_2"));
  const auto pieces = LevelOption::Pieces();
  // The records keep three decimals, and the block of motion after them the exact pose.
  EXPECT_EQ(pieces[0]->Position(), Vec3(-26.7004f, -7, -83));
  // A rotation and its negated quaternion are the same pose, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(pieces[0]->Rotation(), tilt)), 1, 1e-5);
  EXPECT_EQ(pieces[1]->Parent(), pieces[0]);
  // Cutting to three decimals costs less than 0.001 on each axis, about 0.0017 in all, which is
  // within this limit.
  EXPECT_LT(glm::distance(pieces[1]->Position(), kOnBed), 0.003);
}

TEST_F(BoardFileTest, SkipsWhatItCannotRestoreAndLeavesExactlyTheSelectedMachine) {
  OpenTable();
  ObjectRecord unwanted = Record("chip02", 2);
  unwanted.itemtype = ObjectRecord::kNotRestored;
  PUtils::SetSelectSceneIndex(5);
  // Of the five records only chip03 comes back, and it does so although its parent, number 2, is
  // not restored. The saved machine gives way to the selected number 5, and a path that leads out
  // of the folder is refused.
  Load(Tools::CompressGZip(Payload({Record("Main/FixedObj01", 1), unwanted, Record("../Effects/coinEffect", 3),
                                    Record("main/fixedobj02", 4), Record("chip03", 5, 2)})));
  EXPECT_THAT(Ids(), ElementsAre("chip03"));
  EXPECT_THAT(Machines(), ElementsAre("Main/FixedObj05"));
  EXPECT_EQ(LevelOption::Machine()->Position(), Vec3(0));

  // With the machine gone and none in the file, loading must still put the selected one back.
  LevelOption::Machine()->DestroyNow();
  Load(Tools::CompressGZip(Payload({Record("chip01", 1)})));
  EXPECT_THAT(Machines(), ElementsAre("Main/FixedObj05"));

  Main().ReloadScene();
  EXPECT_THAT(Machines(), ElementsAre("Main/FixedObj05"));
  EXPECT_GT(BoardTally::Pieces(), 100);
}

TEST_F(BoardFileTest, SetsADamagedFileAsideAndLoadsTheStartingLevel) {
  OpenTable();
  Main().ReloadScene();
  const auto level = Ids();
  const std::string payload = Payload({Record("chip01", 1), Record("chip02", 2)});
  const std::string sound = Tools::CompressGZip(payload);
  ObjectRecord far = Record("chip01", 1), flat = far;
  // Written out this is 2,000,000,000, which still fits a signed 32-bit number, so the record has
  // to be refused for its distance and not for an overflow.
  far.myData.position.x = 2e6f;
  flat.myData.scale.y = 0;

  // The gzip trailer is 8 bytes long, so cutting 9 also takes a byte of the data. The 8 MiB of
  // zeros pack into a small file that only grows too large when inflated.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not gzip", payload},
      {"gzip cut short", sound.substr(0, sound.size() - 9)},
      {"payload cut short", Tools::CompressGZip(payload.substr(0, payload.size() - 1))},
      {"inflates too far", Tools::CompressGZip(payload + std::string(8 << 20, '\0'))},
      {"negative count", Tools::CompressGZip(Payload({}, -1))},
      {"too many objects", Tools::CompressGZip(Payload(std::vector(5000, Record("chip01", 1))))},
      {"far away", Tools::CompressGZip(Payload({far}))},
      {"no thickness", Tools::CompressGZip(Payload({flat}))}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    Load(bytes);
    EXPECT_EQ(Ids(), level);
    const std::string aside = board_file::Path().string() + ".damaged";
    EXPECT_EQ(ReadFile(aside), bytes);
    // Removing the copy makes sure that the next case has to produce its own.
    EXPECT_TRUE(std::filesystem::remove(aside));
  }
}

TEST_F(BoardFileTest, ADamagedBlockOfMotionLeavesTheBoardStillButWhole) {
  OpenTable();
  const std::string records = Payload({Record("chip01", 1), Record("chip02", 2)});
  DataStream absurd(true);
  absurd.WriteString16("pellora.motion");
  absurd.WriteSInt32(1);
  absurd.WriteSInt32(1);
  absurd.WriteSInt32(1);
  for (int i = 0; i < 3; ++i) absurd.WriteSInt32(0x7fc00000);  // not a number
  // The cut block announces 14 bytes of name but has only 10, and the foreign one is well formed
  // under another name. The records before them are sound and must be kept.
  for (const auto& [name, block] :
       {std::pair("absurd", absurd.ToByteArray()), {"cut short", "\0\x0epellora.mo"s}, {"foreign", "\0\3abc"s}}) {
    SCOPED_TRACE(name);
    Load(Tools::CompressGZip(records + block));
    EXPECT_THAT(Ids(), ElementsAre("chip01", "chip02"));
    EXPECT_THAT(Log(), HasSubstr("The board's motion is left out"));
  }
}

TEST_F(BoardFileTest, KeepsTheOldFileWhenAWriteFails) {
  OpenTable();
  SaveMoment::Now();
  const std::string before = ReadFile(board_file::Path());
  // Writing to /dev/full fails as on a full disk. The link puts it where the new file is first
  // written, so the failure comes before the old file is replaced.
  std::filesystem::create_symlink("/dev/full", board_file::Path().string() + ".next.tmp");
  Main().DeleteGameSceneOldData();
  SaveMoment::Now();
  EXPECT_EQ(ReadFile(board_file::Path()), before);
  EXPECT_THAT(Log(), HasSubstr("Could not write"));
}

TEST_F(BoardFileTest, SavesEveryFiveSecondsAndChoosesTheLevelByTheBalances) {
  OpenTable();
  Main().ReloadScene();
  EXPECT_THAT(Ids(), Contains("Jackpot"));
  PUtils::SetStarNumber(1);
  Main().ReloadScene();
  EXPECT_THAT(Ids(), Contains("Spade"));

  // The condition deletes the file as soon as it exists, which pins the clock to just after a
  // save. Nothing may appear within the next 4.9 seconds, and the next save must have come by 5.1.
  ASSERT_TRUE(WaitUntil([] { return std::filesystem::remove(board_file::Path()); }, 5.1));
  Wait(4.9);
  EXPECT_FALSE(std::filesystem::exists(board_file::Path()));
  Wait(0.2);
  EXPECT_TRUE(std::filesystem::exists(board_file::Path()));
}

TEST_F(BoardFileTest, ATowerComesBackAsOrdinaryPiecesOnALitMachine) {
  OpenEmptyTable();
  SelectMachine(7);
  Main().ShowTower();
  Wait(2.1);
  const auto tower = Ids();
  Relaunch();
  EXPECT_EQ(Ids(), tower);
  EXPECT_THAT(Machines(), ElementsAre("Main/FixedObj07"));
  // Exactly one set of lights is expected, so the relaunch neither loses them nor adds a second.
  EXPECT_EQ(LevelOption::Machine()->GetInChildren<Lighting>().size(), 1u);
  for (const Node* piece : LevelOption::Pieces()) {
    // The restored pieces must be solid and free of the tower's own component, or they would not
    // behave like the rest of the board.
    EXPECT_FALSE(piece->Get<TowerChip>() || piece->Get<Collider>()->IsTrigger());
  }
}

}  // namespace
}  // namespace pellora
