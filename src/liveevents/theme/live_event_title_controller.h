#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {
struct OnLocalizationTextChanged;
}

namespace liveevents {

class SnakeLiveEvent;
struct UpdateUIEvent;

/// An event's title in the event's style wherever one is shown: its text, gradient, shadow or outline, font, the
/// ornaments at its sides and the arch along which its letters are bent. Bound to one event it stays with that event;
/// otherwise it follows the running one.
class LiveEventTitleController : public engine::Component {
public:
    enum class EventTitleShadowType { GradientShadow, SoftShadow, Outline, OutlineGradientShadow };

    Ref<engine::Text> textComponent;
    Ref<engine::Image> TitleEffect;
    Ref<engine::Image> TitleEffectSideLeft;
    Ref<engine::Image> TitleEffectSideRight;
    /// How far the shadow falls, how soft it is, how wide the outline and how high the arch, as the scene wants them.
    Vec2 shadowDistance{0, -3};
    float softShadowReach = 4;
    float outlineWidth = 2.5f;
    float curveHeight = 10;

    /// Binds the title to that event, which it then draws until it is destroyed; null changes nothing.
    void SetupUsingSnakeLiveEvent(const SnakeLiveEvent* liveEvent);
    void SetTitleTextManually(const std::string& title);

    void SetupEventText(const SnakeLiveEvent* liveEvent);
    void SetupEventTitle(const SnakeLiveEvent* liveEvent);
    void SetupEventTitleShadow(const SnakeLiveEvent* liveEvent);
    void SetupTitleEffect(const SnakeLiveEvent* liveEvent);
    void SetupEventFont(const SnakeLiveEvent* liveEvent);
    void SetupCurveEffect(const SnakeLiveEvent* liveEvent);
    void SetTitleText(const SnakeLiveEvent* liveEvent);

    void SetTitleAnimationCurve(const engine::AnimationCurve& curve);
    /// Items of "time:value"; one that is not gives the default arch.
    static engine::AnimationCurve ConvertFlightDataToAnimationCurve(std::span<const std::string_view> curveData);
    static engine::AnimationCurve GetDefaultAnimationCurve();
    void SetTitleGradientDirection(std::string_view direction);
    void SetTitleGradientMode(std::string_view mode);
    void SetTitleGradientColorMode(std::string_view mode);
    void SetTitleOutlineColor(std::string_view hexValue);
    void SetTitleOutlineColor(Color color);
    /// A name or a number; anything else is a gradient shadow, and a number above 3 a soft one.
    static EventTitleShadowType ShadowTypeOf(std::string_view text);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Listen(bool isListening);
    void OnUpdateUI(const UpdateUIEvent& event);
    void OnLocalizationTextChanged(const ui::OnLocalizationTextChanged&);
    const SnakeLiveEvent* EventToDraw() const;

    std::shared_ptr<const SnakeLiveEvent> _LiveEvent;
    bool _isListening = false;

    DESCRIBE(LiveEventTitleController, (engine::Component), textComponent, TitleEffect, TitleEffectSideLeft,
             TitleEffectSideRight, shadowDistance, softShadowReach, outlineWidth, curveHeight)
};

}  // namespace liveevents
