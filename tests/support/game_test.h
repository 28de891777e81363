#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/inspection.h"
#include "main/game.h"
#include "main/probes.h"
#include "main/script_driver.h"
#include "platform/android_host.h"
#include "support/engine_test.h"

namespace test {

/// The whole game in this process, as the real program starts it, on virtual time and with a back end of its own. A
/// test plays it with script commands and may reach into it between them. An error in the log fails the test.
///
///     LaunchToMenu();
///     Play("tap Settings\n until state onSettingsMenu");
class GameTest : public testing::Test {
protected:
    static constexpr std::int64_t StartTime = 1'800'000'000;

    /// Up to the first frame. A game that is running is closed first, so this is also a restart on the same data.
    void Launch() {
        Close();
        UseTestAccount(options.engine.dataPath);
        program = std::make_unique<wrigglehall::Game>(options);
        program->Engine().Launch();
        if (!showsDailyEventInfo) MarkDailyEventInfoShown();
    }
    /// Taps whichever of these buttons comes up, until the game is in that state: so a player gets past the running
    /// event's popups.
    void TapThrough(const std::string& state, const std::vector<std::string>& buttons) {
        for (int tries = 0; tries < 30 && Probe("state") != state; ++tries) {
            RunSeconds(0.5f);
            const std::vector<std::string> offered = Buttons();
            const auto button = std::ranges::find_first_of(buttons, offered);
            if (button != buttons.end()) Play("tap " + *button);
        }
        RunSeconds(0.8f);
        ASSERT_EQ(Probe("state"), state);
    }
    /// For a new player that is the title screen.
    void LaunchToMenu() {
        Launch();
        Play("until state onEndMenu");
        RunSeconds(1);
    }
    static void MarkDailyEventInfoShown() {
        // The day of the last showing, a 64-bit value in two halves, far in the future.
        engine::Preferences::SetInt("EventInfoLastShown_lowBits", 0);
        engine::Preferences::SetInt("EventInfoLastShown_highBits", 1 << 20);
    }
    void Close() {
        if (program) program->Engine().Close();
        program.reset();
    }

    /// Commands as in docs/scripts.md, one a line. One that fails throws.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        wrigglehall::ScriptDriver(program->Engine(), dumps).Run(lines, "script");
    }
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) program->Engine().RunFrame();
    }
    void RunSeconds(float seconds) { RunFrames(engine::RoundToInt(seconds / engine::Engine::VirtualFrameTime)); }
    /// False when it still does not hold after that much game time.
    bool RunUntil(const std::function<bool()>& holds, float seconds = 30) {
        for (int frames = engine::RoundToInt(seconds / engine::Engine::VirtualFrameTime); !holds(); --frames) {
            if (frames == 0) return false;
            RunFrames();
        }
        return true;
    }

    static std::string Probe(std::string_view name) {
        const auto probe = std::ranges::find(wrigglehall::Probes(), name, &wrigglehall::Probe::name);
        if (probe == wrigglehall::Probes().end()) throw std::runtime_error("no such probe");
        return std::visit([](const auto& value) { return fmt::to_string(value); }, probe->read());
    }
    static std::vector<std::string> Buttons() { return engine::TappableNames(); }
    static std::vector<std::string> Texts() { return engine::VisibleTexts(); }
    /// The games SDK's side of signing in.
    platform::AccessService& Access() { return program->Android().gamesSdk.Access(); }

    void TearDown() override {
        Close();
        if (!errorsAreExpected) {
            EXPECT_THAT(log.Errors(), testing::IsEmpty());
        }
    }

    TempFolder dataFolder;
    LogRecorder log;
    /// Read at each launch; `options.backend = "off"` plays without a server.
    wrigglehall::Options options{.engine = {.assetsPath = engine::Resources::FindShipped(),
                                            .dataPath = dataFolder.Path(),
                                            .headless = true,
                                            .virtualTime = true,
                                            .seed = 1,
                                            .unixTime = StartTime}};
    bool errorsAreExpected = false;
    /// The running event's daily popup would stand between most tests and the menu, so it counts as shown.
    bool showsDailyEventInfo = false;
    std::ostringstream dumps;
    std::unique_ptr<wrigglehall::Game> program;
};

}  // namespace test
