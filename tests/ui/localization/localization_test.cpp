/*
 * Checks how the game picks its language, loads that language's texts and shows them on labels,
 * counts, dates and alerts. The main fixture lays small text files over the assets, starts the app
 * and loads the player settings; tests then switch language through Choose, which stores a setting
 * and reloads. A label is made with LoadLabel and must be shown again with ShowAgain before a new
 * language can be seen on it. A second fixture starts the app without those files, so its tests
 * read the shipped texts. Tests that set the local time zone clear it again at their end.
 */
#include "app/time/game_time.h"
#include "core/time/time_zone.h"
#include "engine/app/settings.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/graphics/text.h"
#include "platform/android_host.h"
#include "player/settings/global_game_settings.h"
#include "support/app_test.h"
#include "ui/localization/culture_infos.h"
#include "ui/localization/font_manager.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localization_text_component.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LocalizationTest : public test::AppTest {
protected:
    /// The device that the game asks for its language.
    const platform::AndroidHost host;

    void SetUp() override {
        WriteAsset("localization/localization_en.xml",
                   "<t><Play>Play</Play><OnlyEnglish>Yes</OnlyEnglish><Blank>x</Blank><Share>{0} / {1}</Share></t>");
        // German differs from English in three ways that tests use: OnlyEnglish is absent, Blank
        // is there but empty, and the second placeholder of Share is never closed.
        WriteAsset("localization/localization_de.xml", "<t><Play>Spielen</Play><Blank/><Share>{0} von {2</Share></t>");
        WriteAsset("localization/localization_tr.xml", "<t><Play>ileri</Play></t>");
        engine::Settings::Set("device.locale", "en_US");
        StartApp();
        LoadObjects(R"(<object template="player/settings"/>)");
    }

    // Stores the language as its position in GetAllLanguageCodes, marks it as the player's choice
    // and reloads the texts. For a code that is not in the list, the search ends at codes.end(),
    // so the stored index equals the size of the list, one past the last language.
    static void Choose(std::string_view code) {
        const std::vector<std::string> codes = LocalizationHelper::GetAllLanguageCodes();
        player::GlobalGameSettings::Instance->SetPreferredLanguageCodeIndex(
            static_cast<int>(std::ranges::find(codes, code) - codes.begin()));
        LocalizationHelper::SetHasChangeLanguageSetting(true);
        LocalizationManager::Instance().ReloadLocalization();
    }

    // Puts the given component beside a Text that reads "before" and runs frames so that the
    // component can act. An expected text other than "before" therefore shows that the component
    // wrote it. The returned reference is good for as long as the scene object lives.
    engine::Text& LoadLabel(std::string_view component) {
        LoadObjects(fmt::format(R"(<object name="Label"><Text text="before"/>{}</object>)", component));
        RunFrames();
        return *engine::SceneObject::Find("Label")->GetComponent<engine::Text>();
    }

    // Switches the label's object off and on, because a label takes up a new language when it is
    // shown and not when the texts are reloaded.
    static void ShowAgain(const engine::Text& label) {
        label.Owner().SetActive(false);
        label.Owner().SetActive(true);
    }
};

TEST_F(LocalizationTest, ALookupFallsToEnglishAndThenToTheDefault) {
    Choose("de");
    LocalizationManager& texts = LocalizationManager::Instance();
    // The four lookups take different paths. Play is in the German file; OnlyEnglish is missing
    // there and comes from English; Blank counts as found although it is empty, so neither the
    // English "x" nor the default is used; "play" matches nothing, since keys are case-sensitive,
    // and gives the default.
    EXPECT_EQ(texts.GetLocalizedText("Play", "?"), "Spielen");
    EXPECT_EQ(texts.GetLocalizedText("OnlyEnglish", "?"), "Yes");
    EXPECT_EQ(texts.GetLocalizedText("Blank", "?"), "");
    EXPECT_EQ(texts.GetLocalizedText("play", "?"), "?");
}

TEST_F(LocalizationTest, TheDeviceDecidesUntilThePlayerChooses) {
    const platform::AndroidHost android;
    // A region is dropped where the language is known, as in de_AT, while zh_TW and nb_NO map to
    // codes that are spelled differently. Czech and the made-up xx_YY both end at English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT", "de"}, {"zh_TW", "zh-t"}, {"nb_NO", "no"}, {"cs_CZ", "en"}, {"xx_YY", "en"}};
    for (const auto& [locale, code] : cases) {
        engine::Settings::Set("device.locale", locale);
        EXPECT_EQ(LocalizationHelper::GetLanguageCode(), code) << locale;
    }
    // From here the chosen language counts, although the device still reports xx_YY from the last
    // row.
    Choose("es-419");
    EXPECT_EQ(LocalizationHelper::LocalizationFileName(), "localization_es-419");
    EXPECT_EQ(CultureInfos::CurrentCulture(), "es-419");
    // The game's own code for Portuguese is plain "pt"; this call alone adds the region.
    Choose("pt");
    EXPECT_EQ(LocalizationHelper::GetHalvaneSdkCompatibleLanguageCode(), "pt-PT");
}

TEST_F(LocalizationTest, AnIndexBeyondTheLanguagesIsNoChoice) {
    engine::Settings::Set("device.locale", "de_DE");
    // The index stored here is one past the last language, so it names none, and the German of the
    // device decides: the lookup gives "Spielen".
    Choose("no such language");
    player::GlobalGameSettings::Instance->ReloadSettings();
    EXPECT_EQ(Localized("Play"), "Spielen");
}

TEST_F(LocalizationTest, OnlyTheGamesOwnCodesFindAFile) {
    WriteAsset("localization/localization_de-AT.xml", "<t><Play>Servus</Play></t>");
    // "Play" is the English text, so neither "Servus" nor "Spielen" may come back. The first code
    // has a file but is not one of the game's own, the second differs in case, and the third would
    // lead back to the German file if it were put into the path as it stands.
    for (const char* code : {"de-AT", "DE", "de/../localization_de", ""}) {
        LocalizationManager::Instance().LoadLocalization(code);
        EXPECT_EQ(Localized("Play"), "Play") << code;
    }
    // Unlike de-AT, fr-CA is accepted and loaded as plain French.
    LocalizationManager::Instance().LoadLocalization("fr-CA");
    EXPECT_EQ(LocalizationManager::Instance().LoadedLanguageCode(), "fr");
}

TEST_F(LocalizationTest, EveryElementIsAnEntryAndAFaultyFileIsSkipped) {
    const auto read = LocalizationObjectProvider::ConvertTextAssetToDictionary;
    // A nested element is an entry of its own and also adds its text to its parent: A collects
    // "a", then "b&" from B, then "<b>" from C, which makes "ab&<b>". The comment and the
    // attribute add nothing, and the root element gives no entry.
    EXPECT_THAT(read("<t><!-- no --><A x='1'>a<B>b&amp;</B><C><![CDATA[<b>]]></C></A></t>").value(),
                ElementsAre(Pair("A", "ab&<b>"), Pair("B", "b&"), Pair("C", "<b>")));
    // An entity that the document itself declares is not replaced, so the text keeps the three
    // characters "&e;" and no content from the named path.
    EXPECT_THAT(read("<!DOCTYPE t [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><t><A>&e;</A></t>").value(),
                ElementsAre(Pair("A", "&e;")));
    // An empty file, a wrongly closed element and a repeated key each give no table and log one
    // error, hence three errors below. In the last text A stands once at the top and once inside
    // B, which is a repeat because nested elements share one table.
    for (const char* faulty : {"", "<t><A></t>", "<t><A/><B><A/></B></t>"}) EXPECT_FALSE(read(faulty)) << faulty;
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(LocalizationTest, ScoresAreGroupedWithBlanksAndReadBack) {
    // Digits are grouped in threes from the right, and the sign stands directly before the first
    // group: -123456 becomes "-123 456". Each row is also read back, so writing and reading have
    // to agree.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {999, "999"}, {-123456, "-123 456"}, {1234567, "1 234 567"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(CultureInfos::InvariantWithSpaceAsThousandthsSeparator(number), text);
        EXPECT_EQ(CultureInfos::ParseInvariantWithSpaceAsThousandthsSeparator(text), number);
    }
    // Once blanks are used, each group after the first needs exactly three digits, with a single
    // blank between groups and none at the start or after the sign. The last text has the right
    // form but is one more than the largest signed 64-bit number, so it has to be refused rather
    // than wrap round.
    for (const char* faulty :
         {"", "1 23", "12 345 67", " 1 234", "1,234", "1  234", "- 123", "9 223 372 036 854 775 808"}) {
        EXPECT_EQ(CultureInfos::ParseInvariantWithSpaceAsThousandthsSeparator(faulty), std::nullopt) << faulty;
    }
    // Reading is more lenient than writing: a number with no blanks at all is accepted.
    EXPECT_EQ(CultureInfos::ParseInvariantWithSpaceAsThousandthsSeparator("1234"), 1234);
}

TEST_F(LocalizationTest, ACountTakesItsLanguagesPluralFormAndNeverAnothersLanguages) {
    // These files are written after the app has started and still count, because Choose reloads
    // the texts for each row.
    WriteAsset("localization/localization_en.xml", "<t><Days>{0} days</Days><DaysOne>{0} day</DaysOne></t>");
    WriteAsset("localization/localization_fr.xml", "<t><Days>{0} jours</Days><DaysOne>{0} jour</DaysOne></t>");
    WriteAsset("localization/localization_pl.xml",
               "<t><Days>{0} dni</Days><DaysOne>{0} dzień</DaysOne><Snakes>{0} węży</Snakes>"
               "<SnakesOne>{0} wąż</SnakesOne><SnakesFew>{0} węże</SnakesFew></t>");
    WriteAsset("localization/localization_ja.xml", "<t><Days>{0}日</Days></t>");
    // German has no DaysOne here although English has one. A count of 1 must then give the German
    // base text, "1 Tage", and not fall to the English "1 day".
    WriteAsset("localization/localization_de.xml", "<t><Days>{0} Tage</Days></t>");
    const struct {
        const char* language;
        const char* key;
        int count;
        const char* text;
    } cases[] = {
        {"en", "Days", 1, "1 day"},      {"en", "Days", 0, "0 days"},     {"en", "Days", 2, "2 days"},
        {"fr", "Days", 0, "0 jour"},     {"fr", "Days", 1, "1 jour"},     {"fr", "Days", 2, "2 jours"},
        {"pl", "Days", 1, "1 dzień"},    {"pl", "Days", 5, "5 dni"},      {"pl", "Snakes", 3, "3 węże"},
        {"pl", "Snakes", 22, "22 węże"}, {"pl", "Snakes", 12, "12 węży"}, {"pl", "Snakes", 25, "25 węży"},
        {"pl", "Snakes", 1, "1 wąż"},    {"ja", "Days", 1, "1日"},        {"de", "Days", 1, "1 Tage"},
    };
    // French uses the One form for 0 as well as 1. Polish uses Few for 3 and 22 but not for 12,
    // and 25 takes the base text. Where a language lacks the form, as Japanese does for 1, its
    // base text is filled in.
    for (const auto& [language, key, count, text] : cases) {
        Choose(language);
        EXPECT_EQ(LocalizedCount(key, count), text) << language << " " << key << " " << count;
    }
}

TEST_F(LocalizationTest, TheZoneBesideAnEventsDatesIsItsShortNameInTheGamesLanguage) {
    // The long names ("Coordinated Universal Time") outgrow the date line; players write the short ones.
    const struct {
        // The name follows the game's language as well as the zone: Berlin in German is MEZ. New
        // York gives EST, the standard name, and not the summer one.
        const char* zone;
        const char* language;
        const char* name;
    } cases[] = {{"Etc/UTC", "en", "UTC"},
                 {"Etc/UTC", "ja", "UTC"},
                 {"Europe/Berlin", "de", "MEZ"},
                 {"Asia/Tokyo", "ja", "JST"},
                 {"America/New_York", "en", "EST"}};
    for (const auto& [zone, language, name] : cases) {
        core::TimeZone::SetLocal(core::TimeZone::Find(zone));
        Choose(language);
        EXPECT_EQ(app::GameTime::LocalTimezoneStandardName(), name) << zone << " in " << language;
    }
    // The local zone is set through a static call and not held by the fixture, so it is cleared
    // here to keep it from reaching later tests.
    core::TimeZone::SetLocal(std::nullopt);
}

TEST_F(LocalizationTest, AnEventsTimesNameTheZoneInForceOnTheirDates) {
    // Read in December, summer time's dates still name summer time: 2:00 AM in Berlin on 18 October is GMT+2. The
    // months' names are the game's own texts, which these have not.
    core::TimeZone::SetLocal(core::TimeZone::Find("Europe/Berlin"));
    Choose("en");
    const struct {
        // Both ends are in epoch seconds. The first span runs from 18 October to 1 November 2027
        // and crosses the end of summer time, so each end names its own offset. The other two stay
        // within one offset, in June and in December, and name it once, after the end.
        std::int64_t start, end;
        const char* from;
        const char* to;
    } cases[] = {
        {1823817600, 1825027200, " 18 @ 2:00 AM GMT+2 - ", " 1 @ 1:00 AM GMT+1"},
        {1811808000, 1812412800, " 1 @ 2:00 AM - ", " 8 @ 2:00 AM GMT+2"},
        {1827619200, 1828828800, " 1 @ 1:00 AM - ", " 15 @ 1:00 AM GMT+1"},
    };
    for (const auto& [start, end, from, to] : cases) {
        const std::string span = app::GameTime::FormatLocalTimeSpan(start, end);
        // The expected part begins with a blank, so it has to start at the first blank of the
        // span, directly after the month's name. That checks the day and time without fixing what
        // the month is called.
        EXPECT_EQ(span.find(from), span.find(' ')) << span;
        EXPECT_THAT(span, testing::EndsWith(to));
    }
    core::TimeZone::SetLocal(std::nullopt);
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageWhenItIsNextShown) {
    engine::Text& label = LoadLabel(R"(<LocalizationTextComponent key="Play" textCasing="Upper"/>)");
    EXPECT_EQ(label.text, "PLAY");
    Choose("tr");
    // The reload alone leaves a label that is already shown as it was; the Turkish text appears
    // after the next showing.
    EXPECT_EQ(label.text, "PLAY");
    ShowAgain(label);
    // Upper case follows the language: the Turkish small i becomes İ, where the usual rule would
    // give I.
    EXPECT_EQ(label.text, "İLERİ");

    // A text set by hand cuts the label loose from its key, so neither the new language nor
    // another showing brings "Spielen" back.
    label.Owner().GetComponent<LocalizationTextComponent>()->SetTextManually("by hand");
    Choose("de");
    ShowAgain(label);
    EXPECT_EQ(label.text, "by hand");
}

TEST_F(LocalizationTest, ParametersFillATextAndABrokenOneIsShownAsItIs) {
    // The parameters are split at the comma and the blank after it is dropped, so {0} is "3" and
    // {1} is "10".
    engine::Text& label = LoadLabel(R"(<LocalizationWithParams localizationKey="Share" params="3, 10"/>)");
    EXPECT_EQ(label.text, "3 / 10");
    Choose("de");
    ShowAgain(label);
    // One unclosed placeholder spoils the whole text: even the intact {0} is left unfilled.
    EXPECT_EQ(label.text, "{0} von {2");
}

TEST_F(LocalizationTest, ALabelTakesItsLanguagesFontAndThenItsOwnAgain) {
    using engine::Font;
    engine::Text& label = LoadLabel(R"(<LocalizationTextComponent key="Play"/>)");
    // One label goes through all the rows, so the order matters: French comes last to show that
    // the Chinese font is given back for the default one.
    const std::pair<const char*, Font> cases[] = {
        {"ja", Font::Japanese}, {"ko", Font::Korean}, {"zh-t", Font::TraditionalChinese}, {"fr", Font::Default}};
    for (const auto& [code, font] : cases) {
        Choose(code);
        ShowAgain(label);
        EXPECT_EQ(label.font, font) << code;
    }
}

TEST_F(LocalizationTest, AnAlertTakesItsLanguagesFont) {
    Choose("zh-t");
    engine::Alert::Show({.title = "骨"});
    EXPECT_EQ(engine::SceneObject::Find("AlertTitle")->GetComponent<engine::Text>()->font,
              engine::Font::TraditionalChinese);
}

TEST_F(LocalizationTest, TextStylesGoByTheScriptOfTheSystemOrOfTheOverride) {
    FontManager& styles = Spawn<FontManager>();
    // Addresses are compared, because the question is which font set the material comes from and
    // not whether two materials look alike. The device was set to en_US in SetUp.
    EXPECT_EQ(&styles.RegularGlowMaterial(), &styles.fontEN.Regular_Material_Glow);
    // With debug on, debugSystemLanguage takes the place of the device's language, which is still
    // English.
    styles.debug = true;
    styles.debugSystemLanguage = engine::SystemLanguage::Korean;
    EXPECT_EQ(&styles.MainMenuTextShadowMaterial(), &styles.fontKO.MainMenuText_Material_Shadow);
}

/// With the game's own texts, which the other tests lay their own over.
class ShippedDatesTest : public LocalizationTest {
protected:
    // Does not call the base SetUp, which would lay the short test files over the shipped ones. It
    // sets no device language either, so each test has to choose one.
    void SetUp() override {
        StartApp();
        LoadObjects(R"(<object template="player/settings"/>)");
    }
};

TEST_F(ShippedDatesTest, EachLanguageWritesAnEventsDayAndTimeAsItDoes) {
    // With UTC as the local zone the clock time equals the stamp's own, so the rows differ by
    // language alone. Spanish and es-419, for example, differ just in the hour, "0:00" against
    // "00:00".
    core::TimeZone::SetLocal(core::TimeZone::Find("UTC"));
    // 11 January 2027, midnight in UTC.
    constexpr std::int64_t Start = 1'799'625'600;
    // The day and the month in each language's order, then " @ " and the short time.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Jan 11 @ 12:00 AM"},  {"de", "11 Jan. @ 00:00"},        {"es", "ene 11 @ 0:00"},
        {"es-419", "ene 11 @ 00:00"}, {"fr", "janv. 11 @ 00:00"},       {"it", "gen 11 @ 00:00"},
        {"pt", "jan 11 @ 00:00"},     {"pl", "11 sty @ 00:00"},         {"tr", "11 Oca @ 00:00"},
        {"ja", "1月 11 日 @ 0:00"},   {"ko", "1월 11 일 @ 오전 12:00"}, {"zh-t", "1月 11 日 @ 凌晨12:00"},
    };
    for (const auto& [code, written] : cases) {
        Choose(code);
        EXPECT_EQ(app::GameTime::GetFormattedLocalTime(app::GameTime::ConvertEpochSecondsToSystemDateTime(Start)),
                  written)
            << code;
    }
    core::TimeZone::SetLocal(std::nullopt);
}

TEST_F(ShippedDatesTest, AQuestsNoticeTextFollowsTheSkinsNameAndHoldsNoPlaceOfItsOwnForIt) {
    // The notice's title is the skin's name, a space and this text, so a placeholder in it would show as it stands.
    for (const char* code : {"en", "de", "es", "es-419", "fr", "it", "pt", "pl", "tr", "ja", "ko", "zh-t"}) {
        Choose(code);
        const std::string text = Localized("QuestAvailableText");
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_EQ(text.find('{'), std::string::npos) << code << ": " << text;
    }
}

}  // namespace
}  // namespace ui
