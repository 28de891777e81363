/*
 * Shows the player's name on a label and lets the player change it in a text field. Both read it
 * through ShownName(), which gives an empty string while there is no nameScript::Current. The
 * label pulls the name on enable, on resume and when the SDK's UI is hidden, and takes it from
 * OnNameUpdated in between. The field sends its changes through OnTextChanged(), which trims the
 * end and then restarts a fading counter; a new name reaches nameScript only when an edit ends.
 */
#include "ui/menus/main_menu/player_name.h"

#include "engine/base/unicode.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/names/name_script.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"

namespace ui {

using game::nameScript;
using sdk::HalvaneSdkEventBridge;

namespace {

constexpr Color CounterColor = Color::White.WithAlpha(0.5f);
// The last code point that fits in one UTF-16 unit; U+1F600, for one, lies above it and takes two.
constexpr char32_t LastBasicCharacter = 0xFFFF;

std::string ShownName() {
    return nameScript::Current ? nameScript::Current->GetName(true, false) : "";
}

}  // namespace

void PlayerNameButton::Awake() {
    if (nameScript::Current) nameScript::Current->SetNameText(_label);
}

void PlayerNameButton::OnEnable() {
    if (nameScript::Current) nameScript::Current->OnNameUpdated.Add(this, &PlayerNameButton::OnNameUpdated);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.Add(this, &PlayerNameButton::Refresh);
    Refresh();
}

// Takes back both subscriptions of OnEnable(), which would otherwise pile up with every enabling.
void PlayerNameButton::OnDisable() {
    if (nameScript::Current) nameScript::Current->OnNameUpdated.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.RemoveAll(this);
}

void PlayerNameButton::OnApplicationPause(bool isPaused) {
    if (!isPaused) Refresh();
}

void PlayerNameButton::OnNameUpdated(const std::string& name) {
    _label->text = name;
}

void PlayerNameButton::Refresh() {
    _label->text = ShownName();
}

void FileNameInputField::Awake() {
    _field = Owner().GetComponent<engine::TextField>();
    _field->onValueChanged.Add(this, &FileNameInputField::OnTextChanged);
}

void FileNameInputField::OnDisable() {
    if (!_charactersLeftText) return;
    StopFade();
    _charactersLeftText->SetAlpha(0);
}

void FileNameInputField::OnTextChanged(const std::string& text) {
    if (!IsWatching()) return;
    std::u32string characters = engine::DecodeUtf8(text);
    // Only the last character is tested, so a run is taken off one per call: "ab" with two emoji
    // after it needs two nested passes, and the innermost goes on to the counter.
    if (!characters.empty() && characters.back() > LastBasicCharacter) {
        characters.pop_back();
        // This comes back here.
        _field->SetText(engine::EncodeUtf8(characters));
        return;
    }
    if (!_charactersLeftText || !IsActiveAndEnabled()) return;
    // The first change to get this far hides the counter; the flag is never set again, so later
    // changes show it.
    if (std::exchange(_isFirstChange, false)) {
        _charactersLeftText->SetAlpha(0);
    } else {
        ShowCharactersLeft();
    }
}

// Stopping comes first, or a fade begun for the previous change would run on over the new count.
void FileNameInputField::ShowCharactersLeft() {
    StopFade();
    _charactersLeftText->color = CounterColor;
    _charactersLeftText->Owner().SetActive(true);
    // Counted in UTF-16 units: with a limit of 20, "Anna" leaves 16.
    _charactersLeftText->text =
        std::to_string(_field->characterLimit - static_cast<int>(engine::Utf16Length(_field->Value())));
    Invoke(&FileNameInputField::StartFade, delayBeforeFadeCharactersLeftText);
}

void FileNameInputField::StartFade() {
    engine::UiTweens::Fade(_charactersLeftText, 0, fadeTimeCharactersLeftText)
        .SetEase(engine::Ease::Linear)
        .OnComplete([counter = _charactersLeftText] { counter->Owner().SetActive(false); });
}

// The counter may be waiting for its fade or already fading, so both the delayed call and the
// tween are ended.
void FileNameInputField::StopFade() {
    CancelInvoke();
    engine::Tweens::Kill(_charactersLeftText);
}

void PlayerNameInputField::Awake() {
    // The base class sets _field, which the next line needs.
    FileNameInputField::Awake();
    _field->onEndEdit.Add(this, &PlayerNameInputField::OnEndEdit);
}

void PlayerNameInputField::OnEnable() {
    _field->SetText(ShownName());
}

bool PlayerNameInputField::IsWatching() const {
    return _field->Interactable();
}

void PlayerNameInputField::OnEndEdit(const std::string& text) {
    // Clicking into the field and out again is no change of name, and must not earn the skin for one.
    if (text.empty()) {
        // Set without notice, so that putting the old name back does not bring up the counter.
        _field->SetTextWithoutNotify(ShownName());
    } else if (nameScript::Current && text != ShownName()) {
        nameScript::Current->SetPlayerName(text);
    }
}

}  // namespace ui
