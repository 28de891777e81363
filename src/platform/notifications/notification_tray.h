#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace platform {

class NotificationService;

/// The desktop's notification shade: what the system displays while the game is away, shown when its turn comes
/// among the game's menu popups, after all of them. It comes as a heads-up of the newest card over the top of the
/// screen, which opens to the whole list; unopened it goes once it has been in view long enough to read. A tap on a
/// card opens that notification, as a tap on a phone's would, and puts the shade away as the close button does, until
/// something new arrives. Its turn ends when the game leaves the menu; while a popup or an alert is up it stands aside,
/// and it comes back as they close.
class NotificationTray : public engine::Component {
public:
    /// Makes the shade from the template "platform/notification_tray"; it looks for what fell due every second.
    static void AttachTo(NotificationService& service);
    static inline Ref<NotificationTray> Current;
    /// Cards came that the player has not seen yet: the shade would take a turn.
    static inline engine::Event<> NewsArrived;

    /// It has cards that the player has not put away.
    bool HasNews();
    /// The screen is the shade's until `EndTurn`, but for what lies over it.
    void TakeTurn();
    void EndTurn();

private:
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;
    void Refresh();
    std::vector<std::size_t> Listed();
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
    /// Given by the game, from launch and from each return on.
    bool _hasTurn = false;
    /// From its turn until the menu has come in.
    double _turnSince = -1;
    /// Opened to the whole list; otherwise the newest card alone.
    bool _isExpanded = false;
    /// How long the heads-up has been in view.
    double _inView = 0;
    double _lastUpdate = 0;

    DESCRIBE(NotificationTray, (Component), _shade, _cards, _more, OnOpen, OnClose, OnExpand)
};

}  // namespace platform
