#pragma once

#include <string>

#include "app/input/back_button_service.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/text.h"
#include "ui/shell/popups/popup.h"

namespace ui {

/// Stands between the player and the loss of all progress: its button works only once the confirmation word is typed.
class GameResetConfirmationController : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    /// After a reset, just before the main menu. Whoever keeps anything about the player forgets it now.
    static inline engine::Event<> OnGameFinishedResetting;

    PopupType Type() const override { return PopupType::GameResetConfirmationPopup; }
    void Show() override { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    void OnNewStringInput();
    void OnResetButtonPressed();
    void OnCancelButtonPressed();
    void OnBackButtonPressed() override;

    /// Whether exactly the confirmation word has been typed.
    bool DidInputDelete() const;
    /// In capitals.
    static std::string GetLocalizedConfirmText();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ShowMessage();
    void SetConfirmable(bool isConfirmable);
    void Cancel(std::string_view interaction);

    Ref<engine::TextField> _inputField;
    Ref<engine::Button> _confirmButton;
    Ref<engine::Image> _confirmButtonImage;
    engine::SpritePtr _confirmButtonEnabledSprite;
    engine::SpritePtr _confirmButtonDisabledSprite;
    Ref<engine::Text> _resetMessage;
    /// A reset takes some frames, and can be neither repeated nor called off.
    bool _isResetting = false;

    DESCRIBE(GameResetConfirmationController, (Component), _inputField, _confirmButton, _confirmButtonImage,
             _confirmButtonEnabledSprite, _confirmButtonDisabledSprite, _resetMessage, OnNewStringInput,
             OnResetButtonPressed, OnCancelButtonPressed)
};

}  // namespace ui
