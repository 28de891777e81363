/*
 * Checks what the logger writes, drops, throws or dies of, by catching the engine's log lines in a
 * sink. The fixture creates the KonsoleAsset that the logger depends on; without a live one,
 * logging is silent and a panic throws. Tests change that asset directly and then call
 * ValidateOnReload. Reading the lines also empties the list, so each check sees only what came
 * after the one before.
 */
#include "core/logging/konsole.h"

#include <filesystem>
#include <thread>

#include "core/foundation/exceptions.h"
#include "core/logging/kassert.h"
#include "core/logging/konsole_asset.h"
#include "engine/app/project.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace core {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class Lamp : public engine::Component {};

std::exception_ptr Failure(const char* message) {
    return std::make_exception_ptr(FormatException(message));
}

class KonsoleTest : public test::EngineTest {
protected:
    // Runs after the members below are set up, so the asset already exists when its type is
    // registered.
    KonsoleTest() { engine::Registry::Add<KonsoleAsset>(); }

    /// The lines since the last call, each after the initial of its level.
    std::vector<std::string> Written() { return std::exchange(_lines, {}); }

    void Ignore(std::vector<KonsoleFilter> filters) {
        asset.m_IgnoreFilters = std::move(filters);
        asset.ValidateOnReload();
    }

    KonsoleAsset& asset = engine::AssetObject::Create<KonsoleAsset>();

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    // Declared last, so the sink goes first on destruction and cannot write to a list or mutex
    // that is already gone.
    engine::LogSink _sink{[this](LogLevel level, std::string_view line) {
        // Lines may arrive from several threads. Written takes no lock, so logging threads must be
        // joined before it is called.
        const std::lock_guard lock(_mutex);
        // The level serves as an index into the three initials, so it has to be 0, 1 or 2.
        _lines.push_back(fmt::format("{} {}", "IWE"[static_cast<int>(level)], line));
    }};
};

TEST_F(KonsoleTest, WritesPrefixLevelAndType) {
    Konsole::Log<Lamp>("on");
    // Braces in a message are plain text and are not filled in.
    Konsole::Warn("{0}");
    Konsole::Reached();
    Konsole::SetPrefix("<b>K</b>");
    Konsole::Error("bad");
    Konsole::Reached("again");
    // The new prefix shows up in the error, but Reached keeps the standard one.
    EXPECT_THAT(Written(), ElementsAre("I [Konsole] [Lamp] on", "W [Konsole] {0}", "W [Konsole] Reached! ",
                                       "E <b>K</b> bad", "W [Konsole] Reached! again"));
}

TEST_F(KonsoleTest, NotesTheContextWhileItLives) {
    const Ref<Lamp> lamp = &Spawn<Lamp>("Player");
    Konsole::Warn("m", lamp);
    Konsole::Error("m", &asset);
    engine::Destroy(lamp);
    // The frames let the destruction take full effect; after that the reference counts as empty,
    // and both the type tag and the path are gone.
    RunFrames();
    Konsole::Warn("m", lamp);
    EXPECT_THAT(Written(), ElementsAre("W [Konsole] [Lamp] m\n(scene path: \"/Player\")",
                                       "E [Konsole] m\n(asset name: \"<no name>\")", "W [Konsole] m"));
}

TEST_F(KonsoleTest, IsSilentWithoutItsAssetAndSpeaksWithTheShippedOne) {
    engine::Destroy(&asset);
    RunFrames();
    Konsole::Error("lost");
    Konsole::FailAssertion("lost");
    Konsole::NFE(Failure("lost"));
    // With the asset gone, a panic throws instead of ending the process, which is why it can be
    // checked here without a child process.
    EXPECT_THAT([] { Konsole::Panic<Lamp>(); },
                ThrowsMessage<UnanticipatedException>(
                    StrEq("PANIC! [Lamp]\n(Konsole was destroyed = throwing this instead of crashing)")));

    // Loading the project's first preloaded asset is enough to make the logger speak again.
    engine::AssetObject::Load<KonsoleAsset>(engine::Project::Current().preloaded.at(0));
    Konsole::Log("back");
    EXPECT_THAT(Written(), ElementsAre("I [Konsole] back"));
}

TEST_F(KonsoleTest, FiltersPickByLevelAndPattern) {
    const auto survivors = [&](std::vector<KonsoleFilter> filters) {
        Ignore(std::move(filters));
        // Throws away earlier lines, including anything written while the filters were being set.
        Written();
        Konsole::Warn("net down");
        Konsole::Warn("no net");
        Konsole::Log("net down");
        return Written();
    };
    const KonsoleFilter net(LogTypeFlags::Warning, "^net");
    const KonsoleFilter chatter(LogTypeFlags::Log);
    EXPECT_THAT(survivors({net}), ElementsAre("W [Konsole] no net", "I [Konsole] net down"));
    // An inverted filter drops whatever it does not match, so the plain log line goes too,
    // although its text begins with "net".
    EXPECT_THAT(survivors({net.Inverted()}), ElementsAre("W [Konsole] net down"));
    EXPECT_THAT(survivors({chatter, net}), ElementsAre("W [Konsole] no net"));
    EXPECT_THAT(survivors({chatter.Inverted()}), ElementsAre("I [Konsole] net down"));
    // A pattern that is not a valid expression filters nothing: all three lines survive.
    EXPECT_EQ(survivors({KonsoleFilter(LogTypeFlags::Warning, "(")}).size(), 3u);
}

TEST_F(KonsoleTest, OnceMeansOnceAcrossThreadsUntilTheMemoryFills) {
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([] {
                // 800 calls use only five different texts, so exactly five lines may come out,
                // whichever thread is first.
                for (int n = 0; n < 200; ++n) Konsole::WarnOnce(std::to_string(n % 5));
            });
        }
    }
    EXPECT_EQ(Written().size(), 5u);

    // AlreadyLogged also records what it is asked about, so these texts alone push "0" out of the
    // memory.
    for (int n = 0; n < 256; ++n) Konsole::AlreadyLogged(fmt::format("filler {}", n));
    EXPECT_FALSE(Konsole::AlreadyLogged("0"));
    // A memory of size 0 holds nothing, so the text just asked about is new again.
    asset.m_LogOnceMemorySize = 0;
    asset.ValidateOnReload();
    EXPECT_FALSE(Konsole::AlreadyLogged("0"));
}

TEST_F(KonsoleTest, ReportsExceptionsUnlessSilencedOrIgnored) {
    Ignore({KonsoleFilter(LogTypeFlags::Exception, "dull")});
    // A null pointer, an exception matching the filter and a silenced one leave no line; only the
    // last call does, and it names the inner cause as well.
    Konsole::NFE(std::exception_ptr());
    Konsole::NFE(Failure("dull"));
    Konsole::NFE(Exceptions::Silenced(Failure("secret")));
    Konsole::NFE(UnanticipatedException(Failure("why")));
    EXPECT_THAT(Written(), ElementsAre("E UnanticipatedException: Unanticipated exception case!\n"
                                       "caused by FormatException: why"));
}

TEST_F(KonsoleTest, PanicEndsTheProcess) {
    // In this style the child starts the test program afresh and runs this test again, instead of
    // carrying on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs a fixture of its own, whose folders no destructor removes once the panic has ended it.
    const auto panicLeavingNothing = [this] {
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::remove_all(assetFolder.Path());
        Konsole::Panic("run");
    };
    EXPECT_DEATH(panicLeavingNothing(), "PANIC! run");
}

TEST_F(KonsoleTest, ChecksThrowOrLogWhileGuardsStayQuiet) {
    EXPECT_THAT(
        [] { KAssert::True(false); },
        ThrowsMessage<AssertionException>(StrEq("[Konsole] Assertion failed! Value was false  (expected: true).")));
    // From here on a failed check logs an error instead of throwing.
    Konsole::SetRaiseExceptions(false);
    const Ref<Lamp> gone = &Spawn<Lamp>();
    engine::Destroy(gone);
    RunFrames();

    KAssert::NotNull(gone);
    KAssert::AllTrue(true, false);
    KAssert::AllNotEmpty(std::string());
    EXPECT_FALSE(KAssert::Fails(false, "quiet") || KAssert::FailsNullChecks(gone));
    EXPECT_THAT(Written(), IsEmpty());

    // Exists complains about a destroyed object, which NotNull above let pass.
    KAssert::Exists(gone, "gone");
    // The leading null is not counted among the parameters, and only the first offender is
    // reported, though the third value is true as well.
    KAssert::AllFalse(nullptr, false, true, true);
    EXPECT_THAT(Written(),
                ElementsAre("E [Konsole] Assertion failed! gone",
                            "E [Konsole] Assertion failed! Parameter #2 (of 3): Value was true  (expected: false)."));
}

TEST(Exceptions, SilenceWrapsOnlyOnce) {
    const auto cause = Failure("cause");
    const auto silenced = FauxException::Silence(cause);
    EXPECT_EQ(Exceptions::As<FauxException>(silenced)->Inner(), cause);
    // Silencing twice returns the same pointer, so Inner still leads straight to the cause. A null
    // input gives the shared default instead.
    EXPECT_EQ(FauxException::Silence(silenced), silenced);
    EXPECT_EQ(FauxException::Silence(nullptr), FauxException::Default());
}

TEST(Exceptions, SeveralAreListedInOrder) {
    const auto top = Failure("a");
    const std::vector rest{Failure("c"), std::make_exception_ptr(std::out_of_range("d"))};
    const auto all = MultiException::Create(top, Failure("b"), rest);
    EXPECT_EQ(Exceptions::Message(all), "FormatException: a\nFormatException: b\nFormatException: c\nout_of_range: d");
    // The first exception given serves as the inner one; the others appear only in the message.
    EXPECT_EQ(Exceptions::As<MultiException>(all)->Inner(), top);
}

}  // namespace
}  // namespace core
