/*
 * Checks JSON records, levelled logging, file reading with digests, and a growing byte buffer.
 * JSON is compared as exact text, so field order and omitted fields matter. Within a buffer test,
 * reads and writes move positions in one shared buffer, so the order of statements is part of the
 * check. Failures show up as exceptions, empty results or entries in the TestApp log.
 */
#include <gmock/gmock.h>

#include "core/io/BufferHelper.h"
#include "core/io/CFileSystem.h"
#include "core/io/CLog.h"
#include "core/io/Md5Util.h"
#include "core/io/Serialization.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using testing::ElementsAre;

struct Piece {
    float x = 0;
    LogLevel level = LogLevel::Info;
    std::optional<std::string> note;
};
// The order of this list is the order of the JSON fields, so reordering it changes the text.
BOOST_DESCRIBE_STRUCT(Piece, (), (x, level, note))

TEST(JsonRecords, RoundTripInFieldOrder) {
    // An absent note is left out instead of written as null, the level is a number, and 0.1 must
    // not expand into its longer float digits.
    const std::string text = R"({"target":[{"x":0.1,"level":2},{"x":-3.0,"level":0,"note":"a"}]})";
    EXPECT_EQ(ToJsonText(FromJsonText<Serialization<Piece>>(text)), text);
    EXPECT_EQ(ToJsonText(Serialization<int, int>()), R"({"keys":[],"values":[]})");
    // The third key has no value and is dropped. Pairs keep the written order, 2 before 1, instead
    // of being sorted.
    const auto uneven = FromJsonText<Serialization<int, int>>(R"({"keys":[2,1,3],"values":[7,8]})").ToDictionary();
    EXPECT_THAT(std::vector(uneven.begin(), uneven.end()), ElementsAre(std::pair(2, 7), std::pair(1, 8)));
    // Nesting this deep must end in an error before recursion exhausts the stack.
    EXPECT_THROW(ParseJson(std::string(100'000, '[')), JsonError);
    OrderedMap<int, int> bag;
    bag.Add(10001, 25);
    bag.Add(20000, 3);
    const std::string bagText = ToJsonText(Serialization<int, int>(bag));
    EXPECT_EQ(bagText, R"({"keys":[10001,20000],"values":[25,3]})");
    const auto readBack = FromJsonText<Serialization<int, int>>(bagText).ToDictionary();
    EXPECT_THAT(std::vector(readBack.begin(), readBack.end()), ElementsAre(std::pair(10001, 25), std::pair(20000, 3)));
    using Bag = Serialization<int, int>;
    // A repeated key is an error, so neither value silently wins.
    EXPECT_THROW(FromJsonText<Bag>(R"({"keys":[1,1],"values":[2,3]})"), JsonError);
    EXPECT_EQ(ToJsonText(Serialization<int>()), R"({"target":[]})");
}

TEST(Logging, WritesByLevel) {
    TestApp app;
    // The Exception level without an exception writes nothing, and neither does a number outside
    // the levels.
    CLog::Log(e_LogLevel::Exception, nullptr, "not an exception");
    CLog::Log(static_cast<e_LogLevel>(7), nullptr, "no such level");
    EXPECT_TRUE(app.Entries().empty());
    CLog::LogFormat(e_LogLevel::Warning, nullptr, "{0}/{1}", 3, 4);
    CLog::LogWarning("{0} {0}", "twice");
    // Without format arguments the text is taken literally, so braces in it are harmless. The
    // object supplies the entry's context name.
    CLog::LogError("{braces}", &SceneObject::Create("Culprit"));
    EXPECT_EQ(app.Logged(LogLevel::Warning, "3/4") + app.Logged(LogLevel::Warning, "twice twice"), 2);
    EXPECT_EQ(app.Errors(), "{braces}\n");
    EXPECT_EQ(app.Entries().back().context, "Culprit");
}

TEST(DataFiles, AnUnreadableFileIsAnErrorAndMatchesNoDigest) {
    TestApp app;
    EXPECT_EQ(CFileSystem::ReadStringFile("gone.json", "/a", "/b"), "");
    EXPECT_EQ(app.Errors(), "Failed FILE gone.json /b/gone.json not found\n");
    // An unreadable file must not match even an empty digest.
    EXPECT_FALSE(Md5Util::CheckMd5File(app.SaveDir() / "gone", ""));
    EXPECT_EQ(Md5Util::Md5Sum("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Md5Sum writes upper case, yet the comparison accepts lower case.
    EXPECT_TRUE(Md5Util::CheckMd5("abc", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST(ByteBuffer, LayoutGrowthAndCompaction) {
    BufferHelper buffer(0);
    // Growth cannot rely on doubling a capacity of 0; four bytes give 0 + 2 * 4 = 8.
    buffer.WriteData(1);
    EXPECT_EQ(buffer.Capacity(), 8u);
    buffer.WriteData(true);
    // A literal converts to bool more readily than to std::string, so the string form has to be
    // selected explicitly by the overloads.
    buffer.WriteData("ab");
    // Numbers are little-endian, and a string follows its four-byte length: 4 + 1 + 4 + 2 = 11
    // bytes.
    EXPECT_THAT(*buffer.GetCopyOfContent(), ElementsAre(1, 0, 0, 0, 1, 2, 0, 0, 0, 'a', 'b'));
    EXPECT_EQ(buffer.ReadInt32(), 1);
    // Compaction drops the four bytes already read and moves the rest to the front, leaving 11 - 4
    // = 7.
    buffer.FormationBuffer();
    EXPECT_EQ(buffer.WriteIndex(), 7u);
    EXPECT_TRUE(buffer.ReadBool());
    EXPECT_EQ(buffer.ReadStr(), "ab");
    EXPECT_FALSE(buffer.GetCopyOfContent());
}

TEST(ByteBuffer, GrowsByTwiceTheWriteAndHandsOutItsStore) {
    BufferHelper buffer;
    buffer.WriteRawData(std::vector<std::uint8_t>(1000, 7));
    EXPECT_EQ(buffer.Capacity(), 1024u);
    std::vector<std::uint8_t> more(100, 9);
    more[0] = 2;
    buffer.WriteRawData(more);
    // Growth counts from the write index, not the old capacity: 1000 + 2 * 100 = 1200.
    EXPECT_EQ(buffer.Capacity(), 1200u);
    EXPECT_EQ(buffer.ByteBuffer()[999], 7);
    // Reading at an index also moves the read position to 1000, where the byte 2 waits; ReadBool
    // does not take 2 as true.
    EXPECT_EQ(buffer.Read(1, 999), std::vector<std::uint8_t>{7});
    EXPECT_FALSE(buffer.ReadBool());
    const BufferHelper::Bytes* store = nullptr;
    // This form leaves the bytes unread: 1100 - 1001 = 99 both here and in the next call, which
    // returns a copy and consumes them.
    EXPECT_EQ(buffer.GetSendBuffer(store), 99u);
    EXPECT_EQ(store, &buffer.ByteBuffer());
    EXPECT_EQ(buffer.GetSendBuffer().size(), 99u);
    EXPECT_EQ(buffer.GetSendBuffer(store), 0u);
    EXPECT_EQ(store, nullptr);
    EXPECT_TRUE(buffer.GetSendBuffer().empty());
    buffer.WriteData(u'\u5b57');
    EXPECT_THAT(*buffer.GetCopyOfContent(), ElementsAre(0x57, 0x5b));
    EXPECT_EQ(buffer.ReadChar(), u'\u5b57');
}

TEST(ByteBuffer, RefusesLengthsThatTheBytesCannotHold) {
    TestApp app;
    BufferHelper buffer;
    // Twelve bytes: ReadStrList and ReadBytes each consume a huge length before refusing it.
    // ReadInt64 then finds four bytes instead of eight and consumes none, so ReadStr still meets
    // the -1.
    for (int length : {INT32_MAX, INT32_MAX, -1}) buffer.WriteData(length);
    EXPECT_THROW(buffer.ReadStrList(), Error);
    EXPECT_THROW(buffer.ReadBytes(), Error);
    EXPECT_THROW(buffer.ReadInt64(), Error);
    EXPECT_EQ(buffer.GetSendBuffeLength(), 4u);
    EXPECT_THROW(buffer.ReadStr(), Error);
    EXPECT_EQ(app.Logged(LogLevel::Error, "Buffer is not have enough content."), 4);
}

}  // namespace
}  // namespace yard
