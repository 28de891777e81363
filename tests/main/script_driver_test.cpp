/*
 * Runs the script driver's dump command against a running app and checks the JSON line it writes.
 * Dump passes a command through string streams, while AsTheLibraryWritesIt builds the expected
 * line from the same live frame count, probes and interface. The two must therefore be called with
 * no frame run between them. The comparison is byte for byte, so key order and escaping count as
 * much as the values.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/ui/graphics/text.h"
#include "main/probes.h"
#include "main/script_driver.h"
#include "support/app_test.h"
#include "support/ui_test.h"

namespace wrigglehall {
namespace {

using Json = nlohmann::ordered_json;

class DumpTest : public test::WithUi<test::AppTest> {
protected:
    std::string Dump(const std::string& command = "dump") {
        std::istringstream lines(command);
        std::ostringstream dumps;
        ScriptDriver(*runtime, dumps).Run(lines, "script");
        return dumps.str();
    }

    /// The line as the JSON library writes the same facts, which is what the flows read.
    static std::string AsTheLibraryWritesIt() {
        Json probes = Json::object();
        for (const Probe& probe : Probes()) {
            if (!probe.inEveryDump) continue;
            // A probe's value is a variant; the visitor stores whichever type it holds, so a
            // number stays a number and a text a text.
            std::visit([&](const auto& value) { probes[std::string(probe.name)] = value; }, probe.read());
        }
        // ordered_json writes keys in the order they are inserted, which makes the order here part
        // of the expected line.
        const Json dump = {{"frame", engine::Time::FrameCount()},
                           {"probes", probes},
                           {"buttons", engine::TappableNames()},
                           {"texts", engine::VisibleTexts()}};
        // An indent of -1 keeps everything on one line, false leaves non-ASCII characters as they
        // are, and replace turns a byte that is no UTF-8 into U+FFFD where the default would
        // throw.
        return dump.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    }
};

TEST_F(DumpTest, WritesTheLineTheJsonLibraryWould) {
    StartApp();
    LoadCanvas(R"(<object name="Go" template="ui/button_primary"/>
        <object name="Hidden" template="ui/button_primary" active="false"/>
        <object name="Plain"><RectTransform pos="0 150"/><Text text="Score 12"/></object>
        <object name="Marked"><RectTransform pos="0 100"/><Text richText="true"/></object>
        <object name="Odd"><RectTransform pos="0 -100"/><Text/></object>
        <object name="Slash"><RectTransform pos="0 -150"/><Text/></object>
        <object name="Escaped"><RectTransform pos="0 -50"/><Text richText="false"/></object>
        <object name="Far"><RectTransform pos="5000 0"/><Text text="out of view"/></object>)");
    // With rich text on, the bold tags drop out and `<lt>` becomes `<`, so the dump shows
    // "Fetching your progress… <3".
    Get<engine::Text>("Marked").text = "<b>Fetching</b> your progress… <lt>3";
    // Quotes, a backslash, a tab, a control character and a byte that is no UTF-8.
    Get<engine::Text>("Odd").text = "say \"hi\"\\ \t\x01 \xff!";
    Get<engine::Text>("Slash").text = "back\\slash";
    // Each escape, in text that is well-formed.
    Get<engine::Text>("Escaped").text = "two\nlines\r\b\f \"q\" \\ \t\x01\x1f\x7f caf\xC3\xA9";
    RunFrames();

    const std::string line = Dump();
    // The expected line takes its buttons and texts straight from the engine, so equality alone
    // does not prove those lists right. The checks after it name what must and must not be in
    // them.
    EXPECT_EQ(line, AsTheLibraryWritesIt());
    const Json dump = Json::parse(line);
    EXPECT_THAT(dump["buttons"], testing::Contains("Go"));
    EXPECT_THAT(dump["buttons"], testing::Not(testing::Contains("Hidden")));
    EXPECT_THAT(dump["texts"], testing::IsSupersetOf({"Score 12", "Fetching your progress… <3",
                                                      "say \"hi\"\\ \t\x01 \xEF\xBF\xBD!", "back\\slash"}));
    EXPECT_THAT(dump["texts"], testing::Not(testing::Contains("out of view")));
    EXPECT_THAT(dump["texts"], testing::Contains("two\nlines\r\b\f \"q\" \\ \t\x01\x1f\x7f caf\xC3\xA9"));
    EXPECT_FALSE(dump["probes"].contains("theme"));
}

TEST_F(DumpTest, HoldsOnlyTheProbesNamedAndThoseThatWalkTheWholeGameOnlyThen) {
    StartApp();
    const auto probesOf = [&](const std::string& command) { return Json::parse(Dump(command))["probes"]; };
    const Json every = probesOf("dump");
    const Json named = probesOf("dump theme score");
    EXPECT_FALSE(every.contains("theme"));
    EXPECT_TRUE(named["theme"].is_string());
    EXPECT_TRUE(named.contains("score")) << named;
    // Two names give exactly two probes: naming replaces the default set rather than adding to it,
    // which is also how `theme`, absent from a plain dump, gets in.
    EXPECT_EQ(named.size(), 2);
    EXPECT_TRUE(every.contains("score") && every.contains("state"));
    // An unknown probe name fails the whole command, so a misspelt script can't pass for a dump
    // without that probe.
    EXPECT_THROW(Dump("dump nothing"), std::runtime_error);
}

}  // namespace
}  // namespace wrigglehall
