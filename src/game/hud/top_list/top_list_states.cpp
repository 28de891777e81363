/*
 * Cycles the in-game top list through three sizes, from expanded to collapsed to minimized and
 * back, one step for each accepted press. Each state object gives its row count and builds its
 * successor, while the controller owns the current state and swaps it. Entering a state tells the
 * listener first and then starts the tweens; the end of the panel's resize clears the flag that
 * holds back further presses.
 */
#include "game/hud/top_list/top_list_states.h"

#include "app/config/shared_app_config.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/top_list/top_list_view.h"

namespace game {
namespace {

constexpr float AnimationSeconds = 0.25f;

using StatePtr = std::unique_ptr<InGameLeaderboardState>;

class ExpandedInGameLeaderboardState : public InGameLeaderboardState {
public:
    using InGameLeaderboardState::InGameLeaderboardState;

    void EnterState(std::function<void()> onComplete) override { Unfold(1, 0, std::move(onComplete)); }
    int VisibleCount() const override { return app::SharedAppConfig::Tuning().TopListPlayerCount; }
    StatePtr NextState() const override;
};

class MinimizedInGameLeaderboardState : public InGameLeaderboardState {
public:
    using InGameLeaderboardState::InGameLeaderboardState;

    void EnterState(std::function<void()> onComplete) override {
        Unfold(-1, -200, std::move(onComplete));
        // Runs as soon as the tweens have started, not when they end, so the crown and the columns
        // are gone while the panel still shrinks.
        view.DisableChildViews();
    }
    // SetState calls this before the next state enters, so the expanded list finds its crown and
    // columns enabled again.
    void ExitState() override { view.EnableChildViews(); }
    int VisibleCount() const override { return 0; }
    StatePtr NextState() const override {
        return std::make_unique<ExpandedInGameLeaderboardState>(stateChangedListener, view);
    }
};

class CollapsedInGameLeaderboardState : public InGameLeaderboardState {
public:
    using InGameLeaderboardState::InGameLeaderboardState;

    void EnterState(std::function<void()> onComplete) override { Unfold(1, -120, std::move(onComplete)); }
    int VisibleCount() const override { return 3; }
    StatePtr NextState() const override {
        return std::make_unique<MinimizedInGameLeaderboardState>(stateChangedListener, view);
    }
};

// Defined down here because it needs the complete collapsed class, which in turn reaches back to
// this one through the minimized state.
StatePtr ExpandedInGameLeaderboardState::NextState() const {
    return std::make_unique<CollapsedInGameLeaderboardState>(stateChangedListener, view);
}

}  // namespace

void InGameLeaderboardState::Unfold(float buttonScaleY, float panelHeightDelta,
                                    std::function<void()> onComplete) const {
    // The controller already holds the new state at this point, so the listener reads the new
    // VisibleCount before the panel starts to move.
    stateChangedListener.OnLeaderboardStateChanged(*this);
    engine::Tweens::ScaleY(view.CollapseButton(), buttonScaleY, AnimationSeconds);
    engine::UiTweens::Resize(view.MainPanel(), {0, panelHeightDelta}, AnimationSeconds)
        .OnComplete(std::move(onComplete));
}

void InGameLeaderboardStateController::Initialize(IInGameLeaderboardStateChangedListener& listener) {
    SetState(std::make_unique<ExpandedInGameLeaderboardState>(listener, *_view));
}

void InGameLeaderboardStateController::OnTogglePressed() {
    if (_animating || !_state) return;
    // Set before SetState, so that a completion arriving during that call is not overwritten
    // afterwards.
    _animating = true;
    SetState(_state->NextState());
}

void InGameLeaderboardStateController::SetState(std::unique_ptr<InGameLeaderboardState> state) {
    if (_state) _state->ExitState();
    _state = std::move(state);
    // The callback tests its Ref because the resize may finish after the controller has gone.
    _state->EnterState([self = Ref(this)] {
        if (self) self->_animating = false;
    });
}

}  // namespace game
