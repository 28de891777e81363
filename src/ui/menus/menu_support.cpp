/*
 * Gives the menus shared helpers for visibility, analytics, revives and the look of live events.
 * The managers of the match, the analytics and the events are looked up anew at each call and
 * skipped where missing, so the helpers that use them can be called outside a match. Event theming
 * rests on ThemedEvent(), whose null result stands for the plain look all the way through to the
 * button texts.
 */
#include "ui/menus/menu_support.h"

#include "analytics/analytics_manager.h"
#include "analytics/log_manager.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/text.h"
#include "game/boosts/boost_type.h"
#include "game/boosts/boost_type_controller.h"
#include "game/match/core_game_controller.h"
#include "game/match/revive.h"
#include "liveevents/events/live_event_manager.h"
#include "sdk/halvane_games_sdk.h"
#include "sdk/telemetry/telemetry_api.h"
#include "skins/catalogue/skin.h"
#include "ui/localization/localization_manager.h"

namespace ui {

using game::CoreGameController;
using liveevents::LiveEventManager;

namespace {

// Null outside a match and for a match without a handler, so callers test the result.
game::GameReviveHandler* ReviveHandler() {
    return CoreGameController::current ? CoreGameController::current->reviveHandler.Get() : nullptr;
}

}  // namespace

void SetShown(engine::SceneObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void SetShown(engine::Component* component, bool isShown) {
    if (component) component->Owner().SetActive(isShown);
}

void SetShadowShown(engine::Text* text, bool isShown) {
    // The outline's opacity is read at the time of the call; an outline faded later does not take
    // the shadow with it.
    if (text) text->shadowColor.a = isShown ? text->outlineColor.a : 0;
}

bool IsScreenNarrow() {
    // 16:9 is about 1.78 and not narrow, while 16:10 at 1.6 and 4:3 at 1.33 are.
    return engine::Screen::Aspect() < 1.7f;
}

// The first log gets the name alone, the other two the whole event. Each service is tested by
// itself, so a missing one does not keep the rest from being told.
void ReportMilestone(std::string_view eventName, const sdk::InGameEvent& event, std::string_view attributionName) {
    analytics::LogManager* log = analytics::LogManager::SharedInstance;
    if (log) log->LogHalvaneEvent(eventName);
    if (const auto& gamesSdk = sdk::HalvaneGamesSdk::Instance) gamesSdk->TelemetryApi().LogEvent(event);
    if (log) log->LogAppsflyerEvent(attributionName, event);
}

void LogReviveChoice(std::string_view choice) {
    if (const auto& log = analytics::LogManager::SharedInstance) {
        log->LogPopupInteraction(analytics::PopupSource::Revive, choice, analytics::RevivePopupMode::Default);
    }
}

// Logs the confirming choice itself; a caller that also passed it to LogReviveChoice() would
// report it twice.
void RecordRevive() {
    if (auto* handler = ReviveHandler()) handler->PlayerDidRevive();
    if (const auto& design = analytics::AnalyticsManager::Current) design->NewDesignEvent("onAdRewardedVideoForLenght");
    LogReviveChoice(analytics::PopupChoice::Confirm);
}

void ResetReviveCounter() {
    if (auto* handler = ReviveHandler()) handler->ResetReviveCounter();
}

void SwitchOffHeldBoosts() {
    if (auto* boosts = game::BoostTypeHelper::GetPlayerBoostTypeController()) {
        boosts->SetEnabledBoostType(game::BoostType::AllBoosts, false);
    }
}

std::string UnlockConditionFormat(const skins::Skin& skin) {
    const std::string format = LocalizationManager::Instance().GetLocalizedCountText(
        "UnlockCondition" + skin.UnlockConditionTypeTextFormat(), skin.ProgressRequiredValue());
    // An empty text counts as no translation, and the skin's own wording stands in.
    return format.empty() ? skin.UnlockConditionTextFormat() : format;
}

bool IsEventActive() {
    return LiveEventManager::Current && LiveEventManager::Current->IsEventActive();
}

liveevents::SnakeLiveEvent* ThemedEvent() {
    liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    // Only one ID is kept under this key, so an event with another ID is themed again after the
    // player has ended this one.
    if (!event || event->ID == engine::Preferences::GetInt(LiveEventManager::UserEndedEventForEventIDKey, 0))
        return nullptr;
    return event;
}

liveevents::SnakeLiveEvent* ThemedEventOfMatch() {
    const CoreGameController* match = CoreGameController::current;
    return match && match->GameType() == game::GameType::Event ? ThemedEvent() : nullptr;
}

Color EventButtonTextColor(const liveevents::SnakeLiveEvent* event) {
    return event ? Color::FromHtml(event->UI.LiveEventPopupButtonTextColor()).value_or(Color::White) : Color::White;
}

void ApplyButtonTextTheme(engine::Text* text, const liveevents::SnakeLiveEvent* event) {
    if (!text) return;
    const Color color = EventButtonTextColor(event);
    // An event's colour brings its own alpha. The plain white takes over the alpha the text has
    // now, so a faded label stays faded.
    text->color = event ? color : color.WithAlpha(text->Alpha());
    // Tests the colour from before the alpha was carried over: a plain text at alpha 0.5 still
    // counts as white and keeps its shadow.
    SetShadowShown(text, color == Color::White);
}

}  // namespace ui
