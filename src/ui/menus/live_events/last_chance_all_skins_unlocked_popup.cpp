/*
 * Fills, shows and closes the popup for a fully won event, and colours popup texts for the running
 * one. Setup has to supply the content, since Show only logs and switches the object on. A tap on
 * the skin area goes to the name components, each of which runs its own fade. The text colouring
 * stands apart from the popup and happens whenever its component is enabled.
 */
#include "ui/menus/live_events/last_chance_all_skins_unlocked_popup.h"

#include "analytics/log_manager.h"
#include "core/text/color_helper.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "player/profile/local_user.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/preview/player_model.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

constexpr const char* LastChanceAllSkinsSource = "last_chance_all_skins_unlocked_popup";
constexpr float LastChancePreviewScale = 1.8f;

/// White to the last trace of rounding.
bool IsWhite(const Color& c) {
    const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    // Compares the squared distance with 1e-10, a distance of 0.00001. A single channel at 254/255
    // is off by about 0.004, so it already counts as a colour.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void LastChanceDisplayNames::Start() {
    // The names stay hidden until the first tap.
    if (nameText) nameText->color = nameText->color.WithAlpha(0);
}

void LastChanceDisplayNames::SetName(const std::string& text) {
    if (nameText) nameText->text = text;
}

void LastChanceDisplayNames::PlayFadeSequence() {
    if (!nameText) return;
    // The old sequence must go first, or two of them would drive the same opacity. With the
    // default durations a full run takes three seconds, and the fade-in lasts its whole second
    // even from a half-visible name.
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence(this);
    _sequence.Append(engine::UiTweens::Fade(nameText.Get(), 1, FadeInDuration))
        .AppendInterval(DisplayDuration)
        .Append(engine::UiTweens::Fade(nameText.Get(), 0, FadeOutDuration));
}

void LastChanceAllSkinsUnlockedPopup::Setup(const liveevents::SnakeLiveEvent* liveEvent) {
    _liveEvent = liveevents::Hold(liveEvent);
    if (!liveEvent) return;
    // The ID is captured by value, so the update does not lean on the event pointer. The event is
    // marked here, before Show is called.
    player::LocalUser::Update(
        [id = liveEvent->ID] { player::LocalUser::SetLastShownLastChancAllSkinsUnlockedPopupEventID(id); });
    if (title) title->SetupUsingSnakeLiveEvent(liveEvent);
    // Slots beyond the event's skins stay as they are; skins beyond the slots are not shown.
    for (std::size_t i = 0; i < liveEvent->EventSkins.size(); ++i) {
        const skins::SkinPtr& skin = liveEvent->EventSkins[i];
        // A null skin leaves its slot alone without moving the others up: skin 2 still goes to
        // slot 2 when skin 1 is null. Previews and names are bounded separately, as the two lists
        // may differ in length.
        if (!skin) continue;
        if (i < skinPreviews.size() && skinPreviews[i]) {
            skinPreviews[i]->Setup(skin, PlayerModelDirection::Down, LastChancePreviewScale, false);
        }
        if (i < skinNames.size() && skinNames[i])
            skinNames[i]->SetName(engine::EscapeMarkup(LocalizedSkinName(skin->ID)));
    }
    if (bossPreview && liveEvent->BossSkin()) {
        bossPreview->Setup(liveEvent->BossSkin(), PlayerModelDirection::Down, LastChancePreviewScale, false);
    }
    // The name needs only the ID, so it is set even when the boss's skin itself is absent and the
    // preview is skipped.
    if (bossName) bossName->SetName(engine::EscapeMarkup(LocalizedSkinName(liveEvent->BossSkinID)));
    if (centerText) centerText->text = Localized(CongratulationsText) + "\n" + Localized(UnlockedAllSkinsText);
}

void LastChanceAllSkinsUnlockedPopup::Show() {
    if (const auto& log = analytics::LogManager::SharedInstance)
        log->LogPopupInteraction(LastChanceAllSkinsSource, "show");
    Owner().SetActive(true);
}

void LastChanceAllSkinsUnlockedPopup::OnSkinAreaPressed() {
    for (LastChanceDisplayNames* name : skinNames) {
        if (name) name->PlayFadeSequence();
    }
    if (bossName) bossName->PlayFadeSequence();
}

void LastChanceAllSkinsUnlockedPopup::OnOkButtonPressed() {
    if (const auto& log = analytics::LogManager::SharedInstance) {
        log->LogPopupInteraction(LastChanceAllSkinsSource, "okay_button");
    }
    PlayButtonTap();
    Owner().SetActive(false);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
    if (game::CoreGameController::current) game::CoreGameController::current->SetState(game::gameState::onEndMenu);
}

void CustomEventPopupText::OnEnable() {
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    // The order matters: Current is dereferenced only after a running event has been found.
    if (!text || !event || !liveevents::LiveEventManager::Current->IsEventActive()) return;
    const std::string colour = textType == LiveEventTextType::EventPopupDetailText
                                   ? event->UI.LiveEventPopupTextColor()
                                   : event->UI.LiveEventPopupButtonTextColor();
    const std::optional<Color> parsed = Color::FromHtml(colour);
    // A colour that does not read draws white, the game's own popup text, with the shadow that keeps it legible; a
    // white of the event's own leaves the shadow as the popup has it.
    const Color shown = parsed.value_or(Color::White);
    // Red parses and is not white, so the shadow goes off. An unreadable colour also ends up
    // white, but the missing parse result lets it in here and turns the shadow on. A parsed white
    // skips the call.
    if (hasShadow && (!parsed || !IsWhite(shown))) SetShadowShown(text, !parsed);
    text->color = shown;
}

}  // namespace ui
