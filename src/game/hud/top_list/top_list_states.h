#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace game {

class InGameLeaderboardState;
class InGameLeaderboardView;

class IInGameLeaderboardStateChangedListener {
public:
    virtual void OnLeaderboardStateChanged(const InGameLeaderboardState& state) = 0;

protected:
    ~IInGameLeaderboardStateChangedListener() = default;
};

/// One of the three sizes of the top list.
class InGameLeaderboardState {
public:
    InGameLeaderboardState(IInGameLeaderboardStateChangedListener& listener, InGameLeaderboardView& listView)
        : stateChangedListener(listener), view(listView) {}
    virtual ~InGameLeaderboardState() = default;

    virtual void EnterState(std::function<void()> onStateEnterComplete) = 0;
    virtual void ExitState() {}
    virtual int VisibleCount() const = 0;
    virtual std::unique_ptr<InGameLeaderboardState> NextState() const = 0;

protected:
    /// Tells the listener, and animates the button and the panel.
    void Unfold(float buttonScaleY, float panelHeightDelta, std::function<void()> onComplete) const;

    IInGameLeaderboardStateChangedListener& stateChangedListener;
    InGameLeaderboardView& view;
};

/// Steps the top list through expanded, collapsed and minimized.
class InGameLeaderboardStateController : public engine::Component {
public:
    void Initialize(IInGameLeaderboardStateChangedListener& listener);
    /// Ignored while the last one is still being animated.
    void OnTogglePressed();

private:
    void SetState(std::unique_ptr<InGameLeaderboardState> state);

    Ref<InGameLeaderboardView> _view;
    std::unique_ptr<InGameLeaderboardState> _state;
    bool _animating = false;

    DESCRIBE(InGameLeaderboardStateController, (engine::Component), _view, OnTogglePressed)
};

}  // namespace game
