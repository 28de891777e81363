#pragma once

#include "app/features/feature.h"
#include "engine/base/event.h"
#include "player/profile/profile_records.h"

namespace player {

/// Keeps the player's streak of daily visits, which some skins are unlocked by. A day that advanced the
/// count is reported once the player has stayed a minute.
class DailyLoginTrackingFeature : public engine::Object,
                                  public app::IFeature,
                                  public app::IFeatureResume,
                                  public app::IFeatureUpdate,
                                  public app::IFeatureDestroy {
public:
    static constexpr float GAME_ENGAGEMENT_DAY_TIME_REQUIREMENT_SECONDS = 60;

    /// A copy of the profile's, as of the last refresh.
    DailyLoginTracker Tracker;

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    app::IFeature* Init(app::IContext* context) override;
    void OnResume() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    void RefreshData();

private:
    void CheckAndUpdate();
    void Advance(std::int64_t today);
    void SaveTracker() const;
    void ReportEngagement() const;

    engine::ListenerId _serverTimeListener{};
    float engagementTime = 0;
    bool shouldUpdate = false;
    bool _isEnabled = false;
};

}  // namespace player
