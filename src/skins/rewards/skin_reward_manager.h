#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"

namespace app {
struct OnServerTimeRequestCompleteEvent;
}

namespace ui {
class LocalizedNativePopup;
}

namespace game {
struct OnGameStateChangedEvent;
}

namespace skins {

/// Welcomes a player back after a week away with a skin that is still locked. It looks on reaching the main menu, and
/// measures by the server's clock so that setting the device's forward earns nothing.
class SkinRewardManager : public engine::Component {
public:
    static constexpr std::string_view LastLoginTimeStampKey = "LastLoginTimeStamp";

    static inline Ref<SkinRewardManager> Current;

    int RequiredDaysForSkinReward = 7;

    static void TryToShowPopup();
    /// Picks the gift and announces it, if there is anything left to give.
    static void ShowPopup();

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;

    static bool CanShowPopup();
    /// Also records this visit.
    bool ShouldShowPopup();
    void OnServerTime(const app::OnServerTimeRequestCompleteEvent&);
    void OnGameStateChanged(const game::OnGameStateChangedEvent& event);
    void OnPopupDismiss();

    Ref<ui::LocalizedNativePopup> _alertPopup;

    int _freeSkinID = -1;
    std::int64_t _currentLoginTimeStamp = 0;

    DESCRIBE(SkinRewardManager, (engine::Component), _alertPopup, RequiredDaysForSkinReward)
};

}  // namespace skins
