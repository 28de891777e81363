#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/hud/top_list/top_list_rows.h"
#include "game/hud/top_list/top_list_states.h"
#include "game/hud/top_list/top_list_view.h"

namespace analytics {
class ProgressCheckpointLogging;
}

namespace game {

/// The top list during a match, refreshed once a second. Each refresh also feeds the player's place to the statistics
/// and to the rank checkpoints.
class InGameLeaderboard : public engine::Component, public IInGameLeaderboardStateChangedListener {
public:
    struct InitParams {
        std::shared_ptr<IInGameLeaderboardDatasource> Datasource;
        std::shared_ptr<IInGameLeaderboardItemsFormatter> Formatter;
        std::shared_ptr<IInGameLeaderboardColorSettings> ColorSettings;
    };

    static constexpr float PANEL_Y_POS = -12.2000103f;
    /// Null until it is first shown.
    static inline Ref<InGameLeaderboard> Current;

    InGameLeaderboard();
    ~InGameLeaderboard() override;

    /// For each start and revive; it opens at full size.
    void Initialize(InitParams initParams);
    void ShowView() { _view->Owner().SetActive(true); }
    void HideView() { _view->Owner().SetActive(false); }

    void ResetProgressCheckpointLogging();
    void LogProgressCheckpointsReached();

    void OnLeaderboardStateChanged(const InGameLeaderboardState& state) override;

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine KeepRefreshing();
    void Refresh();

    Vec3 _panelScale{0.8f};
    Ref<InGameLeaderboardStateController> _stateController;
    Ref<InGameLeaderboardView> _view;
    Ref<InGameLeaderBoardBackgroundSpriteProvider> _backgroundSpriteProvider;

    std::shared_ptr<IInGameLeaderboardDatasource> _datasource;
    std::shared_ptr<IInGameLeaderboardItemsFormatter> _formatter;
    std::shared_ptr<IInGameLeaderboardColorSettings> _colorSettings;
    int _visibleCount = 0;
    bool _alwaysIncludePlayer = false;
    std::unique_ptr<analytics::ProgressCheckpointLogging> _progressCheckpointLogging;
    /// Kept for its buffers.
    InGameLeaderboardView::UpdateViewParams _shown;

    DESCRIBE(InGameLeaderboard, (engine::Component), _panelScale, _stateController, _view, _backgroundSpriteProvider)
};

}  // namespace game
