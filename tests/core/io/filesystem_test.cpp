/*
 * Runs the file helpers against real folders and checks both the bytes on disk and the outcome
 * each call records. The Try functions report failure by their return value; the cause is then
 * fetched from shared state that later calls overwrite, so each check has to read it before the
 * next file operation. The path tests at the end work on strings and need no fixture.
 */
#include "core/io/filesystem.h"

#include <sys/resource.h>

#include <csignal>

#include "core/io/paths.h"
#include "engine/base/files.h"
#include "support/core_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using FilesystemTest = test::CoreTest;

TEST_F(FilesystemTest, JsonHasAByteOrderMarkAndTextHasNone) {
    const auto file = dataFolder / "new/folder/file";
    const JsonList logs{JsonMap{{"name", "é"}}};
    JsonList read;
    // The reader is not told the encoding. UTF-8 must come last, because the raw bytes compared
    // after the loop are those of the final write.
    for (const Encoding encoding : {Encoding::Utf16, Encoding::Utf8}) {
        ASSERT_TRUE(Filesystem::TryWriteJson(file, logs, encoding));
        EXPECT_TRUE(Filesystem::TryReadJsonArray(file, read));
        EXPECT_EQ(read, logs);
    }
    EXPECT_EQ(engine::ReadFile(file), "\xEF\xBB\xBF[{\"name\":\"\\u00e9\"}]");

    ASSERT_TRUE(Filesystem::TryWriteText(file, "a\r\n\nb\n"));
    EXPECT_EQ(engine::ReadFile(file), "a\r\n\nb\n");
    std::vector<std::string> lines;
    EXPECT_TRUE(Filesystem::TryReadLines(file, lines));
    // Both kinds of line ending are stripped and a blank line is kept, but the final newline does
    // not open a fourth line.
    EXPECT_THAT(lines, ElementsAre("a", "", "b"));
    EXPECT_EQ(Filesystem::GetLastIOResult(), IOResult::Success);
}

TEST_F(FilesystemTest, AWriteThatFailsHalfwayKeepsTheOldFileAndLeavesNoOther) {
    const auto file = dataFolder / "spill/1";
    ASSERT_TRUE(Filesystem::TryWriteText(file, "old"));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 16 bytes. The hard limit stays, since an unprivileged process
    // could not raise it again.
    const rlimit tiny{16, limit.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool wasWritten = Filesystem::TryWriteJson(file, std::string(100, 'x'));
    // The limit holds for the whole process, so it is lifted before any check might write output
    // of its own.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(wasWritten);
    EXPECT_EQ(engine::ReadFile(file), "old");
    // The old file is the only entry, so the failed write left no partial file beside it.
    EXPECT_THAT(Filesystem::GetFiles(dataFolder / "spill"), ElementsAre(file));
}

TEST_F(FilesystemTest, FailuresAreRecordedByTheirCause) {
    // The file call is the argument, so it has finished before the body asks for the last result.
    // None stands for an unexpected success and matches no expected cause.
    const auto resultOf = [](bool succeeded) { return succeeded ? IOResult::None : Filesystem::GetLastIOResult(); };
    std::string text = "old";
    JsonMap map{{"old", 1}};
    EXPECT_EQ(resultOf(Filesystem::TryReadText(dataFolder / "missing", text)), IOResult::PathNotFound);
    EXPECT_EQ(resultOf(Filesystem::TryReadJsonObject(dataFolder / "missing", map)), IOResult::PathNotFound);
    // A failed read clears its output, so callers must not count on keeping an earlier value.
    EXPECT_TRUE(text.empty() && map.empty());
    EXPECT_EQ(resultOf(Filesystem::TryReadText("", text)), IOResult::PathNotValid);
    // A name of 300 characters is beyond the 255 that common file systems allow.
    EXPECT_EQ(resultOf(Filesystem::TryWriteText(dataFolder / std::string(300, 'n'), "")), IOResult::PathNotValid);
    for (const char* content : {"[1]", "", R"({"a":"\uzzzz"})"}) {
        Filesystem::TryWriteText(dataFolder / "bad", content);
        EXPECT_EQ(resultOf(Filesystem::TryReadJsonObject(dataFolder / "bad", map)), IOResult::UnknownFailure);
    }

    const auto interpret = [](std::errc code) {
        try {
            ThrowIfFailed(std::make_error_code(code), "file");
        } catch (const std::exception&) {
            // The system error is wrapped in another exception first, so the right answer shows
            // that the interpreter looks through to the inner cause.
            return Filesystem::InterpretException(
                std::make_exception_ptr(UnanticipatedException(std::current_exception())));
        }
        return IOResult::None;
    };
    EXPECT_EQ(interpret(std::errc::no_space_on_device), IOResult::DiskFull);
    EXPECT_EQ(interpret(std::errc::permission_denied), IOResult::NotPermitted);
    EXPECT_EQ(interpret(std::errc::text_file_busy), IOResult::FileAlreadyInUse);
}

TEST_F(FilesystemTest, TheRingKeepsFourOutcomesAndReportsAFailureOnce) {
    std::string text;
    std::exception_ptr failure;
    Filesystem::TryReadText(dataFolder / "missing", text);
    // One failure and three deletes make four outcomes, so the failure is still held, though it is
    // no longer the latest. Deleting what does not exist counts as a success.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Filesystem::TryDeletePath(dataFolder / "nothing"));
    EXPECT_FALSE(Filesystem::TryGetLastException(failure));
    Filesystem::LogLastException(true, true);
    // The second call adds nothing: a failure that has been reported is not reported again.
    Filesystem::LogLastException(true, true);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("missing")));
    Filesystem::TryDelete(dataFolder / "nothing");
    EXPECT_FALSE(Filesystem::TryGetLastException(failure, false, true));
}

TEST_F(FilesystemTest, TouchesListsAndDeletes) {
    const auto folder = dataFolder / "folder";
    Filesystem::Path last;
    Filesystem::TryWriteText(folder / "b", "kept");
    // A touch creates missing files and folders but leaves the content of an existing one alone.
    // The last name in the list is the one expected as last modified.
    for (const char* name : {"sub/c", "b", "a"}) EXPECT_TRUE(Filesystem::TryTouch(folder / name));
    EXPECT_TRUE(Filesystem::TryGetLastModified(last) && last == folder / "a");
    EXPECT_EQ(engine::ReadFile(folder / "b"), "kept");
    // The length is given because the text begins with a null character. Cut at that character,
    // the path would name the folder itself and the delete would take everything in it.
    Filesystem::TryDeletePath(folder.string() + std::string("\0x", 2));
    // The listing is sorted and stays on one level: sub/c is not in it.
    EXPECT_THAT(Filesystem::GetFiles(folder), ElementsAre(folder / "a", folder / "b"));
    EXPECT_TRUE(Filesystem::TryDeletePath(folder));
    EXPECT_FALSE(Filesystem::PathExists(folder));
    EXPECT_TRUE(Filesystem::TryDeletePath(folder / "a"));
    EXPECT_EQ(Filesystem::LastModifiedPath(), folder / "a") << "a delete of nothing still counts";
}

TEST_F(FilesystemTest, ATemporaryNameCannotLeaveItsFolder) {
    EXPECT_EQ(Filesystem::GetTempPath("a.txt"), Filesystem::GetTempPath() + "a.txt");
    for (const char* name : {"../../x", "..", "a/b", "a\\b"}) {
        // A name that holds a separator of either kind, or is a step upwards, is replaced by one
        // fixed name, so such names all share one file.
        EXPECT_EQ(Filesystem::GetTempPath(name), Filesystem::GetTempPath() + "check_ur_warnings.tmp") << name;
    }
}

TEST(PathsTest, SplitsAndSearches) {
    // The split is at the last separator of either kind, after a trailing one is dropped. A bare
    // name gets "." as its folder, and only the last dot starts an extension.
    const std::array<const char*, 4> cases[] = {
        {"a/b/c.tar.gz", "a/b", "c.tar.gz", ".gz"}, {"a.b\\c/", "a.b", "c", ""}, {"c.txt", ".", "c.txt", ".txt"},
        {"/.hidden", "", ".hidden", ".hidden"},     {"file.", ".", "file.", ""}, {"/", "", "", ""},
    };
    for (const auto& [path, directory, base, extension] : cases) {
        std::array<std::string, 3> parts;
        // Decompose succeeds only when both parts have text, even though it fills them in either
        // case.
        EXPECT_EQ(Paths::Decompose(path, parts[0], parts[1]), *directory && *base) << path;
        EXPECT_EQ(Paths::ExtractExtension(path, parts[2]), *extension != 0) << path;
        EXPECT_THAT(parts, ElementsAre(directory, base, extension));
    }
    // Case and the slashes around the name are ignored, but a component must match whole: "Dat"
    // does not find "Data".
    EXPECT_TRUE(Paths::ContainsComponent("root/Data/file", "/data/"));
    EXPECT_FALSE(Paths::ContainsComponent("root/Data/file", "Dat") || Paths::ContainsComponent("xdata/data", "data"));
    EXPECT_TRUE(Paths::AreEquivalent("a/../b", Paths::ProjectRoot() + "/b"));
    EXPECT_EQ(Paths::MakeRelativeToProject(Paths::ProjectRoot() + "\\a\\b"), "a/b");
    EXPECT_EQ(Paths::DetectAssetPathAssumptions("Configs/Main"), "Assets/Configs/Main.asset");
    EXPECT_EQ(Paths::DetectAssetPathAssumptions("Packages/x.asset"), "Packages/x.asset");
}

}  // namespace
}  // namespace core
