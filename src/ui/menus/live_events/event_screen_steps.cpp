/*
 * Gathers the steps that event popups and banners have in common as free functions without state
 * of their own. Those that need a manager ask for its current instance when they run, so nothing
 * here has to be set up first. Missing widgets and managers are tolerated: the step is left out,
 * or for HideThen the continuation runs at once. The two routines pause partway and test the
 * widgets they use after the pause only then.
 */
#include "ui/menus/live_events/event_screen_steps.h"

#include "app/auth/authentication_manager.h"
#include "app/net/network_availability_manager.h"
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/animation_button_cycler.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {

void ShowEventDisclaimer(engine::Text* text, const liveevents::SnakeLiveEvent* liveEvent) {
    if (!text) return;
    // A null event counts as one with an empty disclaimer, so a line left over from an earlier
    // event is hidden as well.
    const std::string disclaimer = liveEvent ? liveEvent->Localization.DisclaimerText : "";
    text->Owner().SetActive(!disclaimer.empty());
    text->text = engine::EscapeMarkup(disclaimer);
}

engine::SpritePtr EventSkinPicture(const skins::Skin& skin, const liveevents::SnakeLiveEvent* liveEvent,
                                   std::size_t rung) {
    using liveevents::LiveEventSpriteType;
    // Without an event this returns the skin's own null picture, so callers must be ready for a
    // null result.
    if (skin.SkinImage || !liveEvent) return skin.SkinImage;
    const LiveEventSpriteType pictures[] = {LiveEventSpriteType::SkinSprite1, LiveEventSpriteType::SkinSprite2,
                                            LiveEventSpriteType::SkinSprite3, LiveEventSpriteType::SkinSprite4};
    // Rungs count from zero: rung 3 gives SkinSprite4, while rung 4 is past the array and gives
    // null.
    return rung < std::size(pictures) ? liveEvent->Sprites.GetSpriteOfType(pictures[rung]) : nullptr;
}

std::string OfflineMessage() {
    const std::string text = LocalizationManager::Instance().GetLocalizedText("InternetUnavailableText");
    // Trimming serves the test only: a text of nothing but blanks falls back to English, any other
    // is returned with its spacing intact.
    return engine::Trim(text).empty() ? "Internet unavailable. Connect to Wi-Fi and try again." : text;
}

bool IsKnownOffline() {
    const auto& network = app::NetworkAvailabilityManager::Current;
    // Without a manager the state is unknown, which counts as not offline.
    return network && !network->IsConnected;
}

void HideThen(PopupTransitionAnimation* animation, const std::function<void()>& next) {
    // The continuation may run after this call has returned, so whatever it captures must last
    // until the animation ends.
    if (animation) return animation->HidePopup(next);
    next();
}

void ReturnToMainMenu() {
    if (game::CoreGameController::current) game::CoreGameController::current->SetState(game::gameState::onEndMenu);
}

void PlayEventGame() {
    PlayButtonTap();
    StartEventOrBoardGame();
}

void StartEventOrBoardGame() {
    liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    if (!events) return;
    // All four conditions must hold. With the ladder won but remote features off, for example, the
    // event's own game starts.
    const bool onTheBoard = events->AllEventSkinsUnlocked() && events->ActiveLeaderboardEvent() &&
                            app::AuthenticationManager::IsRemoteFeaturesEnabled() &&
                            leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI();
    onTheBoard ? events->ShowEventLeaderboardVideo() : events->ShowLiveEventRewardVideo();
}

void ShowEventCountdown(CenterBannerCountdown* countdown) {
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    if (!event || !countdown) return;
    // The set-up of an event with no time left hid it; the next event's brings it back.
    countdown->SetDisplayActive(true);
    countdown->SetupCountdownText(app::GameTime::ServerTimeNowTicksInSecond(), event->EndDate,
                                  LocalizationManager::Instance().GetLocalizedText("EventEndsInText"));
}

void ShowSkinPicture(engine::Image* image, const skins::SkinPtr& skin) {
    if (!image || !skin) return;
    image->SetSprite(skin->SkinImage);
    // Set both ways, so an image switched off for one skin comes back for the next that has a
    // picture. A null skin leaves the image untouched.
    image->SetEnabled(skin->SkinImage != nullptr);
}

Routine FitCaption(Ref<engine::Text> caption, Ref<engine::RectTransform> holder, Ref<engine::HorizontalLayout> row) {
    co_await engine::NextFrame();
    if (!caption || !holder) co_return;
    holder->SetSizeDelta(Vec2(caption->PreferredWidth(), holder->SizeDelta().y));
    if (row) {
        // Switching the row off and on makes it take up the holder's new width.
        row->SetEnabled(false);
        row->SetEnabled(true);
    }
}

Routine BounceForCycler(Ref<ButtonController> button, Ref<AnimationButtonCycler> cycler) {
    if (button) button->BounceOnce(1.15f, 0.6f);
    // The wait runs even without a button, so the cycler still gets its turn.
    co_await engine::Seconds(0.4f);
    if (cycler) cycler->AnimationHasEnded();
}

}  // namespace ui
