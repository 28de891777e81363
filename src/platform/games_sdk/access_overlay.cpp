#include "platform/games_sdk/access_overlay.h"

#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/graphics/text.h"
#include "platform/games_sdk/access_service.h"

namespace platform {

void AccessOverlay::AttachTo(AccessService& access) {
    engine::Registry::Add<AccessOverlay>();
    access.Changed.Add([&access, overlay = Ref<AccessOverlay>()]() mutable {
        // A destroyed overlay is not made again: the engine is stopping.
        if (overlay.IsDestroyed()) return;
        if (!overlay) {
            engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("platform/access_overlay"));
            root.KeepAcrossScenes();
            overlay = root.GetComponent<AccessOverlay>();
            overlay->_access = &access;
        }
        overlay->Refresh();
    });
}

void AccessOverlay::Update() {
    if (!_popup->ActiveSelf() || engine::Alert::IsShowing()) return;
    // In every frame, because an alert that closes gives the keys back to the game.
    engine::InputActions::GiveKeysTo(this);
    if (engine::Input::WasPressed(engine::Key::Escape)) OnClose();
}

void AccessOverlay::Refresh() {
    const ProfileStore& store = _access->Store();
    const StoredProfile* current = store.Current();
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        engine::SceneObject& card = *_cards[index];
        card.SetActive(index < store.Profiles().size());
        if (!card.ActiveSelf()) continue;
        const StoredProfile& profile = store.Profiles()[index];
        card.FindChild("Name")->GetComponent<engine::Text>()->text =
            profile.handle.empty() ? fmt::format("Player {}", index + 1) : profile.handle;
        card.FindChild("Current")->SetActive(&profile == current);
    }
    _add->SetActive(!store.IsFull());
    for (const auto& object : _whileSignedIn) object->SetActive(current != nullptr);
    _whileSignedOut->SetActive(!current);
    _button->SetActive(_access->IsButtonShown());
    const bool isClosing = _popup->ActiveSelf() && !_access->IsOverlayOpen();
    if (isClosing && !engine::Alert::IsShowing()) engine::InputActions::GiveKeysTo(nullptr);
    _popup->SetActive(_access->IsOverlayOpen());
}

void AccessOverlay::OnOpen() {
    _access->OpenOverlay();
}

void AccessOverlay::OnClose() {
    _access->CloseOverlay();
}

void AccessOverlay::OnPick(int card) {
    _access->Pick(_access->Store().Profiles().at(card).id);
}

void AccessOverlay::OnAdd() {
    _access->AddProfile();
}

void AccessOverlay::OnSignOut() {
    _access->SignOut();
}

}  // namespace platform
