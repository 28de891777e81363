/*
 * Keeps a shadow text in step with the main one and colours it with a gradient from the running
 * live event. SetupEventText fetches the two colours, and SetupGradientShadow copies the main
 * text's look to the shadow, shifts it and applies them. The dated kind replaces only the choice
 * of colours.
 */
#include "ui/widgets/effects/custom_text.h"

#include "core/text/color_helper.h"
#include "liveevents/events/live_event_manager.h"
#include "ui/widgets/effects/graphic_effects.h"

namespace ui {

void CustomText::SetMainText(const std::string& text) {
    mainText->text = text;
    if (shadowText) shadowText->text = text;
}

void CustomText::SetMainFont(engine::Font font) {
    mainText->font = font;
    if (shadowText) shadowText->font = font;
}

void CustomText::SetHasGradientShadow(bool has) {
    hasGradientShadow = has;
    if (gradientShadow) gradientShadow->Owner().SetActive(has);
}

void CustomText::SetupEventText() {
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    // Without a running event the shadow stays as it was, neither moved nor switched on or off.
    if (!event) return;
    SetupGradientShadow(event->UI.LiveEventTextShadowStartGradientColor(),
                        event->UI.LiveEventTextShadowEndGradientColor());
}

void EventDateCustomText::SetupEventText() {
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    if (!event) return;
    SetupGradientShadow(event->UI.LiveEventDateTextShadowStartGradientColor(),
                        event->UI.LiveEventDateTextShadowEndGradientColor());
}

void CustomText::SetupGradientShadow(std::string_view firstColor, std::string_view secondColor) {
    // Setting the field to its own value looks idle, but it brings the shadow object's active
    // state in line with it.
    SetHasGradientShadow(hasGradientShadow);
    if (!hasGradientShadow) return;

    // The cast limits the copy to the TextFormat part, so the string and the colour follow
    // separately.
    static_cast<engine::TextFormat&>(*shadowText) = *mainText;
    shadowText->text = mainText->text;
    shadowText->color = mainText->color;
    gradientShadowTransform->SetLocalPosition(gradientShadowTransform->LocalPosition() + Vec3(effectiveDistance, 0));
    gradientShadow->SetColors(
        {core::ColorHelper::HexStringToColor(firstColor), core::ColorHelper::HexStringToColor(secondColor)});
}

}  // namespace ui
