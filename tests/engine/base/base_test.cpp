/*
 * Covers the base layer piece by piece: events, random numbers, casts, the wall clock, formatting,
 * Unicode, digests, files and the log. Most tests are independent and call the functions directly;
 * those that write files use a temporary folder or the engine's data folder. `WriteFile` returns
 * an error code, so a false result means that the write succeeded.
 */
#include <fstream>
#include <set>

#include "engine/base/clock.h"
#include "engine/base/digest.h"
#include "engine/base/event.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Counter : Object {
    int calls = 0;
    void Count() { ++calls; }
};

TEST(Event, CallsASnapshotAndSkipsOwnersThatAreGone) {
    Event<> event;
    Counter leaver;
    auto mortal = std::make_unique<Counter>();
    int lateCalls = 0;
    // In the first round this removes one of the two Count handlers, adds a late one and destroys
    // an owner. The round still runs both Counts and not the late handler, hence 2 and 0. The
    // second round calls the remaining Count, hence 3, and removes it.
    event.Add([&] {
        event.Remove(&leaver, &Counter::Count);
        event.Add([&] { ++lateCalls; });
        mortal.reset();
    });
    event.Add(&leaver, &Counter::Count);
    event.Add(&leaver, &Counter::Count);
    event.Add(mortal.get(), [] { FAIL() << "called for a destroyed owner"; });

    event.Invoke();
    EXPECT_EQ(std::pair(leaver.calls, lateCalls), std::pair(2, 0));
    event.Invoke();
    EXPECT_EQ(std::pair(leaver.calls, lateCalls), std::pair(3, 1));
    EXPECT_FALSE(event.Contains(&leaver, &Counter::Count));
}

TEST(Random, IntegersExcludeTheUpperEndAndASeedRepeats) {
    Random::Seed(7);
    const float first = Random::Value();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The span between these bounds does not fit in an int, so a plain subtraction would overflow.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);
}

TEST(Random, FloatsReachBothEnds) {
    Random::Seed(11);
    bool sawLow = false, sawHigh = false;
    // Stops as soon as both ends were drawn; the limit keeps a generator that misses one from
    // looping forever.
    for (int draw = 0; draw < (1 << 28) && !(sawLow && sawHigh); ++draw) {
        const float value = Random::Range(-2.f, 3.f);
        ASSERT_TRUE(value >= -2 && value <= 3) << value;
        sawLow |= value == -2;
        sawHigh |= value == 3;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(Math, CastsSaturate) {
    EXPECT_EQ(SaturatingCast(NAN), 0);
    // This is 2^31, one more than the largest int. In the last case -1.9 is cut towards zero to
    // -1, not rounded down to -2.
    EXPECT_EQ(SaturatingCast(2147483648.f), INT_MAX);
    EXPECT_EQ(SaturatingCast(-INFINITY), INT_MIN);
    EXPECT_EQ(SaturatingCast<std::int64_t>(-1.9), -1);
}

TEST(WallClock, SkippingMovesASetOrASystemClockForwardUntilItIsSetAgain) {
    Time::Restart(true);
    WallClock::Set(1'000);
    WallClock::Skip(86'400);
    WallClock::Skip(60);
    // 1,000 + 86,400 + 60: skips add up on top of the time set, and the next `Set` discards them.
    EXPECT_EQ(WallClock::UnixSeconds(), 87'460);
    WallClock::Set(5'000);
    EXPECT_EQ(WallClock::UnixSeconds(), 5'000);

    WallClock::UseSystemTime();
    const auto before = WallClock::UnixSeconds();
    WallClock::Skip(3'600);
    EXPECT_GE(WallClock::UnixSeconds() - before, 3'600);
    WallClock::UseSystemTime();
    EXPECT_LT(WallClock::UnixSeconds() - before, 3'600);
    Time::Restart(false);
}

TEST(Strings, ABadPatternComesBackUnformatted) {
    EXPECT_EQ(Format("{1} {{of}} {0}", 3, "two"), "two {of} 3");
    // One argument is given, so {1} is already out of range. The last pattern has a valid first
    // part but an index too large for 64 bits, and still comes back whole.
    for (const char* pattern : {"{", "{0", "}", "{1}", "{x}", "{}", "{-1}", "{0} {99999999999999999999}"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
    }
}

TEST(Unicode, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(Utf16Length("aé😀"), 4u);
    // The emoji takes two units, the third and fourth. A cut after three would split it, so it is
    // left out entirely.
    EXPECT_EQ(Utf16Prefix("aé😀", 3), "aé");
    EXPECT_EQ(DecodeUtf8("a\xF0\x9F"), U"a\uFFFD");
    EXPECT_EQ(ToUpper("iß", "tr"), "İSS");
}

TEST(Digest, MatchesThePublishedVectorsAndRefusesBadBase64) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // Lengths from 0 to 4 cover each amount of padding, and the empty text.
    for (const std::string bytes : {"", "f", "fo", "foo", "foob"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
    for (const char* text : {"Zm9", "Z=9v", "Zm9v====", "Zm!v", "Zm9v----"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
    const test::TempFolder folder;
    const fs::path path = folder / "deep/save";
    ASSERT_FALSE(WriteFile(path, "old", {.ownerOnly = true}));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A folder in the place of the temporary file makes the write fail before the old file is
    // touched.
    fs::create_directory(folder / "deep/save.tmp");
    EXPECT_TRUE(WriteFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "old");
}

TEST(Files, ABoundedReadTakesAFileUpToItsBoundAndStopsAtOneOver) {
    const test::TempFolder folder;
    // Longer than one block of reading.
    const std::string bytes(40'000, 'x');
    ASSERT_FALSE(WriteFile(folder / "file", bytes));
    std::error_code error;
    EXPECT_EQ(ReadFileUpTo(folder / "file", bytes.size(), &error), bytes);
    EXPECT_FALSE(error);
    EXPECT_EQ(ReadFileUpTo(folder / "file", bytes.size() - 1, &error), std::nullopt);
    EXPECT_EQ(error, std::errc::file_too_large);
    // A device has no size to check beforehand, so the bound has to hold for the bytes actually
    // read.
    EXPECT_EQ(ReadFileUpTo("/dev/zero", 1 << 20, &error), std::nullopt) << "a file without end";
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadFileUpTo(folder / "none", 1, &error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

class FilesInTheDataFolder : public test::EngineTest {};

TEST_F(FilesInTheDataFolder, NothingIsWrittenThroughALinkInsideIt) {
    const test::TempFolder elsewhere;
    fs::create_directory_symlink(elsewhere.Path(), dataFolder / "web");
    fs::create_directories(dataFolder / "Saves");
    fs::create_symlink(elsewhere / "save", dataFolder / "Saves/save");
    const std::error_code refused = std::make_error_code(std::errc::too_many_symbolic_link_levels);

    EXPECT_EQ(WriteFile(dataFolder / "web/page.html", "page"), refused);
    EXPECT_EQ(WriteFile(dataFolder / "web/de/page.html", "page"), refused);
    // The target lies in a real folder here; the path of the temporary file alone leads through
    // the link.
    EXPECT_EQ(WriteFile(dataFolder / "Saves/profile", "save", {.temporary = dataFolder / "web/profile.tmp"}), refused);
    EXPECT_FALSE(OpenLogFile(dataFolder / "web/game.log"));
    // A link in the place of the file itself is replaced, not followed.
    EXPECT_FALSE(WriteFile(dataFolder / "Saves/save", "save"));
    EXPECT_FALSE(fs::is_symlink(dataFolder / "Saves/save"));
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    // Outside the data folder the caller's links are theirs.
    EXPECT_FALSE(WriteFile(elsewhere / "inside/page.html", "page"));
}

TEST(Files, EscapedNamesStayInTheirFolderAndApart) {
    std::set<std::string> escaped;
    // "/x" and "%2Fx" would collide if the percent sign were not escaped too. The last name needs
    // its length, as the literal would otherwise end at the zero byte.
    const std::vector<std::string> names{"", ".", "..", "../x", "/x", "%2Fx", "a\\b", std::string("a\0b", 3)};
    for (const std::string& name : names) EXPECT_TRUE(IsPlainFileName(*escaped.insert(EscapeFileName(name)).first));
    EXPECT_EQ(escaped.size(), names.size());
    EXPECT_EQ(EscapeFileName("profile-1.x"), "profile-1.x");
}

TEST(LogFile, HoldsTheWholeRunWhateverTheTerminalShowsAndKeepsTheRunsBefore) {
    const test::TempFolder folder;
    const fs::path file = folder.Path() / "logs/game.log";
    const auto read = [](const fs::path& path) {
        std::ifstream stream(path);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };

    // Has to come before the first line is logged, so that what is written before the file opens
    // ends up in it.
    KeepLogForFile();
    SetTerminalLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    LogInfo("before the file");
    ASSERT_TRUE(OpenLogFile(file));
    LogWarning("after it");
    LogError("a fault");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: a fault\n");
    EXPECT_EQ(read(file), "before the file\nwarning: after it\nerror: a fault\n");

    SetTerminalLevel(std::nullopt);
    // Each opening moves the older logs one number up. After five runs the second is in game.3.log
    // and the first is gone.
    for (const std::string_view run : {"second", "third", "fourth", "fifth"}) {
        ASSERT_TRUE(OpenLogFile(file));
        LogInfo("{}", run);
    }
    EXPECT_EQ(read(file), "fifth\n");
    EXPECT_EQ(read(folder.Path() / "logs/game.1.log"), "fourth\n");
    EXPECT_EQ(read(folder.Path() / "logs/game.3.log"), "second\n");
    EXPECT_FALSE(fs::exists(folder.Path() / "logs/game.4.log"));
    // Here game.log is a file, so no folder of that name can be made and opening fails.
    EXPECT_FALSE(OpenLogFile(folder.Path() / "logs/game.log/inside.log"));
}

}  // namespace
}  // namespace engine
