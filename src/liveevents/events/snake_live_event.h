#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "liveevents/theme/live_event_theme.h"
#include "skins/catalogue/skin.h"

namespace game {
struct PelletBoost;
}

namespace liveevents {

/// Which skins the computer snakes of an event's matches wear.
enum class AIUsableSkinsGroup { AllSkins, AllEventSkins, OnlyCurrentEventSkins };
enum class LastChanceStep { Step0 = -1, Step1, Step2, Step3, Step4 };

/// An event between two dates. Nothing makes one from the configuration yet; this is the shape that the rest of the
/// game reads, and it answers as an event that never begins.
class BaseLiveEvent {
public:
    static inline engine::Event<> OnLiveEventStartedEvent;

    int ID = 0;
    std::string Name;
    std::string LoggingID;
    /// In Unix seconds.
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    bool IsActive() const { return false; }
    bool IsOngoing() const { return false; }
    bool IsReady() const { return false; }
    bool IsStartingSoon() const { return false; }
};

/// An event with a theme and a ladder of skins to earn.
class SnakeLiveEvent : public BaseLiveEvent {
public:
    std::vector<int> SkinIDs;
    skins::SkinList EventSkins;
    int SkinPackID = 0;
    /// Below 0 for none.
    int BossSkinID = -1;
    /// -1 for none.
    int LeaderboardType = -1;
    /// The rank that wins the event board's reward, as the event's row gives it.
    int LeaderboardRequiredValue = 0;
    liveevents::AIUsableSkinsGroup AIUsableSkinsGroup = AIUsableSkinsGroup::AllSkins;
    std::vector<std::shared_ptr<game::PelletBoost>> PelletBoosts;
    SnakeLiveEventSprites Sprites;
    SnakeLiveEventLocalization Localization;
    SnakeLiveEventUI UI;
    SnakeLiveEventSounds Sounds;
    SnakeLiveEventFonts Fonts;

    std::string Title() const { return Name; }
    /// The skin that is to be earned next.
    skins::SkinPtr ActiveSkin() const { return nullptr; }
    skins::SkinPtr BossSkin() const { return nullptr; }
    bool AllEventSkinsUnlocked() const { return false; }
    bool IsDoneLoading() const { return false; }

    void UnRegisterAllSkins() {}
    void ResetActiveSkin() {}
};

}  // namespace liveevents
