#include "platform/games_sdk/access_overlay.h"

#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "platform/games_sdk/access_service.h"

namespace platform {
namespace {

using engine::Gamepads;

/// How far the stick has to go for a step.
constexpr float StepDeflection = 0.5f;

}  // namespace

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
    if (engine::Input::WasPressed(engine::Key::Escape) || Gamepads::WasPressed(engine::PadButton::Cancel)) {
        OnClose();
    } else {
        FollowPad();
    }
}

void AccessOverlay::FollowPad() {
    _padPointer->SetActive(Gamepads::IsAnyConnected());
    if (!Gamepads::IsAnyConnected()) return;

    // Right and down lead on, left and up back.
    const float push = Gamepads::Direction().x - Gamepads::Direction().y;
    const bool wasPushed = std::exchange(_isStickPushed, std::abs(push) > StepDeflection);
    if (_isStickPushed && !wasPushed) _padChoice += push > 0 ? 1 : -1;

    const auto buttons = _popup->GetComponentsInChildren<engine::Button>();
    _padChoice = std::clamp(_padChoice, 0, static_cast<int>(buttons.size()) - 1);
    engine::Button& chosen = *buttons[_padChoice];
    _padPointer->SetPosition(chosen.Owner().Position());
    if (Gamepads::WasPressed(engine::PadButton::Confirm)) chosen.onClick.Invoke();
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
        if (&profile == current) _padChoice = static_cast<int>(index);
    }
    _add->SetActive(!store.IsFull());
    for (const auto& object : _whileSignedIn) object->SetActive(current != nullptr);
    _whileSignedOut->SetActive(!current);
    if (!current) _padChoice = 0;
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
