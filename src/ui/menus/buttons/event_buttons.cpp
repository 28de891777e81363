/*
 * Switches three kinds of button between their normal look and that of a running live event. Each
 * subscribes to global events in OnEnable and unsubscribes in OnDisable, and also sets its look on
 * being enabled, since an event may have begun before. EventPlayButton applies whole ButtonUIData
 * looks, while the other two swap textures through Dress and recolour their icon or text. Their
 * flags for being in use and for the event are stored before the methods that read them run.
 */
#include "ui/menus/buttons/event_buttons.h"

#include "app/device/device_info.h"
#include "app/net/network_availability_manager.h"
#include "core/text/color_helper.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/game_state.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "ui/menus/menu_support.h"

namespace ui {

using app::GlobalObserver;
using app::OnNetworkConnectionChangedEvent;
using engine::Transition;
using liveevents::LiveEventManager;
using liveevents::OnFinishLoadingEventAssetsEvent;
using liveevents::OnLiveEventEndedEvent;
using liveevents::SnakeLiveEvent;
using liveevents::UpdateUIEvent;

namespace {

constexpr std::string_view NormalShadowColor = "#0000008A";

// Accepts null, so callers can pass the optional widgets unchecked.
void Dress(liveevents::ChangeableTexture* widget, bool forEvent) {
    if (widget) widget->ChangeTextureForGameType(forEvent ? game::GameType::Event : game::GameType::Normal);
}

}  // namespace

void EventPlayButton::Awake() {
    Button->transition = app::RamHelper::IsLowEndDevice() ? Transition::ColorTint : Transition::None;
}

void EventPlayButton::OnEnable() {
    // Comes first so that the button has its default look even if TryEventLook finds nothing to
    // apply.
    Apply(_defaultLook);
    if (!shouldUseEventAssets) return;
    GlobalObserver::AddObserver<OnLiveEventEndedEvent>(this, &EventPlayButton::OnLiveEventEnded);
    GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(this, &EventPlayButton::OnEventAssetsLoaded);
    TryEventLook();
}

void EventPlayButton::OnDisable() {
    GlobalObserver::RemoveObserver<OnLiveEventEndedEvent>(this, &EventPlayButton::OnLiveEventEnded);
    GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(this, &EventPlayButton::OnEventAssetsLoaded);
}

// The sprite decides: without a running event, or while the event has no sprite of this type, the
// present look stays. It runs again when the event's assets finish loading, which covers a button
// that was enabled too early.
void EventPlayButton::TryEventLook() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    const engine::SpritePtr sprite = event ? event->Sprites.GetSpriteOfType(_spriteType) : nullptr;
    if (!sprite) return;
    // A text colour that cannot be parsed does not stop the event look: the text turns white and
    // its shadow is hidden.
    const std::optional<Color> color = Color::FromHtml(event->UI.LiveEventPopupButtonTextColor());
    SetShadowShown(_text, color.has_value());
    Apply({sprite, std::make_shared<CustomColor>(color.value_or(Color::White))});
}

// Also makes the button interactable. A look without a sprite leaves the image's sprite as it is.
void EventPlayButton::Apply(const ButtonUIData& look) {
    _currentLook = look;
    Button->SetInteractable(true);
    if (_currentLook.GetSprite()) _background->SetSprite(_currentLook.GetSprite());
    _text->color = _currentLook.GetTextColor();
}

void EventButtonWithAd::OnEnable() {
    GlobalObserver::AddObserver<OnLiveEventEndedEvent>(this, &EventButtonWithAd::OnLiveEventEnded);
    GlobalObserver::AddObserver<UpdateUIEvent>(this, &EventButtonWithAd::OnEventLookChanged);
    Setup();
}

void EventButtonWithAd::OnDisable() {
    GlobalObserver::RemoveObserver<OnLiveEventEndedEvent>(this, &EventButtonWithAd::OnLiveEventEnded);
    GlobalObserver::RemoveObserver<UpdateUIEvent>(this, &EventButtonWithAd::OnEventLookChanged);
}

void EventButtonWithAd::OnEventLookChanged(const UpdateUIEvent& event) {
    ApplyTheme(event.isEventActive);
}

void EventButtonWithAd::OnLiveEventEnded(const OnLiveEventEndedEvent& /*event*/) {
    // Nothing in this class resets the flag, so once an event has ended, a later UpdateUIEvent
    // with isEventActive true still gives this button the normal look.
    liveEventDidEnd = true;
    ApplyTheme(false);
}

// Reached from OnEnable, Start and SetEnabled(true). It does nothing until the manager exists and
// the button is in use, so whichever call comes after both are true applies the theme.
void EventButtonWithAd::Setup() {
    if (LiveEventManager::Current && isButtonEnabled) ApplyTheme(IsEventActive());
}

void EventButtonWithAd::ApplyTheme(bool isEventActive) {
    // Null stands for the normal look below, whether the event is inactive, has ended or
    // ThemedEvent returns none.
    const SnakeLiveEvent* event = isEventActive && !liveEventDidEnd ? ThemedEvent() : nullptr;
    Dress(_changeableBackground, event != nullptr);
    Dress(_changeableIcon, event != nullptr);
    _icon->color = EventButtonTextColor(event);
}

// The order matters: Setup reads isButtonEnabled, so that is set first, and Setup comes after the
// background's return to normal, which would otherwise wipe out the event texture. A null override
// sprite takes the disabled sprite off again.
void EventButtonWithAd::SetEnabled(bool on) {
    isButtonEnabled = on;
    _button->SetInteractable(on);
    Dress(_changeableBackground, false);
    _background->SetOverrideSprite(on ? nullptr : _disabledSprite);
    if (on) {
        Setup();
    } else {
        Dress(_changeableIcon, false);
    }
}

void EventButtonWithAd::SetAdIconEnabled(bool on) {
    SetShown(_icon, on);
}

void EventButtonWithAd::SetRamSetting(bool isHighRam) {
    _button->transition = isHighRam ? Transition::None : Transition::ColorTint;
}

void CommunityButton::OnEnable() {
    GlobalObserver::AddObserver<UpdateUIEvent>(this, &CommunityButton::OnEventLookChanged);
    GlobalObserver::AddObserver<OnNetworkConnectionChangedEvent>(this, &CommunityButton::OnNetworkChanged);
    const auto& network = app::NetworkAvailabilityManager::Current;
    // A missing network manager counts as offline.
    SetInteractable(network && network->IsConnected);
    // Follows SetInteractable, which paints the text white and would overwrite the event's colour.
    // The check keeps a disabled button's text grey.
    if (LiveEventManager::Current && isButtonEnabled) ThemeText();
}

void CommunityButton::OnDisable() {
    GlobalObserver::RemoveObserver<UpdateUIEvent>(this, &CommunityButton::OnEventLookChanged);
    GlobalObserver::RemoveObserver<OnNetworkConnectionChangedEvent>(this, &CommunityButton::OnNetworkChanged);
}

void CommunityButton::OnEventLookChanged(const UpdateUIEvent& event) {
    // Stored first because both ThemeText and UpdateIcons read it.
    ShouldChangeToEvent = event.isEventActive;
    if (isButtonEnabled) ThemeText();
    UpdateIcons();
}

void CommunityButton::OnNetworkChanged(const OnNetworkConnectionChangedEvent& event) {
    SetInteractable(event.IsConnected);
}

void CommunityButton::SetInteractable(bool on) {
    isButtonEnabled = on;
    _button->SetInteractable(on);
    _text->color = on ? Color::White : DisabledGrey;
    UpdateIcons();
}

// Event textures need both flags. With an event active but the device offline, both widgets get
// the normal texture and the icon is covered by the disabled sprite.
void CommunityButton::UpdateIcons() {
    Dress(_changeableIcon, ShouldChangeToEvent && isButtonEnabled);
    Dress(_changeableBackground, ShouldChangeToEvent && isButtonEnabled);
    _icon->SetOverrideSprite(isButtonEnabled ? nullptr : _disabledIcon);
}

void CommunityButton::ThemeText() {
    const SnakeLiveEvent* event = ShouldChangeToEvent ? ThemedEvent() : nullptr;
    if (event) {
        _text->color = Color::FromHtml(event->UI.LiveEventMainMenuTextColor()).value_or(Color::White);
        _text->shadowColor = core::ColorHelper::HexStringToColor(event->UI.LiveEventMainMenuTextShadowColor());
    } else {
        // Keeps the text's present alpha, so going back to white does not undo a fade.
        _text->color = Color::White.WithAlpha(_text->Alpha());
        _text->shadowColor = core::ColorHelper::HexStringToColor(NormalShadowColor);
    }
}

}  // namespace ui
