/*
 * Checks packing, text encodings and file writes, chiefly that bad input gives an empty or false
 * result rather than a partial one. The file test blocks a write on purpose and then looks at what
 * is left on disk.
 */
#include "foundation/tools.h"

#include "foundation/putils.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using ToolsTest = EngineTest;

TEST_F(ToolsTest, GzipComesBackWholeOrNotAtAll) {
  std::string bytes;
  // Random bytes hardly shrink, so offset 1000, flipped below, surely lies inside the packed data.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(Random::Range(0, 256));
  const std::string packed = Tools::CompressGZip(bytes);
  EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
  EXPECT_TRUE(Tools::UnGZip(packed) == bytes);
  EXPECT_EQ(Tools::UnGZip(Tools::CompressGZip("")), "");

  std::string flipped = packed;
  flipped[1000] ^= 1;
  EXPECT_FALSE(Tools::UnGZip(flipped));
  EXPECT_FALSE(Tools::UnGZip(packed.substr(0, packed.size() - 1)));
  EXPECT_FALSE(Tools::UnGZip(""));
  // The second argument caps the unpacked size; one byte too few is a failure, not a cut text.
  EXPECT_FALSE(Tools::UnGZip(packed, bytes.size() - 1));
  EXPECT_EQ(PUtils::GZipDecompressString(PUtils::GZipCompressString("压缩")), "压缩");
}

TEST_F(ToolsTest, Encodings) {
  const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"编", "57yW"}};
  for (const auto& [text, base64] : cases) {
    EXPECT_EQ(PUtils::EncodeBase64(text), base64);
    EXPECT_EQ(PUtils::DecodeBase64(base64), text);
  }
  for (const char* bad : {"Zg", "====", "Z===", "Zg==Zg==", "a*b!"}) EXPECT_EQ(PUtils::DecodeBase64(bad), "") << bad;
  // The single byte 0xFF is no valid UTF-8 and comes out as the replacement character.
  EXPECT_EQ(PUtils::DecodeBase64("/w=="), "\uFFFD");
  EXPECT_EQ(PUtils::MD5Encrypt("a"), "0cc175b9c0f1b6a831c399e269772661");
  // Red, green, blue, alpha: 33 is 51 of 255, which is 0.2.
  EXPECT_EQ(PUtils::HexToColor("FF003300"), (Color{1, 0, 0.2f, 0}));
  EXPECT_FALSE(PUtils::HexToColor("FF0033zz"));

  const std::map<std::string, int> map{{"1", 1}, {"3", 4}};
  EXPECT_EQ(Tools::DeserializeDic<int>(Tools::SerializeDic(map)), map);
  EXPECT_TRUE(Tools::DeserializeList<int>(Tools::SerializeDic(map)).empty());
}

TEST_F(ToolsTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  const auto file = folder.Path() / "file";
  EXPECT_FALSE(Tools::ReadByteToFile(file));
  EXPECT_TRUE(Tools::WriteByteToFile("the first, longer text", file));
  EXPECT_TRUE(Tools::WriteByteToFile(std::string("a\0b", 3), file));

  // A folder in the place of file.tmp makes the write fail before the old file is touched.
  std::filesystem::create_directory(folder.Path() / "file.tmp");
  EXPECT_FALSE(Tools::WriteByteToFile("lost", file));
  EXPECT_THAT(Log(), testing::HasSubstr("Could not write"));
  EXPECT_EQ(Tools::ReadByteToFile(file), std::string("a\0b", 3));
  EXPECT_FALSE(Tools::ReadByteToFile(folder.Path()));
}

}  // namespace
}  // namespace pellora
