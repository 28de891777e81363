/*
 * These tests check how the skin catalogue is built from art, configuration rows and downloaded
 * packs, and what it then offers to the menu, to the other snakes and to the player. Most launch
 * the game, change the configuration or the network, let time run and read the catalogue again.
 * Packs come from a `TestBackend` that the test owns, so stopping it or leaving it out decides
 * whether a pack can be fetched.
 */
#include <map>

#include "app/config/skin_rows.h"
#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/packs/skin_pack_manager.h"
#include "skins_test.h"
#include "support/test_backend.h"

namespace skins {
namespace {

using engine::Application;
using engine::Reachability;
using player::LocalUser;
using testing::HasSubstr;
using testing::IsEmpty;

class SkinCatalogue : public test::SkinsTest {
protected:
    // Both conditions are needed: the pack must be ready and the catalogue must also hold `Chomp`,
    // the skin these tests use to tell that the pack's content is in.
    bool PackArrives() {
        return RunUntil([] { return SkinPackManager::Instance->IsSkinPackReady(1) && Catalogue().GetSkin(Chomp); });
    }
};

TEST_F(SkinCatalogue, SegmentsTakeTheirSprites) {
    ScriptableSkinAsset art;
    const auto sprite = [](const char* name) { return engine::Sprite::Load(std::string("arena/pellets/") + name); };
    art.headSprite = sprite("white");
    EXPECT_FALSE(Skin(&art).IsReady()) << "art without a body";

    art.bodyListSprite = {sprite("red"), sprite("lime"), sprite("blue"), sprite("pink")};
    art.bodyListScale = {1, 1, 1};
    const Skin plain(&art);
    // Part 0 is the head. The body repeats over the shorter of its two lists, here three scales
    // against four sprites, so part 3 takes 3 % 3 = 0, red, and part 4 takes lime; pink is not
    // reached. Without tail art the last part is an ordinary body part.
    const char* expected[] = {"white", "lime", "blue", "red", "lime"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(plain.SpriteForSnakePart(i, 5), sprite(expected[i])) << i;

    Launch();
    art.neckSprite = sprite("teal");
    art.tailSprite = sprite("cyan");
    const Skin full(&art);
    // In a snake of two parts, part 1 is neck and tail at once. The neck wins while its feature is
    // on, and the tail takes over when it is off.
    EXPECT_EQ(full.SpriteForSnakePart(1, 2), art.neckSprite);
    SetFeature("NeckBodyPartEnabled", false);
    EXPECT_EQ(full.SpriteForSnakePart(1, 2), art.tailSprite);
}

TEST_F(SkinCatalogue, EveryShippedSkinHasArtAConditionAndTexts) {
    test::TestBackend backend;
    Launch();
    ASSERT_TRUE(PackArrives()) << log.Text();
    // Comparing the sizes only makes sense once the pack has arrived, since its skins have rows in
    // the configuration as well.
    EXPECT_EQ(Catalogue().GetAllSkins().size(), Config().Skins.size());

    const std::string texts = engine::Resources::Read("localization/localization_en.xml");
    for (const SkinPtr& skin : Catalogue().GetAllSkins()) {
        ASSERT_TRUE(skin->UnlockCondition()) << skin->Name;
        std::vector keys{fmt::format("SnakeSkinName{}Text", skin->ID), fmt::format("SnakeBio{}Text", skin->ID)};
        // Only a locked skin has a condition to explain, so only then is that text required.
        if (skin->IsLocked()) keys.push_back("UnlockCondition" + skin->UnlockConditionTypeTextFormat());
        for (const std::string& key : keys) EXPECT_NE(texts.find("<" + key + ">"), texts.npos) << key;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SkinCatalogue, TheBossIsNeitherWornByOthersNorShownEarly) {
    Launch();
    // The pick is random, so many draws are made to give a wrongly listed boss a real chance to
    // turn up.
    for (int draw = 0; draw < 1000; ++draw) ASSERT_NE(Catalogue().GetRandomSkinIDForAI(), Reaper);
    EXPECT_FALSE(SkinController::CanShowSkin(Catalogue().GetSkin(Reaper)));
    Catalogue().UnlockSkin(Reaper, "test");
    EXPECT_TRUE(SkinController::CanShowSkin(Catalogue().GetSkin(Reaper)));
}

// The shipped rows are given new types, and visibility is then read in three stages: locked,
// locked with all event skins enabled, and unlocked. An event skin, for example, goes from hidden
// to shown in the second stage, while an exclusive one stays hidden even when unlocked and yet is
// worn by others.
TEST_F(SkinCatalogue, TheKindOfASkinDecidesWhereItIsShownAndWhoWearsIt) {
    Launch();
    struct Case {
        SkinType type;
        bool isShownLocked, isShownWithAllEventSkins, isShownUnlocked, isWornByOthers;
    };
    const std::map<int, Case> cases{
        {0, {SkinType::Basic, true, true, true, true}},
        {1, {SkinType::Event, false, true, true, false}},
        {2, {SkinType::Exclusive, false, false, false, true}},
        {3, {SkinType::PremiumEvent, false, false, true, true}},
        {5, {SkinType::Boss, false, true, true, false}},
        {6, {SkinType::LimitedRV, false, false, false, true}},
        {7, {SkinType::Tutorial, true, true, true, true}},
        {9, {SkinType::DailyChallenge, false, false, true, true}},
    };
    for (const auto& row : Config().Skins) {
        if (cases.contains(row->ID)) row->Type = static_cast<int>(cases.at(row->ID).type);
    }
    // The rows were edited in place, so the configuration has to announce the change before the
    // catalogue is read.
    Config().OnConfigUpdated();

    const auto shows = [](int id) { return SkinController::CanShowSkin(Catalogue().GetSkin(id)); };
    const SkinList& others = Catalogue().AIUsableSkins();
    for (const auto& [id, expected] : cases) {
        EXPECT_EQ(shows(id), expected.isShownLocked) << id;
        EXPECT_EQ(std::ranges::count(others, id, &Skin::ID), expected.isWornByOthers ? 1 : 0) << id;
    }
    UpdateConfig(R"({"GameConfig": {"SkinMenuEnableAllEventSkins": true}})");
    for (const auto& [id, expected] : cases) EXPECT_EQ(shows(id), expected.isShownWithAllEventSkins) << id;
    // The switch goes off again first, so that whatever shows below does so because of the unlock
    // alone.
    UpdateConfig(R"({"GameConfig": {"SkinMenuEnableAllEventSkins": false}})");
    for (const auto& [id, expected] : cases) {
        Catalogue().UnlockSkin(id, "test");
        EXPECT_EQ(shows(id), expected.isShownUnlocked) << id;
    }
}

// An empty list leaves no default skin, but the fallback is still ready to draw and the draw for
// other snakes still returns an id. Having no base skins does not count as having unlocked them
// all.
TEST_F(SkinCatalogue, WithoutAnySkinsThereIsStillOneToWear) {
    Launch();
    UpdateConfig(R"({"Skins": []})");
    EXPECT_FALSE(Catalogue().DefaultSkin());
    EXPECT_TRUE(Catalogue().DefaultOrFallbackSkin()->IsReady());
    EXPECT_EQ(Catalogue().GetRandomSkinIDForAI(), Sprout);
    EXPECT_FALSE(Catalogue().HasUnlockedAllBaseSkins());
}

TEST_F(SkinCatalogue, WithoutARotationTheDailyChallengeOffersNothingAndNamesTheDefaultSkin) {
    Launch();
    UpdateConfig(R"({"SkinChallengeRotation": []})");
    const DailySkinChallengeManager& challenge = *DailySkinChallengeManager::Current;
    EXPECT_FALSE(challenge.ShouldShowChallengePanel());
    EXPECT_FALSE(challenge.IsChallengeDoneToday());
    SkinPtr skin;
    ASSERT_TRUE(DailySkinChallengerHelper::TryGetSkin(skin));
    EXPECT_EQ(skin->ID, Sprout);
    EXPECT_EQ(challenge.SkinID(), Sprout);
}

// The skin worn and the skin chosen are kept apart. Offline the catalogue falls back to `Sprout`,
// while the saved choice stays `Chomp` and is put on once the pack arrives. The last launch runs
// with the backend stopped, so the pack can only come from what was stored before.
TEST_F(SkinCatalogue, APackThatFailedOfflineComesWithTheNetworkAndIsWornAgain) {
    Launch();
    LocalUser::Update([] {
        LocalUser::AddUnlockedSkin(Chomp);
        LocalUser::EquipSkin(Chomp);
    });
    Quit();

    test::TestBackend backend;
    // This has to precede the launch, or the first attempt to load the pack would find a network.
    Application::SendReachability(Reachability::NotReachable);
    Launch();
    RunSeconds(2);
    EXPECT_EQ(Catalogue().EquippedSkinID, Sprout);
    EXPECT_EQ(LocalUser::EquippedSkin(), Chomp);

    Application::SendReachability(Reachability::LocalNetwork);
    ASSERT_TRUE(PackArrives()) << log.Text();
    EXPECT_EQ(Catalogue().EquippedSkinID, Chomp);

    Quit();
    backend.Stop();
    Launch();
    EXPECT_TRUE(PackArrives()) << "from the cache";
}

TEST_F(SkinCatalogue, PacksLoadingTogetherReloadTheSkinsHalfwayAndAtTheEnd) {
    test::TestBackend backend;
    Launch();
    ASSERT_TRUE(PackArrives()) << log.Text();
    // With the reef pack added, this makes five packs and then four, so the halfway point is
    // tested for an odd and an even number.
    for (const int packs : {4, 3}) {
        int reloads = 0;
        const auto listener =
            app::GlobalObserver::AddObserver<OnFinishLoadingSkinEvent>([&](const auto&) { ++reloads; });
        std::string rows;
        // Each row ends in a comma because the reef pack's row follows the last one in the array.
        for (int id = 2; id < 2 + packs; ++id)
            rows += fmt::format(R"({{"ID": {}, "Name": "none{}", "Enabled": true}},)", id, id);
        UpdateConfig(fmt::format(R"({{"SkinPacks": [{}{{"ID": 1, "Name": "reef", "Enabled": true}}]}})", rows));
        RunSeconds(2);
        // The listener captures `reloads` by reference and must be gone before that variable goes
        // out of scope.
        app::GlobalObserver::RemoveObserver<OnFinishLoadingSkinEvent>(listener);
        // The downloaded pack loads again with the others, from the cache.
        EXPECT_EQ(reloads, 2) << packs + 1 << " packs";
        EXPECT_TRUE(Catalogue().GetSkin(Chomp));
    }
}

TEST_F(SkinCatalogue, APackThatIsNotThereLeavesTheBuiltInSkins) {
    test::TestBackend backend;
    Launch();
    UpdateConfig(R"({"SkinPacks": [{"ID": 2, "Name": "../../etc/passwd", "Enabled": true}]})");
    RunSeconds(2);
    // A pack that cannot be found is logged and stays not ready, and the skins that need no pack
    // remain usable.
    EXPECT_FALSE(SkinPackManager::Instance->IsSkinPackReady(2));
    EXPECT_THAT(log.Text(), HasSubstr("is not available"));
    EXPECT_TRUE(IsUnlocked(Sprout));
}

}  // namespace
}  // namespace skins
