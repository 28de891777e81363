/*
 * Turns a back press in the main menu into a question whether to quit. The press only sends an
 * OnShowPopupEvent that carries this component; Show then opens the alert, and closing the alert
 * leads to Dismiss. Back-button actions are paused from Show until Dismiss.
 */
#include "game/match/quit_alert.h"

#include "app/input/back_button_service.h"
#include "engine/app/application.h"
#include "engine/scene/registry.h"
#include "engine/ui/alert/alert.h"
#include "game/match/core_game_controller.h"
#include "ui/localization/localization_manager.h"
#include "ui/shell/popups/popup.h"

namespace game {

class QuitAlert : public engine::Component, public app::IBackButtonAction, public ui::IPopup {
public:
    ui::PopupType Type() const override { return ui::PopupType::AppExitPopup; }

    void OnBackButtonPressed() override {
        // In any other state, such as inGame, the press is ignored here.
        if (CoreGameController::current->state() != gameState::onEndMenu) return;
        app::GlobalObserver::NotifyObservers(ui::OnShowPopupEvent(this, false));
    }

    void Show() override {
        // Paired with the call in Dismiss. If one of the two is removed, the service's paused
        // state no longer follows the alert.
        app::BackButtonService::TryToSetPaused(true);
        engine::Alert::Show({.title = ui::Localized("QuitSnakeAlertTitle"),
                             .message = ui::Localized("QuitSnakeAlertMessage"),
                             .buttons = {{ui::Localized("YesText"), [] { engine::Application::Quit(); }},
                                         {ui::Localized("NoText"), {}}},
                             .onDismiss = [self = Ref(this)] {
                                 // The alert may outlast this component, so the callback holds a
                                 // Ref and tests it before use.
                                 if (self) self->Dismiss();
                             }});
    }

private:
    void OnEnable() override { app::BackButtonService::TryToRegisterAction(this, false); }
    void OnDisable() override { app::BackButtonService::TryToUnregisterAction(this); }

    void Dismiss() {
        app::GlobalObserver::NotifyObservers(ui::OnPopupDismissedEvent(this, true));
        app::BackButtonService::TryToSetPaused(false);
    }

    DESCRIBE(QuitAlert, (engine::Component))
};

void RegisterQuitAlert() {
    engine::Registry::Add<QuitAlert>();
}

}  // namespace game
