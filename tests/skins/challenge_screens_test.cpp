/*
 * These tests load small pieces of the interface from templates or inline markup and check how the
 * daily challenge and its skins appear on them. The fixture's helpers look objects up by path and
 * return live references, so a test can change the challenge, run time and read the same component
 * again. Several updates are set off by calling the challenge manager directly, which then has to
 * reach the banner, panel, image or text line.
 */
#include "core/device/device_spy.h"
#include "daily_challenge_test.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/hud/in_game_text.h"
#include "skins/menu/skin_shard.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/menus/banners/daily_skin_challenge_in_game_image.h"
#include "ui/menus/banners/daily_skin_challenge_ui_controller.h"

namespace skins {
namespace {

using engine::SceneObject;
using player::LocalUser;

class ChallengeScreens : public test::DailyChallengeTest {
protected:
    // Frames run before returning, so the tests find the loaded objects after their first updates.
    void LoadCanvas(const std::string& objects) {
        LoadObjects(R"(<object template="ui/canvas">)" + objects + "</object>");
        RunFrames();
    }

    // The name before the first slash is looked up in the scene and the rest as a path below that
    // object: "DailyChallengeBanner/Progress/Bar" finds the banner, then "Progress/Bar". A missing
    // object throws with the full path, which ends the test with a readable message instead of a
    // null access.
    static SceneObject& Object(std::string_view path) {
        SceneObject* found = SceneObject::Find(path.substr(0, path.find('/')));
        if (found && path.find('/') != std::string_view::npos)
            found = found->FindChild(path.substr(path.find('/') + 1));
        if (!found) throw std::runtime_error("no object " + std::string(path));
        return *found;
    }
    template <class T>
    static T& Get(std::string_view path) {
        return *Object(path).GetComponent<T>();
    }

    // Returns -1 both for an object without a cell and for a cell without an item, so a comparison
    // with a real skin id fails cleanly.
    static int SkinOfCell(std::string_view path) {
        const UISkinItem* cell = Object(path).GetComponentInChildren<UISkinItem>(true);
        return cell && cell->Item ? cell->Item->SkinID() : -1;
    }

    void Win(int skin) {
        LocalUser::Update([skin] { LocalUser::AddUnlockedSkin(skin); });
        RunFrames(2);
    }
};

TEST_F(ChallengeScreens, TheBannerReadsTheChallengeWheneverItChangesAndDimsItsOverlaysOnceAllIsWon) {
    Rotate({{Tiger, 1}});
    LoadCanvas(R"(<object template="menus/parts/daily_challenge_banner"/>)");
    // The colours are collected anew at each call, because the same three overlays are compared
    // before and after the win.
    const auto overlays = [] {
        std::vector<Color> colours;
        for (const char* name : {"Window/Header", "Progress", "Countdown"}) {
            colours.push_back(Get<engine::Image>(std::string("DailyChallengeBanner/") + name).color);
        }
        return colours;
    };
    const Color rowColour = *Color::FromHtml(RowOverlay);
    ASSERT_TRUE(Object("DailyChallengeBanner/Progress").ActiveSelf());
    EXPECT_THAT(overlays(), testing::Each(rowColour));

    LocalUser::SetDailyChallengeScore(500);
    Challenge().SetupProgressUI();
    EXPECT_EQ(Get<engine::Text>("DailyChallengeBanner/Progress/Bar/Label").text, "500/10000");
    // The expected fill is 0.1, more than the plain ratio of 500 / 10000 = 0.05.
    EXPECT_FLOAT_EQ(Get<engine::Image>("DailyChallengeBanner/Progress/Bar/Fill").fillAmount, 0.1f);

    Win(Tiger);
    // The win alone is not relied on to refresh the banner; this call makes it read the challenge
    // again.
    Challenge().TryToShowDailyChallenge();
    EXPECT_TRUE(Object("DailyChallengeBanner/AllWon").ActiveSelf());
    EXPECT_FALSE(Object("DailyChallengeBanner/Progress").ActiveSelf());
    // The won skins show through, whatever the template's overlays were.
    EXPECT_THAT(overlays(), testing::Each(Color::Black.WithAlpha(0.6f)));
}

TEST_F(ChallengeScreens, TheOlderPanelShowsTodaysSkinAndOffersItsButtonOnlyWhileTheChallengeIs) {
    Rotate({{Tiger, 1}, {Cherry, 2}});
    LoadCanvas(R"(<object template="menus/parts/daily_challenge_panel"/>)");
    ui::DailySkinChallengeUIController& panel = *ui::DailySkinChallengeUIController::Current;
    EXPECT_EQ(SkinOfCell("DailyChallengePanel/Skin"), Tiger);
    EXPECT_TRUE(Get<engine::Button>("DailyChallengePanel/Play").Interactable());

    // One day moves the rotation from its first entry, `Tiger`, to its second, `Cherry`.
    PassSeconds(app::GameTime::SecondsInADay);
    Challenge().TryToShowDailyChallenge();
    EXPECT_EQ(SkinOfCell("DailyChallengePanel/Skin"), Cherry) << "the challenge reaches the panel as the day turns";

    EXPECT_EQ(panel.ShouldIncludeButtonInCycle(), Challenge().ShouldShowChallengePanel());
    // An unfinished tutorial takes the button out of the cycle, whatever the challenge panel would
    // show.
    LocalUser::SetHasCompletedTutorial(false);
    EXPECT_FALSE(panel.ShouldIncludeButtonInCycle());
}

TEST_F(ChallengeScreens, TheInMatchSkinWaitsFadesAndHidesWithTheTaskLine) {
    LoadCanvas(R"(<object name="Shown"><RectTransform size="104 226"/><CanvasGroup alpha="0"/>
                    <DailySkinChallengeInGameImage canvasGroup="." SkinItemTemplate="@templates/skins/cell"/>
                    <DailySkinChallengeTaskLine skinImage="."/></object>)");
    auto& image = Get<ui::DailySkinChallengeInGameImage>("Shown");
    // A reference, so each check below reads the current alpha of the group.
    const float& alpha = Get<engine::CanvasGroup>("Shown").alpha;

    image.StartAnimatingWithSkin(Tiger);
    EXPECT_EQ(SkinOfCell("Shown"), Tiger);
    // The times add up from the start: still fully shown at 4.4 seconds, about half faded at 6 and
    // gone at 8.
    RunSeconds(4.4f);
    EXPECT_EQ(alpha, 1);
    RunSeconds(1.6f);
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    RunSeconds(2);
    EXPECT_EQ(alpha, 0);

    image.StartAnimatingWithSkin(Cherry);
    EXPECT_EQ(Object("Shown").Children().size(), 1u) << "a second start reuses the cell";
    EXPECT_EQ(SkinOfCell("Shown"), Cherry);
    RunSeconds(1);
    // The task text is switched off one second into the new run. The check five seconds later
    // falls at 6 seconds, where an undisturbed run would stand near 0.5, so an alpha of 0 shows
    // that the animation was really stopped.
    Challenge().DisableInGameTaskText();
    RunSeconds(5);
    EXPECT_EQ(alpha, 0) << "hidden for good, not faded in again";

    // The alpha is already 0 here, so an unknown id must not start the fade-in.
    image.StartAnimatingWithSkin(9876);
    EXPECT_EQ(alpha, 0) << "a skin that does not exist shows nothing";
}

TEST_F(ChallengeScreens, AShardShowsTheHeadOfItsSkin) {
    LoadCanvas(R"(<object name="Shard"><Image/><SkinShard SkinHeadImage="."/></object>)");
    auto& shard = Get<SkinShard>("Shard");
    // This refers to the image's own sprite field, so every later comparison sees what the shard
    // last put there.
    const engine::SpritePtr& shown = Get<engine::Image>("Shard").sprite;
    shard.SetSkin(Catalogue().GetSkin(Tiger));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, Catalogue().GetSkin(Tiger)->Head().Sprite);
    shard.SetSkin(nullptr);
    EXPECT_EQ(shown, Catalogue().GetSkin(Tiger)->Head().Sprite) << "no skin leaves the picture";
    shard.SetSkinHeadImage(Catalogue().GetSkin(Cherry)->Head().Sprite);
    EXPECT_EQ(shown, Catalogue().GetSkin(Cherry)->Head().Sprite);
}

TEST_F(ChallengeScreens, TheTaskLineGoesToItsCornerAndAlignsWithTheTopList) {
    Rotate({{Tiger, 1}});
    LoadCanvas(R"(<object name="Line" template="hud/task_line"><DailySkinChallengeTaskLine line="."/></object>)");
    auto& line = Get<game::InGameText>("Line");
    const auto& place = engine::RectTransform::Of(Object("Line"));
    line.SetupInGameText("Score 0/10000 Total", Tiger, false);
    RunSeconds(1);
    // A second after its setup the line is still anchored in the middle; it is the orientation
    // call that moves it, with no frame needed in between.
    ASSERT_EQ(place.AnchorMin(), Vec2(0.5f)) << "still where it is read";

    Challenge().OnTopListOrientationChanged(game::DeviceOrientation::LandscapeRight);
    EXPECT_EQ(place.AnchorMin(), Vec2(0, 1));
    // The text is aligned to the side named by the orientation, and a later change of orientation
    // aligns it again.
    EXPECT_EQ(line.TextComponent()->alignment, engine::TextAlignment::UpperRight);
    Challenge().OnTopListOrientationChanged(game::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(line.TextComponent()->alignment, engine::TextAlignment::UpperLeft);
}

}  // namespace
}  // namespace skins
