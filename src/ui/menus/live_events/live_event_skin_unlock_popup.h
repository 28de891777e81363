#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {
enum class DeviceOrientation;
struct OnGameStateChangedEvent;
struct OnGameWillStartEvent;
}  // namespace game

namespace skins {
class Skin;
}

namespace ui {

class PlayerModel;

/// A small panel that slides in at the top corner of a match to announce that the skin played for is won: its preview,
/// its name and a header. It goes away after a while, or at once when the match ends, and hides the top list meanwhile.
class LiveEventSkinUnlockPopup : public engine::Component {
public:
    static inline Ref<LiveEventSkinUnlockPopup> current;

    Ref<engine::RectTransform> mainPopup;
    Ref<engine::SceneObject> mainCanvas;
    Ref<engine::Image> popupBackground;
    Ref<engine::Image> popupHeaderBackground;
    Ref<engine::Text> unlockHeader;
    Ref<engine::Image> unlockHeaderBackground;
    /// Its shadow is the name's.
    Ref<engine::Text> skinName;
    Ref<engine::SceneObject> skinItemPanel;
    Ref<PlayerModel> playerModel;
    Ref<engine::Text> unlockLabel;
    Ref<engine::Image> SkinUnlockBackground;
    Ref<engine::RectTransform> PanelTransform;
    float xOffset = 12;
    float yOffset = -12;

    /// Readies it for a match with the skin that the match can win.
    void Setup(const std::shared_ptr<skins::Skin>& skin);
    void ShowPopup();
    void HidePopup();
    /// At the start of its way in, or hidden.
    void EnablePopup(bool enable);
    bool PopupIsActive() const;
    void OnAnimationDidFinish();
    void ForceHidePopup();
    void OnLandscapeLeft();
    void OnLandscapeRight();
    /// To the corner across from the top list; a portrait orientation leaves it where it is.
    void OnToplistOrientationChanged(game::DeviceOrientation orientation);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGameWillStart(const game::OnGameWillStartEvent& event);
    void OnGameStateChangedEventHandler(const game::OnGameStateChangedEvent& event);
    void Listen(bool isListening);
    void SetupEventUI();
    void SetFadedAlpha(float alpha);
    static float PanelScaleFactor();

    Routine Showing();
    Routine ShowAnimation();
    Routine DisplayTimer(float seconds);
    Routine HideAnimation();

    engine::RoutineHandle ShowUnlockedSkinPopup;
    engine::RoutineHandle StartHidePopup;
    bool _isListening = false;

    DESCRIBE(LiveEventSkinUnlockPopup, (engine::Component), mainPopup, mainCanvas, popupBackground,
             popupHeaderBackground, unlockHeader, unlockHeaderBackground, skinName, skinItemPanel, playerModel,
             unlockLabel, SkinUnlockBackground, PanelTransform, xOffset, yOffset, OnLandscapeLeft, OnLandscapeRight,
             OnToplistOrientationChanged)
};

/// For the exit clip of the popup's animation: ends the popup's hide.
class LiveEventSkinUnlockPopupExit : public engine::Component {
public:
    void OnExitAnimation();

    DESCRIBE(LiveEventSkinUnlockPopupExit, (engine::Component), OnExitAnimation)
};

}  // namespace ui
