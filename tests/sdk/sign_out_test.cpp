/*
 * This test signs a player out twice, with the save deletion switched off and then on, and looks
 * at the save file and the cloud download flag after each round.
 */
#include "app/prefs/prefs_manager.h"
#include "app/storage/paths.h"
#include "engine/base/files.h"
#include "platform/android_host.h"
#include "sdk/android/android_sdk.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/initialization.h"
#include "support/app_test.h"

namespace sdk {
namespace {

using SignOutTest = test::AppTest;

TEST_F(SignOutTest, DeletesTheSavesOnlyWhenTheConfigurationSaysSo) {
    platform::AndroidHost host;
    AndroidSdk::StaticInit();
    Initialization::Initialize();
    StartApp();
    Spawn<HalvaneSdkCenter>().RequestPlayerAccess();
    RunFrames(5);
    const auto save = std::filesystem::path(app::Paths::GetSaveDirectory()) / "save";
    engine::WriteFile(save, "progress");

    // The order matters: the round with `false` must leave the file in place, because the second
    // round needs it to delete.
    for (const bool deletes : {false, true}) {
        UpdateConfig(fmt::format(R"({{"GameConfig": {{"DeleteAllLocalSaveFilesOnSignOut": {}}}}})", deletes));
        // Sign-out clears this flag in both rounds, so it is set again each time.
        app::PrefsManager::SetHasDownloadedCloudSaveOnce(true);
        host.gamesSdk.Access().SignOut();
        RunFrames(5);
        EXPECT_FALSE(app::PrefsManager::HasDownloadedCloudSaveOnce());
        EXPECT_EQ(std::filesystem::exists(save), !deletes);
        // Someone has to be signed in again before the next round can sign out.
        host.gamesSdk.Access().Pick("player-1");
        RunFrames(5);
    }
}

}  // namespace
}  // namespace sdk
