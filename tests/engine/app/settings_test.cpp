/*
 * Pads a settings file to its size limit and to one byte more, restarts the engine on each, and
 * checks that the larger one is reported, not read and not altered.
 */
#include "engine/app/settings.h"

#include "engine/base/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SettingsTest : public test::EngineTest {};

TEST_F(SettingsTest, AFileOverItsBoundIsLeftUnreadAndAsItWas) {
    const auto file = dataFolder / "settings.json";
    std::string text = R"({"platform.account": "player", "probe": "read"})";
    for (const std::uintmax_t size : {Settings::MaxFileBytes, Settings::MaxFileBytes + 1}) {
        SCOPED_TRACE(size);
        // Spaces after the closing brace are valid JSON, so both files hold the same settings and
        // differ in length alone.
        text.resize(size, ' ');
        ASSERT_FALSE(WriteFile(file, text));
        const test::LogRecorder log;
        Restart();
        const bool isWithin = size <= Settings::MaxFileBytes;
        EXPECT_EQ(Settings::Get("probe"), isWithin ? "read" : "");
        EXPECT_EQ(log.Text().find("cannot be used") == std::string::npos, isWithin) << log.Text();
        EXPECT_EQ(ReadFile(file), text) << "the settings are the player's, and stay where they are";
    }
}

}  // namespace
}  // namespace engine
