/*
 * Checks that texts served to the running game are laid over the built-in ones without replacing a
 * translation. LaunchServing copies the assets, adds files to the served bundle and launches from
 * that copy, so the options must be changed before the launch. Speak then switches language and
 * lets a second pass for the served texts to arrive. BuiltIn reads the English file directly,
 * which gives the uncorrected text to compare with.
 */
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "support/game_test.h"
#include "ui/localization/localization_manager.h"

namespace ui {
namespace {

constexpr char CorrectedKey[] = "ExtraFeaturesHintText";

class RemoteLocalizationTest : public test::GameTest {
protected:
    static std::string BuiltIn() {
        return LocalizationObjectProvider::LoadLocalization("localization_en")->at(CorrectedKey);
    }

    /// Plays with a copy of the assets whose bundle of texts also holds these, by language code.
    void LaunchServing(const std::map<std::string, std::string>& files) {
        std::filesystem::copy(options.engine.assetsPath, assets.Path(), std::filesystem::copy_options::recursive);
        options.engine.assetsPath = assets.Path();
        for (const auto& [code, xml] : files) {
            const std::string name = fmt::format("server/packs/RemoteLocalization/texts/localization_{}.xml", code);
            // WriteFile returns something that tests true on failure, hence the assertion that it
            // is false.
            ASSERT_FALSE(engine::WriteFile(assets / name, xml));
        }
        LaunchToMenu();
    }

    void Speak(const char* code) {
        LocalizationManager::Instance().ReloadLocalization(code);
        RunSeconds(1);
    }

    test::TempFolder assets;
};

TEST_F(RemoteLocalizationTest, TheShippedCorrectionArrivesAndUndoesNoTranslation) {
    LaunchToMenu();
    EXPECT_NE(Localized(CorrectedKey), BuiltIn());

    LocalizationManager& texts = LocalizationManager::Instance();
    texts.ReloadLocalization("de");
    // Written into the loaded German table before the correction has had time to arrive. The
    // English entry then changes, while the lookup still gives the German text.
    texts.CurrentLocalizationItems[CorrectedKey] = "übersetzt";
    RunSeconds(1);
    EXPECT_NE(texts.EnglishLocalizationItems.at(CorrectedKey), BuiltIn());
    EXPECT_EQ(Localized(CorrectedKey), "übersetzt");
}

TEST_F(RemoteLocalizationTest, EachLanguageGetsItsOwnFileAndAFaultyOneIsSkipped) {
    errorsAreExpected = true;
    // German has no served file and the Italian one repeats a key, so it is skipped whole; both
    // fall to the English "new". The repeat is the one error expected in the log.
    LaunchServing({{"en", "<t><Fresh>new</Fresh></t>"},
                   {"fr", "<t><Fresh>neuf</Fresh></t>"},
                   {"it", "<t><Fresh>uno</Fresh><Fresh>due</Fresh></t>"}});
    for (const auto& [code, text] : {std::pair{"fr", "neuf"}, {"de", "new"}, {"it", "new"}}) {
        Speak(code);
        EXPECT_EQ(Localized("Fresh"), text) << code;
    }
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("repeated")));
}

TEST_F(RemoteLocalizationTest, WithoutAServerTheBuiltInTextsStay) {
    options.backend = "off";
    LaunchToMenu();
    EXPECT_EQ(Localized(CorrectedKey), BuiltIn());
}

}  // namespace
}  // namespace ui
