#pragma once

#include "ui/menus/main_menu/end_menu_ui.h"

namespace ui {

/// The title screen. Its one button starts the tutorial for a new player, and fetches the cloud save for one who has
/// played before.
class ClassicEndMenuUI : public EndMenuUI {
public:
    static inline Ref<ClassicEndMenuUI> Current;
    /// The player asked for the cloud save.
    static inline engine::Event<> OnStartSyncing;

    EndUIMenuType menuType() const override { return EndUIMenuType::ClassicEndMenu; }

    void StartSync();
    /// Does nothing while the sync button shows.
    void EnableTutorialStart();
    void EnableSyncStart();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Only the start and skin buttons; the rest keep the press feedback of their scene.
    void SetButtonsTransition(engine::Transition transition) override;
    void ResetMenuUI() override;
    Routine StartShowMenuAnimation() override;
    Routine StartHideMenuAnimation(Callback next) override;
    Routine StartHideMenuAnimationWithCallback(Callback callback) override;

    Ref<engine::SceneObject> _tutorialStart;
    Ref<engine::SceneObject> _syncStart;
    Ref<engine::Button> _syncButton;
    Ref<engine::Button> _tutorialButton;
    Ref<engine::SceneObject> StartPanelUI;
    Ref<engine::RectTransform> startPanelTransform;

    DESCRIBE(ClassicEndMenuUI, (EndMenuUI), _tutorialStart, _syncStart, _syncButton, _tutorialButton, StartPanelUI,
             startPanelTransform, StartSync)
};

}  // namespace ui
