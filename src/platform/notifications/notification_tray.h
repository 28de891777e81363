#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace platform {

class NotificationService;

/// The desktop's notification shade: what the system displays while the game is away, shown when the game comes
/// back. A tap on a card opens that notification, as a tap on a phone's would, and puts the shade away as the close
/// button does, until something new arrives. It stands aside while a popup or an alert is up, and comes back as they
/// close.
class NotificationTray : public engine::Component {
public:
    /// Makes the shade from the template "platform/notification_tray"; it looks for what fell due every second.
    static void AttachTo(NotificationService& service);

private:
    void Update() override;
    void Refresh();
    std::vector<std::size_t> Listed();

    void OnOpen(int card);
    void OnClose();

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

    DESCRIBE(NotificationTray, (Component), _shade, _cards, _more, OnOpen, OnClose)
};

}  // namespace platform
