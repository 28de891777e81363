#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
namespace ui {
class PlayerModel;
}

namespace game {

struct OnGameStateChangedEvent;

enum class DeviceOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
DESCRIBE_ENUM(DeviceOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)

/// Stacks the task lines of one life in a top corner, each below the last.
class InGameTextEndPositionCalculator {
public:
    struct Slot {
        Vec2 anchor{0};
        Vec2 anchoredPosition{0};
        float fadeDelay = 0;
        /// How many were taken before it.
        int taskCount = 0;
    };

    static constexpr Vec2 DestinationOffset{50, 10};
    static constexpr float TaskSpacing = 35;

    /// Takes the next slot, for a line of that rectangle's size.
    static Slot GetTaskEndPositions(const engine::RectTransform& taskTransform);
    static void ResetTaskCounter() { TaskCounter = 0; }
    static void SetOrientation(DeviceOrientation orientation) { CurrentOrientation = orientation; }

private:
    static inline DeviceOrientation CurrentOrientation = DeviceOrientation::LandscapeLeft;
    static inline int TaskCounter = 0;
};

/// A line about a task in progress, beside the snake that it earns. It fades in near the middle of the screen, waits to
/// be read, and glides to its slot.
class InGameText : public engine::Component {
public:
    bool ShouldAnimate = true;
    float FadeTime = 1.5f;

    engine::Text* TextComponent() const { return textComponent; }

    /// Uses up a slot even when the player has switched the tracker off.
    void SetupInGameText(const std::string& taskString, int skinID, bool shouldFlipSkin);
    void ChangeText(const std::string& text);
    /// Ignores a text that is no colour.
    void ChangeTextColor(std::string_view colorHexValue);
    void SetTextAndImageColor(Color color);
    static constexpr Color GetTransparent() { return Color::White.WithAlpha(0); }

    void ShowText(bool isInstant);
    void HideText(bool isInstant);
    void SetOrientation(DeviceOrientation orientation);
    void MoveToEndPosition();

private:
    static constexpr float timeToMove = 1.5f;

    /// A line shows nothing until a task sets it up: its text starts clear, and its snake, which has no skin yet, too.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChanged(const OnGameStateChangedEvent& event);

    void SetupSnakeIcon(int skinID, bool shouldFlipSkin);
    void Place(Vec2 anchor, Vec2 anchoredPosition);
    Routine AnimateInGameTaskText();
    Routine FadeIn();
    Routine FadeOut();
    Routine HideAfter(float seconds);

    Ref<engine::Text> textComponent;
    Ref<engine::RectTransform> AnimateContainer;
    Ref<ui::PlayerModel> SnakeModel;

    float DelayBeforeAnimating = 0;
    InGameTextEndPositionCalculator::Slot _end;
    /// Kept while the line is blank outside play.
    std::string lastText;
    bool _isTrackerHidden = false;
    engine::RoutineHandle _move;
    engine::RoutineHandle _fade;

    DESCRIBE(InGameText, (engine::Component), textComponent, AnimateContainer, SnakeModel, ShouldAnimate, FadeTime)
};

}  // namespace game
