/*
 * Sets up what the skin tests share: a content launch with the skin features, a player and the
 * catalogue, plus short ways to read them. Launch comes before any of the readers, and Quit
 * followed by Launch plays a restart of the game.
 */
#pragma once

#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "support/content_test.h"

namespace test {

/// The shipped catalogue with a new player, and no screens.
class SkinsTest : public ContentTest {
protected:
    // Some of the shipped skins.
    static constexpr int Sprout = 4;
    /// Free.
    static constexpr int Panda = 11;
    /// 3 kills.
    static constexpr int Cherry = 0;
    /// 10 kills.
    static constexpr int Astro = 26;
    /// 20 kills, in the downloaded pack.
    static constexpr int Chomp = 60;
    /// The boss.
    static constexpr int Reaper = 49;

    void Launch() {
        WriteAsset("objects/test_features.xml", R"(<FeatureList><Features>
            <GameFeature GameFeatures="@objects/framework_features"/>
            <item>@objects/skins/unlock_condition_feature</item>
            <item>@objects/skins/skin_feature</item>
            <item>@objects/skins/skin_pack_feature</item>
        </Features></FeatureList>)");
        StartContent("objects/test_features");
        LoadObjects(R"(<object template="player/statistics"/>)");
        // Comes before the catalogue, which needs a player. After a Quit the stored profile is
        // still found, and the quest tests that relaunch rely on this.
        player::LocalUser::SetUser(nullptr);
        LoadObjects(R"(<object template="skins/catalogue"/>)");
        RunFrames(2);
    }

    void Quit() {
        RunFrames(2);
        player::LocalUser::Unload();
        Restart();
    }

    // The profile is static, so it is unloaded to keep this test's player out of the next.
    void TearDown() override { player::LocalUser::Unload(); }

    static skins::SkinController& Catalogue() { return *skins::SkinController::Current; }
    static bool IsUnlocked(int skinID) { return skins::SkinHelper::IsSkinUnlocked(skinID); }
    // The ID must be in the catalogue, as the skin found is used unchecked.
    static int ProgressOf(int skinID) { return Catalogue().GetSkin(skinID)->ProgressCurrentValue(); }
};

}  // namespace test
