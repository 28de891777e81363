/*
 * Drives the skin menu by tapping named tabs and buttons and reading the texts in view, and checks
 * what it opens on, how it orders skins and how it shows goals, progress and category tabs. The
 * fixture loads the menu once and leaves it inactive; a test first arranges the shared catalogue,
 * config or profile, and Open then shows the menu in that state. Some checks skip the taps and
 * call the details panel or the sorting functions directly.
 */
#include "app/auth/authentication_manager.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "skins/menu/skin_menu_content.h"
#include "skins/menu/ui_skin_details.h"
#include "skins_test.h"
#include "support/ui_test.h"

namespace skins {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class SkinMenu : public test::WithUi<test::SkinsTest> {
protected:
    void SetUp() override {
        // Launch comes first because it loads the catalogue and the player that the menu shows.
        Launch();
        LoadObjects(R"(<object template="skins/skin_menu"/>)");
        menu = engine::SceneObject::Find("SkinMenu");
        // The menu waits switched off, so that a test can change the profile before the first real
        // opening.
        menu->SetActive(false);
    }

    void Open() {
        // Off, then on: a menu that already shows is closed first, which makes a second Open in
        // the same test a new opening.
        menu->SetActive(false);
        menu->SetActive(true);
        RunSeconds(0.5f);
    }

    /// With the frames that the menu takes to answer.
    void Tap(std::string_view name) {
        // The qualified name reaches the base's Tap; a plain Tap here would call itself without
        // end.
        WithUi::Tap(name);
        RunFrames(2);
    }

    static bool IsHighlighted(std::string_view tab) {
        return engine::SceneObject::Find(tab)->FindChild("Selected")->GetComponent<engine::Image>()->Enabled();
    }
    static engine::ScrollView& CategoryBar() {
        return *engine::SceneObject::Find("Categories")->GetComponent<engine::ScrollView>();
    }
    // Position 0 is the end of the bar, 1 its start. The frame lets the bar take the new position
    // before anything is tapped or read.
    void SetCategoryBarPosition(float position) {
        CategoryBar().SetNormalizedPosition(engine::AxisY, position);
        RunFrames();
    }

    Ref<engine::SceneObject> menu;
};

TEST_F(SkinMenu, OpensOnTheNewSkinWhichCanBeUsed) {
    // Four kills pass Cherry's goal of 3, and the count shown stops at the goal: 3/3, not 4/3.
    UnlockConditionTracker::OnKillIncrease(4);
    Open();
    EXPECT_THAT(engine::VisibleTexts(), IsSupersetOf({"Cherry", "NEW", "3/3", "4/58"}));
    // Opening the menu empties the list of new skins while this showing keeps its NEW label, so
    // the second Open has nothing new to mark.
    EXPECT_THAT(player::LocalUser::NewlyUnlockedSkins(), IsEmpty());
    Tap("Use");
    EXPECT_EQ(player::LocalUser::EquippedSkin(), Cherry);

    Open();
    EXPECT_THAT(engine::VisibleTexts(), Not(Contains("NEW")));
    EXPECT_THAT(engine::TappableNames(), Contains("Play"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SkinMenu, ALockedSkinShowsItsProgressAndCannotBeUsed) {
    UnlockConditionTracker::OnKillIncrease(2);
    Open();
    Tap("Category4");
    EXPECT_THAT(engine::VisibleTexts(), IsSupersetOf({"Astro", "2/10"}));
    EXPECT_THAT(engine::TappableNames(), Not(Contains("Use")));
    // Tiles are named after the skin's ID, so Skin4 is Sprout and has nothing to do with the 4 in
    // Category4.
    EXPECT_THAT(engine::TappableNames(), Not(Contains("Skin4")));
}

TEST_F(SkinMenu, TheDetailsShowHowFarThePlayerHasCome) {
    constexpr int Moo = 16;
    constexpr int Sweetheart = 9999;
    Open();
    UISkinDetails& details = *engine::SceneObject::Find("Details")->GetComponent<UISkinDetails>();
    struct Case {
        int skin, current;
        bool isUnlocked;
        std::string count;
        float fill;
    };
    // In order: 25 of 10 is cut to a full 10/10; 5 of 10000 would fill 0.0005 but a started goal
    // shows at least 0.1; 0 stays empty; an unlocked skin reads full although its counter is 3;
    // and 4 of 10 fills 0.4.
    for (const auto& [skin, current, isUnlocked, count, fill] : {
             Case{Astro, 25, false, "10/10", 1},
             Case{Moo, 5, false, "5/10000", 0.1f},
             Case{Astro, 0, false, "0/10", 0},
             Case{Astro, 3, true, "10/10", 1},
             Case{Sweetheart, 4, false, "4/10", 0.4f},
         }) {
        const SkinPtr shown = Catalogue().GetSkin(skin);
        // This writes to the catalogue's own condition, which Astro's three cases share, so each
        // case has to set its value anew.
        shown->UnlockCondition()->CurrentValue = current;
        details.Setup(*shown, isUnlocked, false);
        EXPECT_EQ(details.ProgressText->text, count) << skin << " at " << current;
        EXPECT_FLOAT_EQ(details.ProgressBarImage->fillAmount, fill) << skin << " at " << current;
        // Sweetheart's text and fill are still worked out, but its bar is hidden. Its goal must
        // begin with the thanks (find gives 0), and no other case's may.
        EXPECT_EQ(details.ProgressBar->ActiveInHierarchy(), skin != Sweetheart);
        EXPECT_EQ(details.UnlockConditionText->text.find("Thank you") == 0, skin == Sweetheart);
    }

    details.Setup(*Catalogue().GetSkin(Panda), true, false);
    EXPECT_FALSE(details.ProgressBarContainer->ActiveInHierarchy()) << "a skin that was always free";
    // The last argument decides here: Play appears and the progress text goes, even though the
    // skin is passed as locked.
    details.Setup(*Catalogue().GetSkin(Astro), false, true);
    EXPECT_TRUE(details.PlayButton->ActiveInHierarchy());
    EXPECT_FALSE(details.ProgressText->Owner().ActiveInHierarchy());
}

TEST_F(SkinMenu, OwnedSkinsComeFirstAndTheBossIsTheNewSkinToOpenOn) {
    for (const int id : {Astro, Cherry}) Catalogue().UnlockSkin(id, "test");
    const SkinList order = SkinMenuContent::GetSortedSkins(SkinMenuContent::CATEGORY_ALL);
    // The binary search finds the border only if owned skins do come first, so the tail is then
    // checked for owned ones. Each side is sorted by OrderInUI on its own.
    const auto owned = std::ranges::partition_point(order, [](const SkinPtr& skin) { return IsUnlocked(skin->ID); });
    EXPECT_TRUE(std::none_of(owned, order.end(), [](const SkinPtr& skin) { return IsUnlocked(skin->ID); }));
    EXPECT_TRUE(std::ranges::is_sorted(order.begin(), owned, {}, &Skin::OrderInUI));
    EXPECT_TRUE(std::ranges::is_sorted(owned, order.end(), {}, &Skin::OrderInUI));

    using player::LocalUser;
    for (const int id : {Cherry, Astro}) LocalUser::Update([=] { LocalUser::AddNewlyUnlockedSkin(id); });
    EXPECT_EQ(SkinMenuContent::GetFocusSkin()->ID, Astro) << "the last one";
    Catalogue().UnlockSkin(Reaper, "test");
    LocalUser::Update([] { LocalUser::ClearNewlyUnlockedSkins(); });
    // Reaper goes in the middle, so neither a first-in nor a last-in rule would pick it; it has to
    // win as the boss.
    for (const int id : {Cherry, Reaper, Astro}) LocalUser::Update([=] { LocalUser::AddNewlyUnlockedSkin(id); });
    Open();
    EXPECT_THAT(engine::VisibleTexts(), Contains("Reaper"));
}

TEST_F(SkinMenu, AGoalWithBadBracesIsShownAsItStands) {
    UnlockCondition& goal = *Catalogue().GetSkin(Astro)->UnlockCondition();
    // With no translation under this key the text comes from UnlockTextFormat, whose open brace
    // cannot be formatted.
    goal.LocalizationKey = "Unknown";
    goal.UnlockTextFormat = "Get {0} of {these";
    Open();
    Tap("Category4");
    EXPECT_THAT(engine::VisibleTexts(), Contains("Get {0} of {these"));
}

TEST_F(SkinMenu, TheSelectedSkinIsScrolledIntoView) {
    for (const SkinPtr& skin : SkinController::AllShowableSkins()) Catalogue().UnlockSkin(skin->ID, "test");
    const SkinList order = SkinMenuContent::GetSortedSkins(SkinMenuContent::CATEGORY_ALL);
    // The menu opens on the equipped skin, so equipping one at the top, in the middle and near the
    // end asks for a different scroll each time.
    for (const std::size_t index : {std::size_t{0}, order.size() / 2, order.size() - 3, order.size() - 1}) {
        Catalogue().EquipSkin(order[index]->ID);
        Open();
        EXPECT_THAT(engine::TappableNames(), Contains(fmt::format("Skin{}", order[index]->ID)));
    }
}

TEST_F(SkinMenu, TheCategoryBarHighlightsTheSelectedTabAndScrollsItIntoView) {
    // More tabs than the bar can show, with ALL last.
    Config().SkinCategories.front()->OrderInUI = 99;
    for (int extra = 0; extra < 6; ++extra) {
        // Each new category takes over one skin, because a category without skins gets no tab.
        Config().SkinCategories.push_back(std::make_shared<app::SkinCategoryConfig>(
            app::SkinCategoryConfig{20 + extra, "Extra", "AllText", 10 + extra}));
        Config().Skins[extra]->CategoryID = 20 + extra;
    }
    // The rows were changed in place, so the config is told before the menu reads them.
    Config().OnConfigUpdated();
    Open();
    EXPECT_TRUE(IsHighlighted("Category1")) << "the first tab in order";
    EXPECT_FALSE(IsHighlighted("Category0"));

    // The ALL tab now sits at the end of the bar and must be in view to be tapped. Going back to 1
    // afterwards moves it out again, so only the menu's own scrolling can satisfy the last check.
    SetCategoryBarPosition(0);
    Tap("Category0");
    SetCategoryBarPosition(1);
    app::AuthenticationManager::OnLoginSuccess.Invoke();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsHighlighted("Category0")) << "a sign-in keeps the tab";
    EXPECT_FALSE(IsHighlighted("Category1"));
    EXPECT_FLOAT_EQ(CategoryBar().NormalizedPosition(engine::AxisY), 0) << "and shows it, at the end of the bar";
}

TEST_F(SkinMenu, OnlyCategoriesWithSkinsHaveTabs) {
    Open();
    EXPECT_THAT(engine::TappableNames(), Not(Contains("Category8"))) << "the pack that was never downloaded";
    // The category's row stays and only its skins go, which shows that the tab depends on the
    // skins.
    std::erase_if(Config().Skins, [](const auto& row) { return row->CategoryID == 2; });
    Config().OnConfigUpdated();
    Open();
    const auto names = engine::TappableNames();
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("Category"); }), 7);
    EXPECT_THAT(names, Not(Contains("Category2")));
}

}  // namespace
}  // namespace skins
