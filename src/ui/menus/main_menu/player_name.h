#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
class TextField;
}  // namespace engine

namespace ui {

/// Keeps a label showing the name that the game uses for the player.
class PlayerNameButton : public engine::Component {
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void OnNameUpdated(const std::string& name);
    void Refresh();

    Ref<engine::Text> _label;

    DESCRIBE(PlayerNameButton, (engine::Component), _label)
};

/// Goes on a text field. After each change it shows for a moment how many characters are left, and it lets no emoji
/// stay at the end.
class FileNameInputField : public engine::Component {
protected:
    void Awake() override;
    void OnDisable() override;
    /// Changes pass unnoticed while this is false.
    virtual bool IsWatching() const { return true; }

    Ref<engine::TextField> _field;

private:
    void OnTextChanged(const std::string& text);
    void ShowCharactersLeft();
    void StartFade();
    void StopFade();

    /// Optional.
    Ref<engine::Text> _charactersLeftText;
    // In seconds.
    float delayBeforeFadeCharactersLeftText = 1;
    float fadeTimeCharactersLeftText = 0.5f;
    bool _isFirstChange = true;

    DESCRIBE(FileNameInputField, (engine::Component), _charactersLeftText, delayBeforeFadeCharactersLeftText,
             fadeTimeCharactersLeftText)
};

/// The field in which the player changes their name.
class PlayerNameInputField : public FileNameInputField {
    void Awake() override;
    void OnEnable() override;
    bool IsWatching() const override;
    void OnEndEdit(const std::string& text);

    DESCRIBE(PlayerNameInputField, (FileNameInputField))
};

}  // namespace ui
