#include "platform/games_sdk/profile_store.h"

#include "engine/app/settings.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAreArray;
using testing::MatchesRegex;

class ProfileStoreTest : public test::EngineTest {
protected:
    /// The ids in the store of this data folder, as the settings of `account` make them.
    std::vector<std::string> Ids(const std::string& account, int added = 0) {
        engine::Settings::Set(ProfileStore::AccountSetting, account);
        ProfileStore store;
        for (int i = 0; i < added; ++i) store.Add();
        std::vector<std::string> ids;
        for (const StoredProfile& profile : store.Profiles()) ids.push_back(profile.id);
        return ids;
    }
};

TEST_F(ProfileStoreTest, WithoutAnAccountEachNewProfileHasARandomIdThatItKeeps) {
    const std::vector<std::string> ids = Ids("", 2);
    ASSERT_EQ(ids.size(), 3u);
    for (const std::string& id : ids) EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);

    Restart();
    EXPECT_THAT(Ids("family"), ElementsAreArray(ids)) << "an existing profile keeps its id";
}

TEST_F(ProfileStoreTest, DevicesOfOneAccountCountTheirProfilesAlike) {
    EXPECT_THAT(Ids("family", 1), testing::ElementsAre("family-1", "family-2"));
}

}  // namespace
}  // namespace platform
