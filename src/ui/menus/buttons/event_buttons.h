#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "liveevents/theme/live_event_sprite_type.h"
#include "ui/menus/buttons/button_ui_data.h"

namespace app {
struct OnNetworkConnectionChangedEvent;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace liveevents {
class ChangeableTexture;
struct OnFinishLoadingEventAssetsEvent;
struct OnLiveEventEndedEvent;
struct UpdateUIEvent;
}  // namespace liveevents

namespace ui {

/// A play button that wears the live event's art for as long as that runs.
class EventPlayButton : public engine::Component {
public:
    Ref<engine::Button> Button;

    // Neither applies the look.
    void OverrideDefaultButtonUIData(ButtonUIData look) { _currentLook = std::move(look); }
    void RevertOverrideDefaultButtonUIData() { _currentLook = _defaultLook; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLiveEventEnded(const liveevents::OnLiveEventEndedEvent& /*event*/) { Apply(_defaultLook); }
    void OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent& /*event*/) { TryEventLook(); }
    void TryEventLook();
    void Apply(const ButtonUIData& look);

    Ref<engine::Image> _background;
    Ref<engine::Text> _text;
    ButtonUIData _defaultLook;
    liveevents::LiveEventSpriteType _spriteType = liveevents::LiveEventSpriteType::MainPlayButtonBackground;
    bool shouldUseEventAssets = true;
    ButtonUIData _currentLook;

    DESCRIBE(EventPlayButton, (engine::Component), Button, _background, _text, _defaultLook, _spriteType,
             shouldUseEventAssets)
};

/// A button with an icon, both of which a live event can dress. It is out of use until SetEnabled says otherwise.
class EventButtonWithAd : public engine::Component {
public:
    /// Of the button, not of this component.
    void SetEnabled(bool on);
    void SetAdIconEnabled(bool on);
    void SetRamSetting(bool isHighRam);

private:
    void Start() override { Setup(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnEventLookChanged(const liveevents::UpdateUIEvent& event);
    void OnLiveEventEnded(const liveevents::OnLiveEventEndedEvent& event);
    void Setup();
    void ApplyTheme(bool isEventActive);

    Ref<engine::Button> _button;
    Ref<engine::Image> _background;
    Ref<engine::Image> _icon;
    engine::SpritePtr _disabledSprite;
    // These two are optional.
    Ref<liveevents::ChangeableTexture> _changeableBackground;
    Ref<liveevents::ChangeableTexture> _changeableIcon;
    bool liveEventDidEnd = false;
    bool isButtonEnabled = false;

    DESCRIBE(EventButtonWithAd, (engine::Component), _button, _background, _icon, _disabledSprite,
             _changeableBackground, _changeableIcon)
};

/// A button that works only while the device is online, and takes on a live event's colours.
class CommunityButton : public engine::Component {
    void Awake() override { SetInteractable(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnEventLookChanged(const liveevents::UpdateUIEvent& event);
    void OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& event);
    void SetInteractable(bool on);
    void UpdateIcons();
    void ThemeText();

    Ref<engine::Button> _button;
    Ref<engine::Text> _text;
    Ref<engine::Image> _icon;
    engine::SpritePtr _disabledIcon;
    // These two are optional.
    Ref<liveevents::ChangeableTexture> _changeableBackground;
    Ref<liveevents::ChangeableTexture> _changeableIcon;
    bool isButtonEnabled = false;
    bool ShouldChangeToEvent = false;

    DESCRIBE(CommunityButton, (engine::Component), _button, _text, _icon, _disabledIcon, _changeableBackground,
             _changeableIcon)
};

}  // namespace ui
