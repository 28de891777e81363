/*
 * Checks how profile ids are formed and how they outlast a damaged or oversized list. An id is an
 * account, a dash and a running number; the account comes from the settings or is drawn at random
 * and kept. Ids opens a store on the current data folder, so each call builds on what earlier ones
 * left there.
 */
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

TEST_F(ProfileStoreTest, WithoutAnAccountTheDeviceDrawsOneAtRandomAndKeepsIt) {
    const std::vector<std::string> ids = Ids("", 2);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_THAT(ids[0], MatchesRegex("[0-9a-f]{32}-1"));
    // All profiles of a device share the 32 drawn characters and the number counts up from 1, so
    // the second one added ends in -3.
    EXPECT_EQ(ids[2], ids[0].substr(0, 32) + "-3");

    Restart();
    EXPECT_THAT(Ids("family"), ElementsAreArray(ids)) << "an existing profile keeps its id";
    ASSERT_FALSE(engine::WriteFile(dataFolder / "platform/profiles.json", ""));
    Restart();
    // The same id returns although the list is gone, so the drawn account has to be kept outside
    // profiles.json.
    EXPECT_EQ(Ids("").at(0), ids[0]) << "a damaged list of profiles gives the first player back";

    const test::TempFolder other;
    options.dataPath = other.Path();
    Restart();
    EXPECT_NE(Ids("").at(0).substr(0, 32), ids[0].substr(0, 32)) << "another device draws another account";
}

TEST_F(ProfileStoreTest, AFileOverItsBoundIsSetAsideAsADamagedOneIs) {
    const std::vector<std::string> ids = Ids("", 1);
    const auto file = dataFolder / "platform/profiles.json";
    std::string text = engine::ReadFile(file).value();
    // Trailing spaces mean nothing in JSON, so only the size differs. At exactly the bound both
    // profiles load; one byte more and only the first comes back. The larger size must come last,
    // as it costs the store its list.
    for (const std::uintmax_t size : {MaxStoredFileBytes, MaxStoredFileBytes + 1}) {
        SCOPED_TRACE(size);
        text.resize(size, ' ');
        ASSERT_FALSE(engine::WriteFile(file, text));
        Restart();
        const auto kept = size <= MaxStoredFileBytes ? ids : std::vector{ids[0]};
        EXPECT_EQ(Ids(""), kept) << "a file over the bound gives the first player back";
    }
    EXPECT_EQ(std::filesystem::file_size(dataFolder / "platform/profiles.json.damaged"), MaxStoredFileBytes + 1);
}

TEST_F(ProfileStoreTest, DevicesOfOneAccountCountTheirProfilesAlike) {
    // With a set account nothing is random, so any device that adds one profile arrives at these
    // same two ids.
    EXPECT_THAT(Ids("family", 1), testing::ElementsAre("family-1", "family-2"));
}

}  // namespace
}  // namespace platform
