/*
 * Turns one event's configuration row and loaded assets into the data that the game uses, and
 * leads the player through its skins one at a time. `OnConfigUpdated` reads the ids and dates, and
 * the validation methods take pictures, texts, fonts and sounds from the assets.
 * `SetupLiveEventSkins` then resolves the ids into skins, so it needs the configuration and the
 * skin controller first. From there `_ActiveSkin`, `_CurrentSkinIndex` and
 * `_DidUnlockCurrentActiveSkin` together track the place on the ladder, and the refresh and reset
 * methods move it.
 */
#include "liveevents/events/snake_live_event.h"

#include <limits>

#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "liveevents/events/live_event_reminder_manager.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/packs/skin_pack_manager.h"

namespace liveevents {
namespace {

using skins::SkinController;
using skins::SkinPtr;

constexpr std::string_view Tag = "SnakeLiveEvent";

// A lone dash in a configuration field means the same as an empty one: no data.
bool IsValidData(const std::string& text) {
    return !text.empty() && text != "-";
}

/// A list with an item that is no number is dropped whole: half a ladder would hand out the wrong skins.
std::vector<int> SkinIdsOf(const std::string& text, std::string_view field) {
    // Blanks around the items are trimmed: "4, 5,6" gives 4, 5 and 6, while "4,x,6" logs an error
    // and gives nothing.
    std::vector<int> ids;
    if (!IsValidData(text)) return ids;
    for (const std::string_view item : engine::Split(text, ',')) {
        const auto id = engine::ParseNumber<int>(engine::Trim(item));
        if (!id) {
            engine::LogError("[SnakeLiveEvent] {} \"{}\" holds an id that is no number; the list is left empty", field,
                             text);
            return {};
        }
        ids.push_back(*id);
    }
    return ids;
}

std::vector<std::shared_ptr<game::PelletBoost>> PelletBoostsOf(const std::string& text) {
    std::vector<std::shared_ptr<game::PelletBoost>> boosts;
    if (!IsValidData(text)) return boosts;
    for (const std::string_view item : engine::Split(text, ',')) {
        // An item that cannot be parsed is left out without a log entry, and the other boosts
        // still count.
        if (auto boost = game::PelletBoost::Parse(item)) boosts.push_back(std::make_shared<game::PelletBoost>(*boost));
    }
    return boosts;
}

// Unlike the skin ids, dates stand alone, so a bad one is logged and skipped while the rest are
// kept: "100,x,300" gives 100 and 300.
std::vector<std::int64_t> ReminderDatesOf(const std::string& text) {
    std::vector<std::int64_t> dates;
    if (!IsValidData(text)) return dates;
    for (const std::string_view item : engine::Split(text, ',')) {
        if (const auto date = engine::ParseNumber<std::int64_t>(engine::Trim(item))) {
            dates.push_back(*date);
        } else {
            engine::LogError("[SnakeLiveEvent] Method: {}. Caught Exception {} - {}",
                             "ProcessEventSkinReminderNotificationDates", "FormatException",
                             fmt::format("\"{}\" is no number", item));
        }
    }
    return dates;
}

bool IsSkinPackReady(int packId) {
    // Without a pack manager no pack counts as ready, which holds back every check that asks for
    // it.
    const auto& packs = skins::SkinPackManager::Instance;
    return packs && packs->IsSkinPackReady(packId);
}

SkinPtr SkinOf(int id) {
    return SkinController::Current ? SkinController::Current->GetSkin(id) : nullptr;
}

}  // namespace

// Either source is enough: the skin's own lock state or the helper's record for its id. A missing
// skin counts as locked.
bool IsEventSkinUnlocked(const SkinPtr& skin) {
    return skin && (!skin->IsLocked() || skins::SkinHelper::IsSkinUnlocked(skin->ID));
}

bool SnakeLiveEvent::EventLeaderboardEnabled() {
    return app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EventLeaderboardEnabled);
}

// Replaces the parsed ids, boosts and dates as a whole on each update. Skins already resolved into
// `EventSkins` are not touched here; they follow the ids only through `SetupLiveEventSkins`.
void SnakeLiveEvent::OnConfigUpdated(const app::LiveEventConfig& config) {
    EventTransformationSkinID = config.EventTransformationSkinID;
    LoggingID = config.LoggingAttributeValue;
    StepLogPrefix = config.StepLogPrefix;
    SkinIDs = SkinIdsOf(config.Skins, "Skins");
    PremiumSkinIDs = SkinIdsOf(config.PremiumSkins, "PremiumSkins");
    PelletBoosts = PelletBoostsOf(config.PelletBoostData);
    EventSkinReminderLocalNotificationDates = ReminderDatesOf(config.EventSkinReminderNotificationDates);
    BossSkinID = config.BossSkinID;
    SkinPackID = config.SkinPackID;
    EventType = static_cast<game::GameMode>(config.EventGameType);
    AIUsableSkinsGroup = static_cast<liveevents::AIUsableSkinsGroup>(config.AIUsableSkinsGroup);
    LastChanceAvailabilityInNextMonthLE = config.LastChanceAvailabilityInNextMonthLE;
    LastChanceAvailabilityDay = config.LastChanceAvailabilityDay;

    if (!IsValidData(config.LeaderboardData)) {
        LeaderboardType = EventLeaderboardType::Disabled;
        return;
    }
    const std::vector<std::string_view> parts = engine::Split(config.LeaderboardData, ':');
    // The first part may be the type's name or its number, with the name tried first.
    auto type = engine::EnumFromName<EventLeaderboardType>(parts[0]);
    if (!type) {
        if (const auto number = engine::ParseNumber<int>(parts[0])) type = static_cast<EventLeaderboardType>(*number);
    }
    // An absent limit and an unreadable one are told apart: "2" is accepted without a limit,
    // "2:50" sets the limit to 50, and "2:abc" turns the board off.
    const auto required = parts.size() > 1 ? engine::ParseNumber<int>(parts[1]) : std::optional<int>();
    if (!type || (parts.size() > 1 && !required)) {
        // A board that cannot be read is no board, rather than one with the wrong reward limit.
        engine::LogError("[SnakeLiveEvent] The leaderboard data \"{}\" cannot be read; the board is off",
                         config.LeaderboardData);
        LeaderboardType = EventLeaderboardType::Disabled;
        return;
    }
    LeaderboardType = *type;
    // Without a second part the value held before stays in place.
    if (required) LeaderboardRequiredValue = *required;
}

std::string SnakeLiveEvent::Title() const {
    // The titles are tried from the most specific to the plainest: custom, localized, English, and
    // at last the event's name. Empty ones are passed over, and the custom one also needs its
    // switch in `UI`.
    if (UI.CustomLiveEventTitleEnabled() && !Localization.CustomLiveEventTitle.empty()) {
        return Localization.CustomLiveEventTitle;
    }
    if (!Localization.LocalizedEventTitle.empty()) return Localization.LocalizedEventTitle;
    if (!Localization.EnglishEventTitle.empty()) return Localization.EnglishEventTitle;
    return Name;
}

std::pair<bool, std::string> SnakeLiveEvent::ValidateLoad() {
    // Needs the assets to be present, since `Assets()` is dereferenced at once. The first failing
    // step ends the check and its message goes back to the caller; the localization steps have no
    // result tested here, so they cannot fail the load. The title is set up only after all the
    // checks have passed.
    if (!Sprites.SetupSpriteAssets(*Assets())) return {false, "Live Event Sprites Validation Failed"};
    Localization.SetupLocalization(*Assets());
    if (!Fonts.SetupFontAssets(*this, *Assets())) return {false, "Live Event Font Validation Failed"};
    if (!Sounds.SetupAudioAssets(*this, *Assets())) return {false, "Live Event Audio Validation Failed"};
    Localization.SetupEventTitle(*Assets());
    return {true, "No Error"};
}

// The counterpart of `ValidateLoad` that logs its failure itself and returns only success or not.
// Here the skin localizations are required, and the title is set up before the font and sound
// checks, so it is in place even if those fail.
bool SnakeLiveEvent::ValidatePreviousEvent() {
    const auto fail = [](std::string_view message) {
        engine::LogError("{}", message);
        return false;
    };
    if (!Sprites.SetupSpriteAssets(*Assets())) return fail("Live Event Sprites Validation Failed");
    Localization.SetupEventTitle(*Assets());
    if (!Localization.LoadSkinLocalizations(*Assets())) return fail("Live Event Localization Validation Failed");
    if (!Fonts.SetupFontAssets(*this, *Assets())) return fail("Live Event Font Validation Failed");
    if (!Sounds.SetupAudioAssets(*this, *Assets())) return fail("Live Event Audio Validation Failed");
    return true;
}

bool SnakeLiveEvent::IsDoneLoading() const {
    if (!IsSkinPackReady(SkinPackID)) return false;
    // The dates count as well as the assets: a ready event must be running or starting soon, and
    // an active one must still be running.
    return (IsReady() && (IsOngoing() || IsStartingSoon())) || (IsActive() && IsOngoing());
}

// Leaves the dates out, so an event that is ready but lies outside its dates passes here and not
// in `IsDoneLoading`.
bool SnakeLiveEvent::IsAssetsDoneLoading() const {
    return IsSkinPackReady(SkinPackID) && IsReady();
}

bool SnakeLiveEvent::AllEventSkinsUnlocked() const {
    // `all_of` is true for an empty list, so without this test an event with no skins would count
    // as completed.
    if (!IsSkinPackReady(SkinPackID) || SkinIDs.empty()) return false;
    return std::ranges::all_of(SkinIDs, [](int id) { return IsEventSkinUnlocked(SkinOf(id)); });
}

// Stricter than `AllEventSkinsUnlocked` about the skins, as it reads only their own lock state and
// not the helper's record; on the other hand it does not wait for the skin pack.
bool SnakeLiveEvent::IsAllEventSkinsUnlocked() const {
    if (SkinIDs.empty()) return false;
    return std::ranges::all_of(SkinIDs, [](int id) {
        const SkinPtr skin = SkinOf(id);
        return skin && !skin->IsLocked();
    });
}

bool SnakeLiveEvent::AllEventSkinsUnlockedIncludingBoss() const {
    // Uses the boss resolved by `SetupLiveEventSkins`, so the answer is false until that has run.
    return AllEventSkinsUnlocked() && _BossSkin && !_BossSkin->IsLocked();
}

bool SnakeLiveEvent::IsAllEventSkinsUnlockedIncludingBoss() const {
    // Looks the boss up by id at each call and so does not depend on the skins having been set up.
    const SkinPtr boss = SkinOf(BossSkinID);
    return IsAllEventSkinsUnlocked() && boss && !boss->IsLocked();
}

// Has two results that are not dates: -1 when none are configured, and the largest 64-bit value
// when all have passed. With dates 100 and 200, a time of 150 gives 200, and 250 gives that
// largest value.
std::int64_t SnakeLiveEvent::NearestEventSkinReminderNotificationDate() const {
    if (EventSkinReminderLocalNotificationDates.empty()) return -1;
    // The dates are Unix seconds, so they are set against the device's Unix second, not its wall clock.
    const std::int64_t now = app::GameTime::GetCurrentTimestamp();
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t date : EventSkinReminderLocalNotificationDates) {
        if (date >= now) nearest = std::min(nearest, date);
    }
    return nearest;
}

bool SnakeLiveEvent::IsPastAllEventNotificationDates() const {
    const std::int64_t now = app::GameTime::GetCurrentTimestamp();
    // A date equal to the present second already counts as past, and an event without dates is
    // past them all.
    return std::ranges::none_of(EventSkinReminderLocalNotificationDates,
                                [now](std::int64_t date) { return date > now; });
}

void SnakeLiveEvent::UpdateParticipationStatus() {
    DidParticipate = std::ranges::count(player::LocalUser::PlayedLiveEventIDs(), ID) > 0;
}

std::string SnakeLiveEvent::GetEventDurationString() const {
    return LiveEventTextHelper::GetEventDurationString(this);
}

void SnakeLiveEvent::SetupLiveEventSkins() {
    if (!SkinController::Current) {
        EventSkins.clear();
        return;
    }
    for (const int id : SkinIDs) {
        const SkinPtr skin = SkinOf(id);
        // One missing skin empties the whole ladder, including the skins just added, and ends the
        // setup before the boss and the active skin are reached.
        if (!skin) {
            EventSkins.clear();
            return;
        }
        // Skins already in the list are not added again, so repeating the setup keeps the ladder's
        // length and order.
        if (std::ranges::find(EventSkins, skin) == EventSkins.end()) EventSkins.push_back(skin);
    }
    for (const int id : PremiumSkinIDs) {
        const SkinPtr skin = SkinOf(id);
        if (!skin) {
            PremiumLiveEventSkins.clear();
            return;
        }
        PremiumLiveEventSkins.push_back(skin);
    }
    _BossSkin = SkinOf(BossSkinID);
    // Has to follow the filling of `EventSkins`, from which the active skin is taken.
    SetupActiveSkin();
    _DidUnlockCurrentActiveSkin = false;
    // Normally only the active skin gathers progress; with this setting all the event's skins do
    // so at once.
    if (app::SharedAppConfig::Tuning().SimultaneousEventProgressEnabled) RegisterAllSkins();
}

void SnakeLiveEvent::SetupActiveSkin() {
    // With the leaderboard on, a completed ladder needs no active skin, so nothing more is
    // registered.
    if (EventSkins.empty() || (AllEventSkinsUnlocked() && EventLeaderboardEnabled())) return;
    if (!_ActiveSkin) {
        // No active skin with an index past 0 means that the ladder has been walked to its end. It
        // must not start over from the first skin; only a reset, which puts the index back to 0,
        // allows that.
        if (_CurrentSkinIndex != 0) return;
        _ActiveSkin = EventSkins.front();
    }
    if (IsEventSkinUnlocked(_ActiveSkin)) _ActiveSkin = GetNextSkin();
    // An event that is only starting soon gets its active skin, but progress towards it is not
    // registered until the event runs.
    if (_ActiveSkin && IsOngoing()) _ActiveSkin->RegisterSkinUnlockCondition();
}

// Walks on from the stored index to the first skin still locked. With three skins of which two are
// unlocked, the index goes from 0 to 2 and the third is returned. Skins already passed are not
// looked at again until the index is reset. `EventSkins` must not be empty, which
// `SetupActiveSkin` checks beforehand.
SkinPtr SnakeLiveEvent::GetNextSkin() {
    const int count = static_cast<int>(EventSkins.size());
    while (_CurrentSkinIndex < count) {
        const SkinPtr& skin = EventSkins[_CurrentSkinIndex];
        if (skin->IsLocked() && !skins::SkinHelper::IsSkinUnlocked(skin->ID)) return skin;
        ++_CurrentSkinIndex;
    }
    // Past the end, the leaderboard decides: with it on there is no active skin and the index
    // stays at the count, such as 3 of 3. With it off the index steps back to 2 and the last skin
    // stays active although it is unlocked.
    if (EventLeaderboardEnabled()) return nullptr;
    _CurrentSkinIndex = count - 1;
    return EventSkins.back();
}

void SnakeLiveEvent::RefreshActiveSkin(bool forced) {
    if (!_DidUnlockCurrentActiveSkin && !forced) return;
    SetupActiveSkin();
    // Cleared so that one unlock moves the ladder on once, however often this is called.
    _DidUnlockCurrentActiveSkin = false;
}

void SnakeLiveEvent::ResetActiveSkin() {
    // Both the skin and the index have to go back, since `SetupActiveSkin` takes the first skin
    // only when there is no active one and the index is 0.
    _ActiveSkin = nullptr;
    _CurrentSkinIndex = 0;
    SetupActiveSkin();
    _DidUnlockCurrentActiveSkin = false;
}

void SnakeLiveEvent::ResetSkins() {
    // Must come before the list is cleared, because it walks `EventSkins` to find the conditions
    // to take off.
    UnRegisterAllSkins();
    _ActiveSkin = nullptr;
    _CurrentSkinIndex = 0;
    EventSkins.clear();
}

void SnakeLiveEvent::RegisterAllSkins() {
    for (const SkinPtr& skin : EventSkins) skin->RegisterSkinUnlockCondition();
}

void SnakeLiveEvent::UnRegisterAllSkins() {
    for (const SkinPtr& skin : EventSkins) skin->UnRegisterSkinUnlockCondition();
}

void SnakeLiveEvent::RegisterActiveSkinUnlockCondition() {
    if (_ActiveSkin) _ActiveSkin->RegisterSkinUnlockCondition();
}

void SnakeLiveEvent::UnRegisterActiveSkinUnlockCondition() {
    if (_ActiveSkin) _ActiveSkin->UnRegisterSkinUnlockCondition();
}

void SnakeLiveEvent::SetupLiveEventSkinSprite() {
    if (EventSkins.empty()) return;
    // A ladder has three skins, but one from the configuration may have fewer; a theme without a picture leaves the
    // skin's own.
    const engine::SpritePtr* pictures[] = {&Sprites.SnakeImage1, &Sprites.SnakeImage2, &Sprites.SnakeImage3};
    // Pictures and skins are paired by position and the shorter list sets the end: two skins take
    // the first two pictures, and a fourth skin keeps its own.
    for (std::size_t i = 0; i < EventSkins.size() && i < std::size(pictures); ++i) {
        if (*pictures[i]) EventSkins[i]->SkinImage = *pictures[i];
    }
    // The boss stands outside the ladder and takes the fourth picture, but only for an event that
    // has ladder skins, given the return at the top.
    if (_BossSkin && Sprites.SnakeImage4) _BossSkin->SkinImage = Sprites.SnakeImage4;
}

}  // namespace liveevents
