/*
 * Checks what a live event's theme supplies, which is sprites, texts and colours, and how the
 * title controller draws an event's title from them. The Theme fixture loads either the shipped
 * themes or small bundles that it writes itself, then hands them to the sprite and localization
 * classes. The Title fixture needs no bundle: it builds one scene object with a text and a
 * controller and fills the event's fields by hand. Much of the file is about fallbacks, for a
 * missing atlas, a missing language, a look without a configuration row, or a value that does not
 * read.
 */
#include "engine/text/markup.h"
#include "engine/ui/graphics/text.h"
#include "liveevents/content/runtime_assets.h"
#include "liveevents/events/snake_live_event.h"
#include "liveevents/theme/live_event_theme.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "support/content_test.h"
#include "support/test_backend.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"

namespace liveevents {
namespace {

using testing::IsEmpty;
using T = LiveEventSpriteType;

class Theme : public test::ContentTest {
protected:
    void SetUp() override {
        // The content has to be started before a test loads a bundle, and the frames after it let
        // the start take effect.
        StartContent();
        RunFrames();
    }

    std::shared_ptr<IRuntimeAssets> Load(AssetBundleType type, std::string name) {
        return LoadBundle(type, std::move(name)).assets;
    }

    /// A bundle of the atlases that `atlases` names, each holding the one sprite "dot", and maybe the floor tile.
    std::shared_ptr<IRuntimeAssets> Fixture(std::string_view name, const std::vector<std::string>& atlases,
                                            bool withTile = true) {
        // For the name "bare" the picture goes to bundles/bare/art/bare/dot.svg, and an atlas such
        // as ui_share to bundles/bare/objects/bare/ui_share.xml, which lists the sprite as
        // "bare/dot". The sprite path in the atlas has to match the art folder, so both are built
        // from the same name.
        const std::string root = fmt::format("bundles/{}/", name);
        WriteAsset(root + fmt::format("art/{}/dot.svg", name), R"(<svg width="4" height="4"/>)");
        if (withTile)
            WriteAsset(root + fmt::format("art/{}/background_tile.svg", name), R"(<svg width="4" height="4"/>)");
        for (const std::string& atlas : atlases) {
            WriteAsset(root + fmt::format("objects/{}/{}.xml", name, atlas),
                       fmt::format(R"(<SpriteAtlas sprites="{}/dot"/>)", name));
        }
        return Load(AssetBundleType::LocalAssetBundle, std::string(name));
    }

    // With these nine atlases and the floor tile SetupSpriteAssets succeeds. The list is shared by
    // the tests, so one that wants an atlas left out erases it from a copy.
    static inline const std::vector<std::string> AllAtlases = {"menu_overlay", "ui_popup",    "ui_banner",
                                                               "ui_ingame",    "ui_mainmenu", "skin_images",
                                                               "pellets",      "ui_share",    "ui_center_banner"};
    test::TestBackend backend;
};

TEST_F(Theme, EachShippedThemeHasEveryPictureItsScreensDrawAndTextsInEveryLanguage) {
    std::vector<std::shared_ptr<IRuntimeAssets>> loaded;
    for (const char* name : {"theme_frost", "theme_jungle", "theme_neon"}) {
        SCOPED_TRACE(name);
        // All three stay open together, as the previous, the current and the next event do.
        loaded.push_back(Load(AssetBundleType::Catalog, name));
        // Each theme fills a fresh object, so a picture that one theme lacks cannot be covered by
        // the theme before it.
        SnakeLiveEventSprites sprites;
        ASSERT_TRUE(sprites.SetupSpriteAssets(*loaded.back()));
        EXPECT_GE(sprites.Pellets.size(), 4u);
        EXPECT_TRUE(sprites.RoamingPellet);
        // Two pairs of names share a picture: PowerUp gives the roaming pellet, and
        // SkinUnlockBackkgroundSpriteType gives the same sprite as SkinUnlockPopupBackground.
        EXPECT_EQ(sprites.GetSpriteOfType(T::PowerUp), sprites.RoamingPellet);
        EXPECT_EQ(sprites.GetSpriteOfType(T::SkinUnlockBackkgroundSpriteType),
                  sprites.GetSpriteOfType(T::SkinUnlockPopupBackground));
        for (const T type : {T::InGameVignetteSpriteType,
                             T::MenuOverlayUpperleft,
                             T::PopupBackground,
                             T::Lock,
                             T::PowerUpGlow,
                             T::PopupProgressBarBackground,
                             T::PopupProgressBarForeground,
                             T::BottomPanelBackground,
                             T::ProgressBarBackground,
                             T::ProgressBarForeground,
                             T::SkinSprite1,
                             T::SkinSprite2,
                             T::SkinSprite3,
                             T::SkinSprite4,
                             T::SkinAdSprite13,
                             T::SkinAdSprite33,
                             T::SkinAdSprite14,
                             T::SkinAdSprite44,
                             T::SkinUnlockPopupBackground,
                             T::SkinUnlockPopupHeaderBackground,
                             T::CenterBannerEventBackground,
                             T::CenterBannerBossSnake,
                             T::EventTitleEffect,
                             T::TitleEffectSideLeft,
                             T::MainPlayButtonBackground,
                             T::LiveEventOpsCard,
                             T::SharePopupBackground}) {
            // A failure prints the number of the type and, through the trace above, the name of
            // the theme.
            EXPECT_TRUE(sprites.GetSpriteOfType(type)) << static_cast<int>(type);
        }
        EXPECT_TRUE(sprites.MainMenuVignette &&
                    sprites.GetTextureOfType(LiveEventTextureType::BackgroundTileTextureType));

        for (const std::string& code : ui::LocalizationHelper::GetAllLanguageCodes()) {
            // There is one text asset for each language code, so the code "en" reads
            // "localization_en".
            const auto texts = ui::LocalizationObjectProvider::LoadLocalizationFromTextAsset(
                loaded.back()->GetAsset<std::string>("localization_" + code));
            // The texts are dereferenced below, so a language that does not load has to end the
            // test here.
            ASSERT_TRUE(texts) << code;
            for (const char* key :
                 {"EventTitleText", "EventMessageText1", "EventDisclaimerText", "CustomLiveEventText"}) {
                EXPECT_FALSE(SnakeLiveEventLocalization::LocalizationFromItemsWithKey(*texts, key).empty())
                    << code << " " << key;
            }
        }
    }
    // Checked after the loop, so it covers the loading of all three themes while the earlier ones
    // are still held.
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Theme, AMissingAtlasFailsTheCheckButFillsTheRestWhileMissingSpritesFailNothing) {
    SnakeLiveEventSprites complete;
    EXPECT_TRUE(complete.SetupSpriteAssets(*Fixture("bare", AllAtlases)));
    // The atlases hold nothing but "dot", so the sprites with names of their own stay empty, and
    // yet the setup above succeeded. A missing sprite is tolerated; a missing atlas is not.
    EXPECT_FALSE(complete.PopupBackground || complete.PopupBackgroundShadowEnabled || complete.RoamingPellet);
    ASSERT_EQ(complete.Pellets.size(), 1u);
    // The suffix shows that the pellet is a copy made from the atlas and not the asset itself.
    EXPECT_EQ(complete.Pellets[0]->Name(), "dot(Clone)");
    // The same object is set up again. If the list were not cleared first, it would hold two
    // pellets.
    EXPECT_TRUE(complete.SetupSpriteAssets(*Fixture("bare", AllAtlases)));
    EXPECT_EQ(complete.Pellets.size(), 1u) << "a second check starts the list afresh";

    std::vector<std::string> withoutShare = AllAtlases;
    std::erase(withoutShare, "ui_share");
    SnakeLiveEventSprites partial;
    // The result is false because ui_share is missing, but the setup does not stop there: the
    // pellet and the floor tile are still filled in, as the next two checks show.
    EXPECT_FALSE(partial.SetupSpriteAssets(*Fixture("unshared", withoutShare)));
    EXPECT_EQ(partial.Pellets.size(), 1u);
    EXPECT_TRUE(partial.BackgroundTile);
    // The floor tile is required as much as the atlases are: all nine are present here and the
    // setup still fails.
    EXPECT_FALSE(SnakeLiveEventSprites().SetupSpriteAssets(*Fixture("tileless", AllAtlases, false)));

    // The object queried was filled successfully, so an empty answer is due to the number and not
    // to missing content. A number without a sprite has to give an empty pointer.
    for (const int unassigned : {41, 49, 78, 1000}) {
        EXPECT_FALSE(complete.GetSpriteOfType(static_cast<T>(unassigned))) << unassigned;
    }
    EXPECT_FALSE(complete.GetTextureOfType(static_cast<LiveEventTextureType>(1)));
}

TEST_F(Theme, EventTextsFallBackOnEnglishAndTheirKeysJoinTheGamesTexts) {
    const std::string root = "bundles/worded/texts/worded/";
    WriteAsset(root + "localization_en.xml", R"(<t><EventTitleText>Winter</EventTitleText>
        <EventMessageText1>Snow</EventMessageText1><EventDisclaimerText>Terms</EventDisclaimerText>
        <SnakeSkinName9000Text>Flurry</SnakeSkinName9000Text></t>)");
    // The German file has a title and nothing else, so that each of its other texts has to show
    // what happens when a language is incomplete.
    WriteAsset(root + "localization_de.xml", R"(<t><EventTitleText>Winter auf Deutsch</EventTitleText></t>)");
    const auto source = Load(AssetBundleType::LocalAssetBundle, "worded");

    SnakeLiveEventLocalization texts;
    EXPECT_TRUE(texts.SetupLocalization(*source));
    EXPECT_EQ(texts.LocalizedEventTitle, "Winter") << "English is the first file of the list";
    // The skin's name is looked up in the game's own localization, which shows that the setup
    // added the event's keys there as well.
    EXPECT_EQ(ui::LocalizationManager::Instance().GetLocalizedText("SnakeSkinName9000Text"), "Flurry");

    // There is no French file. The localized title is emptied and does not keep "Winter", the
    // English title stays beside it for the reader to fall back on, and the disclaimer, read here
    // from a single field, takes the English text itself.
    texts.LoadEventTexts("localization_fr");
    EXPECT_EQ(texts.LocalizedEventTitle, "");
    EXPECT_EQ(texts.EnglishEventTitle, "Winter");
    EXPECT_EQ(texts.DisclaimerText, "Terms");
    texts.LoadEventTexts("localization_de");
    EXPECT_EQ(texts.LocalizedEventTitle, "Winter auf Deutsch");
    // German has no message, so the localized field is empty and the English one still offers
    // "Snow".
    EXPECT_EQ(texts.LocalizedEventMessageText, "");
    EXPECT_EQ(texts.EnglishEventMessageText, "Snow");
}

TEST_F(Theme, ALookWithoutARowHasTheGamesOwnValuesAndWithOneExactlyTheRows) {
    SnakeLiveEventUI look;
    EXPECT_EQ(look.LiveEventTitleGradientColors(), "#FFFFFFFF,#FFFFFFFF");
    EXPECT_EQ(look.LiveEventMainMenuTextColor(), "FFFFFFFF");
    EXPECT_EQ(look.LiveEventPlayButtonIconAlpha(), 1);
    EXPECT_EQ(look.LiveEventTutorialDescriptionShadowColor(), "");

    // A row with default fields already replaces the game's own values: the date colour becomes
    // empty, while the end text colour keeps the white that the row starts with.
    app::LiveEventUIConfigSet row;
    row.LiveEventTutorialDescriptionShadowColor = "#123456FF";
    look.SetConfig(row);
    EXPECT_EQ(look.LiveEventDateTextColor(), "") << "an empty field stays empty";
    EXPECT_EQ(look.LiveEventEndTextColor(), "#FFFFFFFF") << "a row that leaves it out";
    // The row does have a shadow colour, but it is withheld because the description's text colour
    // is still at its default.
    EXPECT_EQ(look.LiveEventTutorialDescriptionShadowColor(), "");
    // The shadow colour depends on the text colour: "-" suppresses it, and a real colour such as
    // "#000000FF" lets "#123456FF" through.
    for (const char* colour : {"-", "#000000FF"}) {
        row.LiveEventTutorialDescriptionTextColor = colour;
        look.SetConfig(row);
        // The loop variable is a plain C string, so it is compared with a std::string; comparing
        // it with the literal would compare addresses.
        EXPECT_EQ(look.LiveEventTutorialDescriptionShadowColor(), colour == std::string("-") ? "" : "#123456FF");
    }
}

}  // namespace
}  // namespace liveevents

namespace liveevents {
namespace {

class Title : public test::AppTest {
protected:
    void SetUp() override {
        StartApp();
        // The "." points the controller's textComponent at its own object, so the Text beside it
        // is the one it writes to.
        LoadObjects(R"(<object name="Title"><RectTransform size="300 40"/><Text/>
                         <LiveEventTitleController textComponent="."/></object>)");
    }
    LiveEventTitleController& Controller() {
        return *engine::SceneObject::Find("Title")->GetComponent<LiveEventTitleController>();
    }
    engine::Text& Text() { return *engine::SceneObject::Find("Title")->GetComponent<engine::Text>(); }

    // The order of these two members matters: members are initialized as declared, and the
    // reference below binds to the object that this pointer creates.
    std::shared_ptr<SnakeLiveEvent> shared = std::make_shared<SnakeLiveEvent>();
    SnakeLiveEvent& event = *shared;
};

TEST_F(Title, WithoutARowItHasTheGamesLookAndItsTextFallsBackOnEnglish) {
    // Only the English title is set, so the controller has to fall back on it. Its unclosed tag
    // would be taken for markup if the title were not escaped.
    event.Localization.EnglishEventTitle = "Frost <b>Festival";
    Controller().SetupUsingSnakeLiveEvent(&event);
    EXPECT_EQ(Text().text, engine::EscapeMarkup("Frost <b>Festival")) << "a downloaded title is drawn as it stands";
    EXPECT_EQ(Text().gradient.colors, (std::vector<Color>{Color::White, Color::White}));
    EXPECT_EQ(Text().gradient.direction, engine::GradientDirection::Horizontal);
    EXPECT_EQ(Text().gradient.span, engine::GradientSpan::TextArea);
    EXPECT_EQ(Text().gradient.blend, engine::GradientBlend::Override);
    EXPECT_GT(Text().shadowSoftness, 0) << "a soft shadow";
    // Three keys with 0.5 in the middle are the default bend. The next test recognizes a rejected
    // curve by the same two values.
    EXPECT_EQ(Text().bend.curve.Keys().size(), 3u);
    EXPECT_EQ(Text().bend.curve.Evaluate(0.5f), 0.5f);

    app::LiveEventUIConfigSet row;
    row.CustomLiveEventTitleEnabled = true;
    event.UI.SetConfig(row);
    event.Localization.LocalizedEventTitle = "Frostfest";
    // All three titles are now decided: English and localized have text and the custom one is
    // empty. Since the row enables the custom title, the empty text is shown and nothing falls
    // back.
    event.Localization.CustomLiveEventTitle = "";
    Controller().SetupEventText(&event);
    EXPECT_EQ(Text().text, "") << "the custom title wins even when it is empty";
}

TEST_F(Title, CurveKeysAndShadowTypesReadAsTheRowWritesThem) {
    using Shadow = LiveEventTitleController::EventTitleShadowType;
    // Each key is written as time:value, so this curve rises from 0 to 1 at half time and returns
    // to 0.
    const std::string_view arch[] = {"0:0", "0.5:1", "1:0"};
    EXPECT_EQ(LiveEventTitleController::ConvertFlightDataToAnimationCurve(arch).Evaluate(0.5f), 1);
    // A key without a value, one with three parts and one that is not numeric. A single bad key
    // rejects the whole list: the first case has two good keys and still gives the default curve.
    for (const std::vector<std::string_view>& bad :
         {std::vector<std::string_view>{"0:0", "0.5", "1:0"}, std::vector<std::string_view>{"0:0:1"},
          std::vector<std::string_view>{"a:b"}}) {
        EXPECT_EQ(LiveEventTitleController::ConvertFlightDataToAnimationCurve(bad).Keys().size(), 3u);
        EXPECT_EQ(LiveEventTitleController::ConvertFlightDataToAnimationCurve(bad).Evaluate(0.5f), 0.5f);
    }
    // Names and numerals both read, so "2" is Outline. "7" gives SoftShadow, while an unknown word
    // and a negative number give GradientShadow.
    const std::pair<const char*, Shadow> types[] = {
        {"Outline", Shadow::Outline}, {"SoftShadow", Shadow::SoftShadow}, {"2", Shadow::Outline},
        {"7", Shadow::SoftShadow},    {"Glow", Shadow::GradientShadow},   {"-1", Shadow::GradientShadow}};
    for (const auto& [text, type] : types) EXPECT_EQ(LiveEventTitleController::ShadowTypeOf(text), type) << text;

    app::LiveEventUIConfigSet row;
    row.LiveEventTitleShadowType = "Outline";
    row.LiveEventTitleOutlineColor = "#FF0000FF";
    // The unreadable colour keeps its place as black, so the gradient still has three colours and
    // the blue stays last. That blue is written without an alpha part.
    row.LiveEventTitleGradientColors = "#FF0000FF,nonsense,#0000FF";
    row.LiveEventTitleGradientDirection = "Vertical";
    // Two keys at 0 make a flat curve. Its middle is 0 where the default curve has 0.5, so the
    // check below can tell that the row's keys were used.
    row.LiveEventTitleAnimationCurveKeys = "0:0,1:0";
    event.UI.SetConfig(row);
    Controller().SetupUsingSnakeLiveEvent(&event);
    EXPECT_GT(Text().outlineWidth, 0);
    EXPECT_EQ(Text().shadowOffset, Vec2(0)) << "an outline alone";
    EXPECT_EQ(Text().outlineColor, Color(1, 0, 0, 1));
    EXPECT_EQ(Text().gradient.colors.size(), 3u);
    EXPECT_EQ(Text().gradient.colors[1], Color::Black) << "a colour that does not read is black";
    EXPECT_EQ(Text().gradient.direction, engine::GradientDirection::Vertical);
    EXPECT_EQ(Text().bend.curve.Evaluate(0.5f), 0) << "a level title";
}

}  // namespace
}  // namespace liveevents
