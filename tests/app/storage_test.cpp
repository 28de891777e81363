/*
 * Checks the storage layer: text is scrambled and read back, save paths are built from profile
 * ids, and files are written, backed up and read through the serializer classes. The file tests
 * work in the fixture's data folder and compare what is on disk after each write.
 */
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"
#include "app/storage/xor_encryption.h"
#include "core/foundation/exceptions.h"
#include "support/app_test.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class StorageTest : public test::AppTest {};

TEST(XorEncryptionTest, KeepsItsFormatAndAnyText) {
    const XorEncryption& scrambler = XorEncryption::Default();
    // A round trip alone would still pass if the encoding changed on both sides, but text encoded
    // earlier could then no longer be read. The literal pins the format.
    EXPECT_EQ(scrambler.Encode("{}"), "ICY=");
    for (const std::string text : {"", "[", "蛇 ñ 🐍"}) EXPECT_EQ(scrambler.Decode(scrambler.Encode(text)), text);
    EXPECT_THROW(scrambler.Decode("{plain}"), core::FormatException);
}

TEST_F(StorageTest, NoProfileIdLeadsOutOfTheSaveFolder) {
    EXPECT_EQ(Paths::GetPathToSaveFile("player|1"), dataFolder / "Saves/player|1");
    // The string built with length 3 keeps its NUL, so it must get a file apart from "a". Seven
    // ids have to leave seven files.
    for (const std::string& id : std::vector<std::string>{"../x", "/x", "..", ".", "a/b", {"a\0b", 3}, "a"}) {
        const fs::path path = Paths::GetPathToSaveFile(id);
        EXPECT_EQ(path.lexically_normal().parent_path(), Paths::GetSaveDirectory()) << id;
        EXPECT_TRUE(ObjectSerializer::WriteText(path, id)) << id;
    }
    EXPECT_EQ(FileUtils::GetFiles(Paths::GetSaveDirectory()).size(), 7u);
}

TEST_F(StorageTest, AWriteReplacesTheFileWholeOrLeavesItAlone) {
    const fs::path file = dataFolder / "a/b/save";
    // An empty directory now stands under the file's own name, and the write must still succeed.
    fs::create_directories(file);
    ASSERT_TRUE(ObjectSerializer::WriteText(file, "first"));
    ObjectSerializer::CreateBackup(file);

    // A write into the file itself, which a crash could cut short, would show through its other name.
    fs::create_hard_link(file, dataFolder / "link");
    ASSERT_TRUE(ObjectSerializer::WriteText(file, "second"));
    EXPECT_EQ(ObjectDeserializer::ReadFile(dataFolder / "link"), "first");
    EXPECT_EQ(ObjectDeserializer::ReadFile(dataFolder / "a/b/save.bak"), "first");

    // The directory is not empty, so it cannot simply be replaced, and the failed write must leave
    // "second" readable.
    fs::create_directories(dataFolder / "a/b/save.ovs/blocked");
    EXPECT_FALSE(ObjectSerializer::WriteText(file, "third"));
    EXPECT_EQ(ObjectDeserializer::ReadFile(file), "second");
}

TEST_F(StorageTest, OfManyWritesToOneFileTheLastAskedForStays) {
    GlobalDispatcher::Init();
    const fs::path file = dataFolder / "save";
    for (int i = 0; i < 20; ++i) ObjectSerializer::WriteTextAsync(file, std::to_string(i));
    ObjectSerializer::WriteText(file, "last");
    RunFrames(2);

    EXPECT_EQ(ObjectDeserializer::ReadFile(file), "last");
}

}  // namespace
}  // namespace app
