#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace platform {

class NotificationService;

/// The desktop's notification shade: what the system displays while the game is away, shown when the game comes
/// back and its screen is ready for it. It comes as a heads-up of the newest card over the top of the screen, which
/// opens to the whole list; unopened it goes once it has been in view long enough to read. A tap on a card opens that
/// notification, as a tap on a phone's would, and puts the shade away as the close button does, until something new
/// arrives. It stands aside while a popup or an alert is up, and comes back as they close.
class NotificationTray : public engine::Component {
public:
    /// Makes the shade from the template "platform/notification_tray"; it looks for what fell due every second.
    static void AttachTo(NotificationService& service);
    /// Whether the game's screen may take the shade now: the game says no while it loads and while its menu's popups
    /// come one after another. Unset, the shade never waits.
    static inline std::function<bool()> IsScreenReady;

private:
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void Refresh();
    std::vector<std::size_t> Listed();
    /// Waits for the screen to be ready for a moment on end, past the short gaps between popups.
    void WaitForTheScreen();
    void ShowAsDue();

    void OnOpen(int card);
    void OnClose();
    void OnExpand();

    Ref<engine::SceneObject> _shade;
    /// With the children "Title", "Body" and "When".
    std::vector<Ref<engine::SceneObject>> _cards;
    Ref<engine::SceneObject> _more;
    NotificationService* _service = nullptr;
    std::size_t _shownCount = 0;
    bool _isPutAway = false;
    /// A popup, an overlay or an alert is over it.
    bool _isCovered = false;
    double _lastLook = 0;
    /// From launch and from each return until the screen is ready.
    bool _isHeldBack = true;
    double _readySince = -1;
    /// Opened to the whole list; otherwise the newest card alone.
    bool _isExpanded = false;
    /// How long the heads-up has been in view.
    double _inView = 0;
    double _lastUpdate = 0;

    DESCRIBE(NotificationTray, (Component), _shade, _cards, _more, OnOpen, OnClose, OnExpand)
};

}  // namespace platform
