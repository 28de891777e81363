#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace platform {

class AccessService;

/// The SDK's own UI, over the game's: the access button, and the overlay in which the player picks or adds a profile
/// or signs out. It only shows the state of the AccessService and passes the player's choices on. The game's
/// cursor is off meanwhile, so it reads the pad itself.
class AccessOverlay : public engine::Component {
public:
    /// The objects are made from the template "platform/access_overlay" when there is first something to show.
    static void AttachTo(AccessService& access);

private:
    void Update() override;
    void Refresh();
    /// Its texts follow the language that the game speaks.
    void SpeakTheGamesLanguage();
    /// The stick steps from button to button.
    void FollowPad();

    void OnOpen();
    void OnClose();
    void OnPick(int card);
    void OnAdd();
    void OnSignOut();

    Ref<engine::SceneObject> _button;
    Ref<engine::SceneObject> _popup;
    /// One for each profile that the store can hold, with the children "Name" and "Current".
    std::vector<Ref<engine::SceneObject>> _cards;
    Ref<engine::SceneObject> _add;
    std::vector<Ref<engine::SceneObject>> _whileSignedIn;
    Ref<engine::SceneObject> _whileSignedOut;
    /// Points at the button that the pad would press.
    Ref<engine::SceneObject> _padPointer;
    Ref<AccessService> _access;
    int _padChoice = 0;
    bool _isStickPushed = false;
    std::string _language;
    /// With {0} for its number, for a profile without a handle.
    std::string _profileName;

    DESCRIBE(AccessOverlay, (Component), _button, _popup, _cards, _add, _whileSignedIn, _whileSignedOut, _padPointer,
             OnOpen, OnClose, OnPick, OnAdd, OnSignOut)
};

}  // namespace platform
