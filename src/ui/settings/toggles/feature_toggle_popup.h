#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "player/settings/global_game_settings.h"
#include "ui/settings/toggles/animated_toggle.h"
#include "ui/shell/popups/popup.h"
#include "ui/shell/popups/popup_transition_animation.h"

namespace ui {

struct FeatureToggleUIData {
    player::PlayerToggleId ID = player::PlayerToggleId::Unknown;
    std::string Name;
    bool ToggleValue = false;
};

/// A feature's name and its switch.
class FeatureToggleUI : public engine::Component {
public:
    using Callback = std::function<void(player::PlayerToggleId, bool isOn)>;

    void SetupUI(FeatureToggleUIData data);
    void SetToggleCallback(Callback callback) { OnToggleCallbackEvent = std::move(callback); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnToggled(bool isOn);

    Ref<engine::Text> _nameText;
    Ref<AnimatedToggle> _toggle;
    FeatureToggleUIData _featureToggleUIData;
    Callback OnToggleCallbackEvent;

    DESCRIBE(FeatureToggleUI, (Component), _nameText, _toggle)
};

/// Lists the features that this player may switch off. A switch takes effect at once, but is stamped, saved and
/// reported only when the popup closes.
class FeatureTogglePopup : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    PopupType Type() const override { return PopupType::ExtraFeaturesPopup; }
    void Show() override { Owner().SetActive(true); }
    void DismissPopup();
    void OnBackButtonPressed() override { DismissPopup(); }

private:
    using PlayerToggleId = player::PlayerToggleId;

    void OnEnable() override;
    void OnDisable() override { app::BackButtonService::TryToUnregisterAction(this); }

    void SetupToggles(const std::vector<player::PlayerToggleData>& toggles);
    void AddFeatureToggle(FeatureToggleUIData data, FeatureToggleUI::Callback callback);
    void RemoveFeatureToggle(PlayerToggleId id);

    void ToggleCallback(PlayerToggleId id, bool isOn);
    void AddOrRemoveUpdatedPlayerToggleList(PlayerToggleId id);
    void SavePlayerToggleDataChanges();
    void ReturnToSettings();

    static void LogToggleInteraction(PlayerToggleId id);
    static void LogPopupInteraction(bool isShown);

    Ref<PopupTransitionAnimation> _transitionAnimation;
    Ref<engine::ScrollView> _scrollRect;
    Ref<engine::SceneObject> _scrollViewContainerRect;
    Ref<FeatureToggleUI> _rowTemplate;

    /// Rows are made once and kept.
    std::map<PlayerToggleId, Ref<FeatureToggleUI>> _featureToggles;
    /// Those that now differ from when the popup opened; nothing until a switch is touched.
    std::optional<std::vector<PlayerToggleId>> _updatedPlayerToggleIDs;

    DESCRIBE(FeatureTogglePopup, (Component), _transitionAnimation, _scrollRect, _scrollViewContainerRect, _rowTemplate,
             DismissPopup)
};

}  // namespace ui
