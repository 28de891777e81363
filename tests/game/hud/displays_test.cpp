/*
 * Runs the HUD's small text displays through simulated time and reads back what they show. The
 * first fixture builds one object from a snippet of markup, so a component under test sits beside
 * the Text or CanvasGroup it writes to. The task line needs a running match instead, as it shares
 * slots with the match's own lines and answers to game state events.
 */
#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/text.h"
#include "game/hud/count_down.h"
#include "game/hud/in_game_text.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/small_displays.h"
#include "game/match/match_test.h"
#include "support/app_test.h"

namespace game {
namespace {

using engine::SceneObject;
using testing::ElementsAre;

class DisplaysTest : public test::AppTest {
protected:
    template <class T>
    static T& Get() {
        return *SceneObject::Find("Display")->GetComponent<T>();
    }
    // The components share one object, so a reference written as "." reaches the Text or
    // CanvasGroup beside them. Get dereferences what it finds, so Load has to come first.
    void Load(const std::string& components) { LoadObjects(R"(<object name="Display">)" + components + "</object>"); }
};

TEST_F(DisplaysTest, ACountdownTicksEachSecondAndFinishesWithZero) {
    CountDownTimer timer;
    std::vector<float> ticks;
    bool isFinished = false;
    timer.StartTimer(
        Spawn<engine::Component>(), 3, [&](float amount) { ticks.push_back(amount); }, [&] { isFinished = true; });
    RunSeconds(2.9f);
    EXPECT_FALSE(isFinished);
    RunSeconds(0.3f);
    EXPECT_TRUE(isFinished);
    EXPECT_THAT(ticks, ElementsAre(4, 3, 2, 1, 0));
}

TEST_F(DisplaysTest, ACountdownStartedByTheLastOnesCallbackCanBeStopped) {
    Load(R"(<Text/><CountDownText countDownText="."/>)");
    auto& label = Get<CountDownText>();
    // The second timer starts inside the first one's completion, and StopTimer must reach that
    // newer one. Left running, its 75 seconds would end within the 80 below and call FAIL.
    label.StartTimer(label, 0, [&] { label.StartTimer(label, 75, [] { FAIL(); }); });
    RunSeconds(0.5f);
    label.StopTimer();
    RunSeconds(80);
    EXPECT_EQ(Get<engine::Text>().text, "01:15");
}

TEST_F(DisplaysTest, DotsCycle) {
    Load(R"(<Text/><TextDotsAnimator mainText="Wait" dotCount="3" transitionTime="0"/>)");
    std::vector<std::string> shown;
    // With a transition time of zero the dots move on by one a frame, and each text is read before
    // the next frame runs.
    for (int frame = 0; frame < 4; ++frame, RunFrames()) shown.push_back(Get<engine::Text>().text);
    EXPECT_THAT(shown, ElementsAre("Wait.", "Wait..", "Wait...", "Wait."));
}

TEST_F(DisplaysTest, AFadeCompletesOnce) {
    Load(R"(<CanvasGroup/><UIFadeAnimation canvas="."/>)");
    int completions = 0;
    Get<UIFadeAnimation>().FadeIn(1, [&] { ++completions; });
    RunSeconds(0.5f);
    EXPECT_NEAR(Get<engine::CanvasGroup>().alpha, 0.5, 0.02);
    RunSeconds(1);
    EXPECT_EQ(Get<engine::CanvasGroup>().alpha, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(DisplaysTest, TheScoreTellsWhenItCrossesZeroAlsoFromAFreshCounter) {
    Load(R"(<Text/><InGameScoreHud scoreText="."/>)");
    auto& score = Get<InGameScoreHud>();
    std::string heard;
    InGameUi::OnScoreReachedZero.Add(&score, [&] { heard += '0'; });
    InGameUi::OnScoreIncreasedFromZero.Add(&score, [&] { heard += '+'; });
    // A fresh counter stands at zero, so 200 is heard as leaving it. Then 12 is silent, the second
    // 0 adds nothing to the first, and 3 leaves zero again.
    for (const int value : {200, 12, 0, 0, 3, 1'234'567}) score.UpdateScore(value);
    EXPECT_EQ(heard, "+0+");
    EXPECT_EQ(Get<engine::Text>().text, "1 234 567");
}

using TaskLineTest = test::MatchTest;

TEST_F(TaskLineTest, LinesOfOneLifeParkBelowEachOtherAndGoBlankOutsidePlay) {
    StartGame();
    SceneObject& object = engine::Instantiate(engine::LoadTemplate("hud/task_line"), SceneObject::Find("Tasks"));
    InGameText& line = *object.GetComponent<InGameText>();
    const auto& rect = engine::RectTransform::Of(object);
    // The match's own lines, such as a running quest's, have taken the first slots.
    InGameTextEndPositionCalculator::ResetTaskCounter();

    line.SetupInGameText("Eat 5", 1, false);
    RunSeconds(2.5f);
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.5f));
    EXPECT_EQ(line.TextComponent()->color, Color::White);
    RunSeconds(2.2f);
    EXPECT_NEAR(rect.OffsetMin().x, 50, 0.01);
    EXPECT_NEAR(rect.OffsetMax().y, -10, 0.01);

    line.ShouldAnimate = false;
    line.SetupInGameText("Eat 9", 1, true);
    // No frame has run since the setup, so an unanimated line is in place at once. It took a new
    // slot, 35 below the first one at -10.
    EXPECT_NEAR(rect.OffsetMax().y, -45, 0.01);

    for (const gameState state : {gameState::onDeath, gameState::onStatsMenu}) {
        app::GlobalObserver::NotifyObservers(OnGameStateChangedEvent{.currentGameState = state});
        EXPECT_EQ(line.TextComponent()->text, "");
    }
    // Nothing sets the line up again here, so it must have kept its text while blank.
    app::GlobalObserver::NotifyObservers(OnGameStateChangedEvent{.currentGameState = gameState::inGame});
    EXPECT_EQ(line.TextComponent()->text, "Eat 9");
}

}  // namespace
}  // namespace game
