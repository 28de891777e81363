/*
 * Draws an event's title by copying the event's settings, sprites, font and text onto one text
 * component and up to three images. Enabling the component, a localization change and binding to
 * an event all lead to SetupEventText, which runs the single steps in a fixed order. The steps
 * check the event and the scene references they use for null, so a scene may leave parts out.
 * Settings arrive as strings, and a mode or curve that is not recognized falls back on a default
 * instead of failing.
 */
#include "liveevents/theme/live_event_title_controller.h"

#include "core/text/color_helper.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveevents/events/live_event_manager.h"
#include "ui/localization/localization_text_component.h"

namespace liveevents {
namespace {

using engine::GradientBlend;
using engine::GradientDirection;
using engine::GradientSpan;

// Blanks around the commas are allowed, so "A, B" gives the same two colours as "A,B". An empty
// list returns early so that it yields no colours at all.
std::vector<Color> ColorsOf(std::string_view list) {
    std::vector<Color> colors;
    if (list.empty()) return colors;
    for (const std::string_view item : engine::Split(list, ','))
        colors.push_back(core::ColorHelper::HexStringToColor(engine::Trim(item)));
    return colors;
}

}  // namespace

void LiveEventTitleController::OnEnable() {
    Listen(true);
    SetupEventText(EventToDraw());
}

void LiveEventTitleController::OnDisable() {
    Listen(false);
}

void LiveEventTitleController::Listen(bool isListening) {
    // Makes repeated calls harmless: binding a title already stops the listening, and the later
    // OnDisable must not remove the observers a second time, nor may they be added twice.
    if (isListening == _isListening) return;
    _isListening = isListening;
    if (isListening) {
        app::GlobalObserver::AddObserver<UpdateUIEvent>(this, &LiveEventTitleController::OnUpdateUI);
        app::GlobalObserver::AddObserver<ui::OnLocalizationTextChanged>(
            this, &LiveEventTitleController::OnLocalizationTextChanged);
    } else {
        app::GlobalObserver::RemoveObserver<UpdateUIEvent>(this, &LiveEventTitleController::OnUpdateUI);
        app::GlobalObserver::RemoveObserver<ui::OnLocalizationTextChanged>(
            this, &LiveEventTitleController::OnLocalizationTextChanged);
    }
}

const SnakeLiveEvent* LiveEventTitleController::EventToDraw() const {
    // Null when the title is unbound and no event is running; SetupEventText then leaves the title
    // as it is.
    return _LiveEvent ? _LiveEvent.get() : LiveEventManager::RunningEvent();
}

void LiveEventTitleController::OnLocalizationTextChanged(const ui::OnLocalizationTextChanged&) {
    SetupEventText(EventToDraw());
}

void LiveEventTitleController::OnUpdateUI(const UpdateUIEvent& event) {
    if (event.isEventActive) return SetupEventFont(_LiveEvent.get());
    if (LiveEventManager::Current) SetupEventText(LiveEventManager::RunningEvent());
}

void LiveEventTitleController::SetupUsingSnakeLiveEvent(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return;
    // The shared pointer keeps the event alive for as long as this title may redraw from it, even
    // if its other owners let go of it.
    _LiveEvent = Hold(liveEvent);
    Listen(false);
    SetupEventText(liveEvent);
}

// The order matters: SetupEventTitle fills the shadow's gradient, and SetupEventTitleShadow then
// empties it for the types that have none. The other way round, a soft shadow would get the
// gradient colours back.
void LiveEventTitleController::SetupEventText(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return;
    SetupEventTitle(liveEvent);
    SetupEventTitleShadow(liveEvent);
    SetupTitleEffect(liveEvent);
    SetupEventFont(liveEvent);
    SetupCurveEffect(liveEvent);
    SetTitleText(liveEvent);
}

void LiveEventTitleController::SetupEventTitle(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent || !textComponent) return;
    const SnakeLiveEventUI& look = liveEvent->UI;
    textComponent->gradient.colors = ColorsOf(look.LiveEventTitleGradientColors());
    textComponent->shadowGradient.colors = {
        core::ColorHelper::HexStringToColor(look.LiveEventTextShadowStartGradientColor()),
        core::ColorHelper::HexStringToColor(look.LiveEventTextShadowEndGradientColor())};
    SetTitleGradientDirection(look.LiveEventTitleGradientDirection());
    SetTitleGradientMode(look.LiveEventTitleGradientMode());
    SetTitleOutlineColor(look.LiveEventTitleOutlineColor());
    SetTitleGradientColorMode(look.LiveEventTitleGradientColorMode());
}

LiveEventTitleController::EventTitleShadowType LiveEventTitleController::ShadowTypeOf(std::string_view text) {
    using enum EventTitleShadowType;
    text = engine::Trim(text);
    if (const auto number = engine::ParseNumber<int>(text)) {
        if (*number > 3) return SoftShadow;
        // The cast relies on the order of the enumerators, so reordering them changes what
        // configured numbers mean. " 2 " is trimmed and gives Outline, 7 gives SoftShadow and -1
        // gives GradientShadow.
        if (*number >= 0) return static_cast<EventTitleShadowType>(*number);
        return GradientShadow;
    }
    if (text == "SoftShadow") return SoftShadow;
    if (text == "Outline") return Outline;
    if (text == "OutlineGradientShadow") return OutlineGradientShadow;
    return GradientShadow;
}

// Writes every shadow and outline property for every type, so nothing of a previously drawn event
// remains. For Outline, for example, the offset and softness become 0, the gradient is emptied and
// only the outline has a width.
void LiveEventTitleController::SetupEventTitleShadow(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent || !textComponent) return;
    using enum EventTitleShadowType;
    const EventTitleShadowType type = ShadowTypeOf(liveEvent->UI.LiveEventTitleShadowType());
    const bool gradientShadow = type == GradientShadow || type == OutlineGradientShadow;
    const bool softShadow = type == SoftShadow;
    const bool outline = type == Outline || type == OutlineGradientShadow;
    engine::Text& title = *textComponent;
    // A soft shadow is a blurred dark halo; a gradient shadow a sharp copy in the event's two colours.
    title.shadowOffset = gradientShadow || softShadow ? shadowDistance : Vec2(0);
    title.shadowSoftness = softShadow ? softShadowReach : 0;
    title.shadowColor = softShadow ? Color::Black.WithAlpha(0.6f) : Color::White;
    if (!gradientShadow) title.shadowGradient.colors.clear();
    title.outlineWidth = outline ? outlineWidth : 0;
}

void LiveEventTitleController::SetupTitleEffect(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return;
    const auto take = [&](engine::Image* image, LiveEventSpriteType type) {
        if (!image) return;
        const engine::SpritePtr sprite = liveEvent->Sprites.GetSpriteOfType(type);
        image->SetSprite(sprite);
        // An event without this ornament hides the image, so that neither an empty image nor an
        // earlier event's ornament shows.
        image->SetEnabled(sprite != nullptr);
    };
    take(TitleEffect, LiveEventSpriteType::EventTitleEffect);
    take(TitleEffectSideLeft, LiveEventSpriteType::TitleEffectSideLeft);
    take(TitleEffectSideRight, LiveEventSpriteType::TitleEffectSideRight);
    // The ornaments sit at the ends of the title's box.
    const float width = textComponent ? textComponent->Transform().Size().x : 0;
    // A title 300 wide puts the ornaments at x = -150 and 150. Their y and z become 0 whatever the
    // scene had, and without a text component both land at 0.
    if (TitleEffectSideLeft) TitleEffectSideLeft->Owner().SetLocalPosition(Vec3(-width / 2, 0, 0));
    if (TitleEffectSideRight) TitleEffectSideRight->Owner().SetLocalPosition(Vec3(width / 2, 0, 0));
}

// An event without a title font leaves the current font in place.
void LiveEventTitleController::SetupEventFont(const SnakeLiveEvent* liveEvent) {
    if (liveEvent && textComponent && liveEvent->Fonts.TitleFont) textComponent->font = *liveEvent->Fonts.TitleFont;
}

void LiveEventTitleController::SetupCurveEffect(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return;
    // Kept in a local string because the items split from it are views into its characters.
    const std::string keys = liveEvent->UI.LiveEventTitleAnimationCurveKeys();
    if (keys.empty() || keys == "-") return SetTitleAnimationCurve(GetDefaultAnimationCurve());
    const std::vector<std::string_view> items = engine::Split(keys, ',');
    SetTitleAnimationCurve(ConvertFlightDataToAnimationCurve(items));
}

// One bad item discards the whole curve rather than just its key: "0:0,0.5:1,1:0" gives three
// keys, but "0:0,0.5,1:0" gives the default arch, since its second item has no value. The count of
// parts is checked before either is read.
engine::AnimationCurve LiveEventTitleController::ConvertFlightDataToAnimationCurve(
    std::span<const std::string_view> curveData) {
    engine::AnimationCurve curve;
    for (const std::string_view item : curveData) {
        const std::vector<std::string_view> parts = engine::Split(item, ':');
        const auto time = parts.size() == 2 ? engine::ParseNumber<float>(parts[0]) : std::nullopt;
        const auto value = parts.size() == 2 ? engine::ParseNumber<float>(parts[1]) : std::nullopt;
        if (!time || !value) return GetDefaultAnimationCurve();
        curve.AddKey(*time, *value);
    }
    return curve;
}

// A symmetric arch: 0 at both ends and 0.5 in the middle, steep at the ends and flat at the top.
engine::AnimationCurve LiveEventTitleController::GetDefaultAnimationCurve() {
    const engine::Keyframe keys[] = {{0, 0, 0, 2}, {0.5f, 0.5f, 0, 0}, {1, 0, -2, 0}};
    return engine::AnimationCurve(keys);
}

void LiveEventTitleController::SetTitleAnimationCurve(const engine::AnimationCurve& curve) {
    if (!textComponent) return;
    textComponent->bend.curve = curve;
    textComponent->bend.height = curveHeight;
}

// The match is exact, with no trimming or change of case: "vertical" gives Horizontal. The two
// mode setters below compare in the same way.
void LiveEventTitleController::SetTitleGradientDirection(std::string_view direction) {
    if (textComponent) {
        textComponent->gradient.direction =
            direction == "Vertical" ? GradientDirection::Vertical : GradientDirection::Horizontal;
    }
}

void LiveEventTitleController::SetTitleGradientMode(std::string_view mode) {
    if (!textComponent) return;
    textComponent->gradient.span = mode == "TextArea"   ? GradientSpan::TextArea
                                   : mode == "FullRect" ? GradientSpan::FullRect
                                                        : GradientSpan::Local;
}

void LiveEventTitleController::SetTitleGradientColorMode(std::string_view mode) {
    if (!textComponent) return;
    textComponent->gradient.blend = mode == "Additive"   ? GradientBlend::Additive
                                    : mode == "Multiply" ? GradientBlend::Multiply
                                                         : GradientBlend::Override;
}

void LiveEventTitleController::SetTitleOutlineColor(std::string_view hexValue) {
    SetTitleOutlineColor(core::ColorHelper::HexStringToColor(hexValue));
}

void LiveEventTitleController::SetTitleOutlineColor(Color color) {
    if (textComponent) textComponent->outlineColor = color;
}

// An enabled custom title is used as it is, without trying the others. Otherwise the localized
// title is drawn, or the English one when that is empty.
void LiveEventTitleController::SetTitleText(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return;
    const SnakeLiveEventLocalization& texts = liveEvent->Localization;
    if (liveEvent->UI.CustomLiveEventTitleEnabled()) return SetTitleTextManually(texts.CustomLiveEventTitle);
    SetTitleTextManually(texts.LocalizedEventTitle.empty() ? texts.EnglishEventTitle : texts.LocalizedEventTitle);
}

void LiveEventTitleController::SetTitleTextManually(const std::string& title) {
    // A title is drawn literally: it comes from a downloaded bundle.
    if (textComponent) textComponent->text = engine::EscapeMarkup(title);
}

}  // namespace liveevents
