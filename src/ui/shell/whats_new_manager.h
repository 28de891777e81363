#pragma once

#include <string>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/text.h"
#include "ui/shell/popups/popup.h"

namespace app {
struct WhatsNewConfig;
}

namespace ui {

/// Tells the player, once, what an update has brought. The configuration's first enabled what's-new row names the
/// version codes it is for and the text; a version code that the same row lists beside one already served counts as
/// served. The popup is this component, and the panel that it shows is `WhatsNewUI`.
class WhatsNewManager : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    static constexpr const char* LastShownVersionKey = "WhatsNewPopupLastShownVersion";

    static inline Ref<WhatsNewManager> Manager;

    /// On entering the main menu: shows the popup when it is due.
    static void OnStateChanged();
    static bool ShouldShowWhatsNewPopup();
    static bool HasShownWhatsNewInCurrentVersion();
    static bool HasWhatsNewContent();
    /// The first enabled row, or null.
    static const app::WhatsNewConfig* GetCurrentWhatsNew();
    /// Only when nothing else is on screen; the version counts as served only once the popup has shown.
    static void ShowWhatsNewPopup();
    static std::string GetWhatsNewText();

    PopupType Type() const override { return PopupType::WhatsNew; }
    void Show() override;
    void OnBackButtonPressed() override { DismissWhatsNewPopup(); }

    void OnCloseButtonPressed() { DismissWhatsNewPopup(); }
    void OnOkayButtonPressed() { DismissWhatsNewPopup(); }
    void DismissWhatsNewPopup();

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<engine::SceneObject> WhatsNewUI;

    DESCRIBE(WhatsNewManager, (engine::Component), WhatsNewUI, OnCloseButtonPressed, OnOkayButtonPressed)
};

/// Fills the popup's text from the current row.
class WhatsNewUIController : public engine::Component {
    void Start() override;
    void OnEnable() override;
    void UpdateDescription();

    Ref<engine::Text> WhatsNewTitle;
    Ref<engine::Text> WhatsNewDescription;
    Ref<engine::Text> WhatsNewOkayButtonText;
    bool _isReady = false;

    DESCRIBE(WhatsNewUIController, (engine::Component), WhatsNewTitle, WhatsNewDescription, WhatsNewOkayButtonText)
};

}  // namespace ui
