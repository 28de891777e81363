#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/boosts/boost_type.h"
#include "game/match/game_state.h"
#include "liveevents/events/base_live_event.h"
#include "liveevents/theme/live_event_theme.h"
#include "skins/catalogue/skin.h"

namespace liveevents {

/// Which skins the computer snakes of an event's matches wear.
enum class AIUsableSkinsGroup { AllSkins, AllEventSkins, OnlyCurrentEventSkins };
enum class EventLeaderboardType { Disabled = -1, BracketsAPI = 2 };
DESCRIBE_ENUM(EventLeaderboardType, Disabled, BracketsAPI)
enum class LastChanceStep { Step0 = -1, Step1, Step2, Step3, Step4 };
DESCRIBE_ENUM(LastChanceStep, Step0, Step1, Step2, Step3, Step4)

/// The game's live event: its row turned into typed data, its theme, and its ladder of three skins to earn with a
/// boss skin above them. It keeps a cursor of its own over the ladder, beside the manager's.
class SnakeLiveEvent : public BaseLiveEvent {
public:
    SnakeLiveEventSprites Sprites;
    SnakeLiveEventFonts Fonts;
    SnakeLiveEventLocalization Localization;
    SnakeLiveEventUI UI;
    SnakeLiveEventSounds Sounds;
    std::string StepLogPrefix;
    std::vector<int> SkinIDs;
    /// Unix seconds.
    std::vector<std::int64_t> EventSkinReminderLocalNotificationDates;
    std::vector<std::shared_ptr<game::PelletBoost>> PelletBoosts;
    int EventTransformationSkinID = 0;
    std::vector<int> PremiumSkinIDs;
    /// Below 0 for none.
    int BossSkinID = -1;
    int SkinPackID = 0;
    game::GameMode EventType = game::GameMode::VSAI;
    EventLeaderboardType LeaderboardType = EventLeaderboardType::Disabled;
    int LeaderboardRequiredValue = 0;
    liveevents::AIUsableSkinsGroup AIUsableSkinsGroup = AIUsableSkinsGroup::AllSkins;
    bool DidParticipate = false;
    bool LastChanceAvailabilityInNextMonthLE = true;
    int LastChanceAvailabilityDay = 30;
    skins::SkinList EventSkins;
    skins::SkinList PremiumLiveEventSkins;

    static bool EventLeaderboardEnabled();

    /// The styled title of the UI row, else the event's own, else its name.
    std::string Title() const;
    skins::SkinPtr BossSkin() const { return _BossSkin; }
    skins::SkinPtr ActiveSkin() const { return _ActiveSkin; }
    int CurrentSkinIndex() const { return _CurrentSkinIndex; }

    /// The theme is there, the skin pack is ready, and the event is ready and due, or running.
    bool IsDoneLoading() const;
    bool IsAssetsDoneLoading() const;
    /// With the skin pack ready, every ladder skin is won, by its condition or otherwise.
    bool AllEventSkinsUnlocked() const;
    /// Every ladder skin's condition is complete.
    bool IsAllEventSkinsUnlocked() const;
    bool AllEventSkinsUnlockedIncludingBoss() const;
    bool IsAllEventSkinsUnlockedIncludingBoss() const;

    /// -1 without dates; the largest value once all are past.
    std::int64_t NearestEventSkinReminderNotificationDate() const;
    bool IsPastAllEventNotificationDates() const;
    void UpdateParticipationStatus();
    std::string GetEventDurationString() const;

    // The event's own ladder cursor.
    void SetupLiveEventSkins();
    void SetupActiveSkin();
    skins::SkinPtr GetNextSkin();
    void RefreshActiveSkin(bool forced);
    void ResetActiveSkin();
    void ResetSkins();
    void SetActiveSkin(skins::SkinPtr skin) { _ActiveSkin = std::move(skin); }
    void RegisterAllSkins();
    void UnRegisterAllSkins();
    void RegisterActiveSkinUnlockCondition();
    void UnRegisterActiveSkinUnlockCondition();
    /// Gives the theme the pictures of the ladder skins and the boss that exist.
    void SetupLiveEventSkinSprite();

protected:
    bool ValidatePreviousEvent() override;
    void ParseContent(const std::string& /*contentString*/) override {}
    std::pair<bool, std::string> ValidateLoad() override;
    void OnConfigUpdated(const app::LiveEventConfig& config) override;

private:
    skins::SkinPtr _BossSkin;
    bool _DidUnlockCurrentActiveSkin = false;
    int _CurrentSkinIndex = 0;
    skins::SkinPtr _ActiveSkin;
};

class SnakeLiveEventGenerator : public BaseLiveEventGenerator {
public:
    std::shared_ptr<BaseLiveEvent> Generate() const override { return std::make_shared<SnakeLiveEvent>(); }

private:
    DESCRIBE(SnakeLiveEventGenerator, (BaseLiveEventGenerator))
};

/// Whether the skin is won, by its condition or by other means.
bool IsEventSkinUnlocked(const skins::SkinPtr& skin);

/// A share of the event, for a screen that keeps it between frames: it stays whole for as long as that screen shows it,
/// even once its row has been disabled. Null for null.
inline std::shared_ptr<SnakeLiveEvent> Hold(SnakeLiveEvent* event) {
    return event ? std::static_pointer_cast<SnakeLiveEvent>(event->shared_from_this()) : nullptr;
}
inline std::shared_ptr<const SnakeLiveEvent> Hold(const SnakeLiveEvent* event) {
    return event ? std::static_pointer_cast<const SnakeLiveEvent>(event->shared_from_this()) : nullptr;
}

}  // namespace liveevents
