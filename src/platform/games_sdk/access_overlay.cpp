#include "platform/games_sdk/access_overlay.h"

#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/ui/ui_language.h"

#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "platform/games_sdk/access_service.h"
#include "platform/screen_texts.h"

namespace platform {
namespace {

using engine::Gamepads;

/// How far the stick has to go for a step.
constexpr float StepDeflection = 0.5f;

constexpr std::string_view OverlayTexts = "access_overlay";

void SetText(engine::SceneObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
}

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
            engine::UiLanguage::Changed.Add(overlay.Get(), &AccessOverlay::Refresh);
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

void AccessOverlay::SpeakTheGamesLanguage() {
    const std::string language = engine::UiLanguage::Code();
    if (language == _language) return;
    _language = language;
    SetText(_popup->FindChild("Panel/Ribbon/Title"), ScreenText(OverlayTexts, "title", "Who's playing?"));
    SetText(_whileSignedOut, ScreenText(OverlayTexts, "hint", "Pick a profile to play. Each keeps its own progress."));
    SetText(_add->FindChild("Name"), ScreenText(OverlayTexts, "add", "New"));
    for (const auto& object : _whileSignedIn)
        SetText(object->FindChild("Label"), ScreenText(OverlayTexts, "signOut", "Sign out"));
    _profileName = ScreenText(OverlayTexts, "profile", "Profile {0}");
    UseLanguageFont(Owner());
}

void AccessOverlay::Refresh() {
    SpeakTheGamesLanguage();
    const ProfileStore& store = _access->Store();
    const StoredProfile* current = store.Current();
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        engine::SceneObject& card = *_cards[index];
        card.SetActive(index < store.Profiles().size());
        if (!card.ActiveSelf()) continue;
        const StoredProfile& profile = store.Profiles()[index];
        // A profile is not a player: the game names its player, and only a handle would be shared.
        card.FindChild("Name")->GetComponent<engine::Text>()->text =
            profile.handle.empty() ? engine::Format(_profileName, index + 1) : profile.handle;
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
