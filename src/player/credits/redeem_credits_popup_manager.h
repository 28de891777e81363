#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "player/credits/credits_info.h"

namespace player {

/// Hands out the credits that have arrived, and thanks the player for each with an alert that takes its turn in the
/// popup queue. A credit waits until its player's data is in place; skins also for the main menu and for their pack.
class RedeemCreditsPopupManager : public engine::Component {
public:
    static inline Ref<RedeemCreditsPopupManager> Current;

    RedeemCreditsPopupManager();
    ~RedeemCreditsPopupManager() override;

    void OnComplete(const RedeemCreditsCompleteEvent& event);
    /// Hands out whatever has been waiting and need wait no longer.
    void TryToRewardSkins();
    static bool ShouldRewardSkins();

private:
    /// What the popup queue sees of this.
    class Popup;

    struct RewardedAlert {
        std::string title, message, popupSource;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The back end sends a credit only once, so those still waiting are kept across launches.
    void KeepWaitingCredits();
    /// False when the credit has to wait.
    bool Redeem(const CreditsInfo& credit, RedeemCreditType type);
    /// False when none of them could be unlocked yet.
    bool RewardSkins(const CreditsInfo& credit);
    void ShowRewardedAlertView(std::string title, std::string message, std::string popupSource);
    void QueueFirstAlert();
    void Show();
    void OnClose();

    std::unique_ptr<Popup> _popup;
    /// The first is showing or in the popup queue.
    std::deque<RewardedAlert> _alerts;
    bool _isShowing = false;
    std::vector<CreditsInfo> _waitingCredits;

    DESCRIBE(RedeemCreditsPopupManager, (Component))
};

}  // namespace player
