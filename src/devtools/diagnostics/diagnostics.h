#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class DropdownList;
class Text;
class TextField;
}  // namespace engine
namespace app {
class Service;
}

namespace devtools {

/// The frame rate and the heap's size, in a corner of the screen.
class Statman : public engine::Component {
public:
    static constexpr float mMinTimeElapsed = 0.00001f;

    /// Shows or removes the overlay; the developer menu's switch.
    static void Show(bool shown);
    static bool IsShown();

    Ref<engine::Text> FpsText;
    Ref<engine::Text> MemText;
    int FpsFrameInterval = 100;

private:
    void Start() override { Restart(); }
    void Update() override;
    void Restart();

    int mFrameCount = 0;
    float mTimeElapsed = mMinTimeElapsed;
    int mCurrentFps = 0;
    int mLastFps = -1;

    DESCRIBE(Statman, (engine::Component), FpsText, MemText, FpsFrameInterval)
};

/// A panel with the device's identifiers, which it copies to the clipboard; a number of taps on its target shows it.
class ExtraDebugInfoView : public engine::Component {
public:
    static inline Ref<ExtraDebugInfoView> current;

    /// Opens the panel, from the developer menu.
    static void Open();

    void ToggleView();
    void CopyDeviceUdid();
    void Close();

private:
    void Awake() override { current = this; }
    void OnEnable() override;

    int _tapCountToToggle = 8;
    Ref<engine::SceneObject> _canvas;
    Ref<engine::Text> _udidText;
    int _count = 0;
    bool _udidTextCopied = false;
    std::string _idValues;

    DESCRIBE(ExtraDebugInfoView, (engine::Component), _tapCountToToggle, _canvas, _udidText, ToggleView, CopyDeviceUdid,
             Close)
};

/// Asks the back end to grant this device a credit, so that the credit check can be tried.
class RedeemCreditsCheatPopup : public engine::Component {
public:
    /// The settings that name the app to the credits service and unlock its grants.
    static constexpr std::string_view AppIdPrefixSetting = "credits.appIdPrefix";
    static constexpr std::string_view AccessCodeSetting = "credits.accessCode";

    static void Open();

    void OnOkayButton();
    void OnCancelButton();

private:
    void Start() override;
    void OnRequestComplete(const std::string& reply, bool failed);

    Ref<app::Service> _Service;
    Ref<engine::DropdownList> redeemCreditDropdown;
    Ref<engine::TextField> amountText;
    Ref<engine::TextField> metadataText;
    Ref<engine::Text> responseText;

    DESCRIBE(RedeemCreditsCheatPopup, (engine::Component), _Service, redeemCreditDropdown, amountText, metadataText,
             responseText, OnOkayButton, OnCancelButton)
};

}  // namespace devtools
