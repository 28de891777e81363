#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/text.h"

namespace ui {

class SmartGradientEffect;

/// A text with a second one behind it as its shadow. That shadow can be a gradient in the colours of the live event.
class CustomText : public engine::Component {
public:
    const std::string& MainText() const { return mainText->text; }
    /// Of both texts, as is the font.
    void SetMainText(const std::string& text);
    engine::Font MainFont() const { return mainText->font; }
    void SetMainFont(engine::Font font);
    Color MainTextColor() const { return mainText->color; }
    void SetMainTextColor(Color color) { mainText->color = color; }
    bool HasGradientShadow() const { return hasGradientShadow; }
    void SetHasGradientShadow(bool has);

    virtual void SetupEventText();
    /// Each call moves the shadow further from the text.
    void SetupGradientShadow(std::string_view firstColor, std::string_view secondColor);

protected:
    void Start() override { SetupEventText(); }

    Ref<engine::Text> mainText;
    Ref<engine::Text> shadowText;
    Ref<SmartGradientEffect> gradientShadow;
    Ref<engine::SceneObject> gradientShadowTransform;
    bool hasGradientShadow = false;
    Vec2 effectiveDistance{0};

    DESCRIBE(CustomText, (engine::Component), mainText, shadowText, gradientShadow, gradientShadowTransform,
             hasGradientShadow, effectiveDistance)
};

/// The dates of a live event, whose shadow takes the event's date-shadow colours.
class EventDateCustomText : public CustomText {
public:
    void SetupEventText() override;

    DESCRIBE(EventDateCustomText, (CustomText))
};

}  // namespace ui
