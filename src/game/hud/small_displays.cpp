/*
 * Animates two small interface effects, each driven by its own Update: a text whose dots grow and
 * start over, and an alpha fade that can end in a callback. The text is built anew at every step,
 * localization included. A fade waits for a call to Fade, and a Reset, which enabling and
 * disabling also trigger, stops it.
 */
#include "game/hud/small_displays.h"

#include "engine/base/clock.h"
#include "engine/base/unicode.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/text.h"
#include "ui/localization/localization_manager.h"

namespace game {
namespace {

std::string WithUpperFirstLetter(std::string_view text) {
    // For blank text the minimum turns npos into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n"), text.size()));
    if (text.empty()) return {};
    std::size_t rest = 0;
    // Moves rest past the whole first character, so that a letter of several bytes is not split:
    // "élan" gives 2.
    engine::NextCodePoint(text, rest);
    return engine::ToUpper(text.substr(0, rest)) + engine::ToLower(text.substr(rest));
}

}  // namespace

void TextDotsAnimator::Awake() {
    _textControl = Owner().GetComponent<engine::Text>();
}

void TextDotsAnimator::OnEnable() {
    _currentTransitionTime = 0;
    _currentDotCount = 1;
    Refresh();
}

void TextDotsAnimator::Update() {
    _currentTransitionTime += engine::Time::DeltaTime();
    if (_currentTransitionTime < transitionTime) return;
    _currentTransitionTime = 0;
    // With dotCount 3 the row runs 1, 2, 3, 1; at 1 or less it stays at one dot.
    _currentDotCount = _currentDotCount < dotCount ? _currentDotCount + 1 : 1;
    Refresh();
}

void TextDotsAnimator::Refresh() {
    _textControl->text = BaseText().append(_currentDotCount, '.');
}

std::string TextDotsAnimator::BaseText() const {
    if (engine::Trim(mainTextLocalizationKey).empty()) return mainText;
    const std::string text = ui::Localized(mainTextLocalizationKey);
    switch (capitalizationChangeType) {
        case CapitalizationChangeType::Upper: return engine::ToUpper(text);
        case CapitalizationChangeType::Lower: return engine::ToLower(text);
        case CapitalizationChangeType::UpperFirstLetter: return WithUpperFirstLetter(text);
        default: return text;
    }
}

void UIFadeAnimation::FadeIn(float duration, std::function<void()> completion) {
    _isFadeOut = false;
    Fade(duration, std::move(completion));
}

void UIFadeAnimation::FadeOut(float duration, std::function<void()> completion) {
    _isFadeOut = true;
    Fade(duration, std::move(completion));
}

void UIFadeAnimation::Fade(float duration, std::function<void()> completion) {
    _completion = std::move(completion);
    _duration = duration;
    _shouldAnimate = true;
}

void UIFadeAnimation::Reset() {
    if (canvas) canvas->alpha = 0;
    _elapsedDuration = 0;
    _shouldAnimate = false;
}

void UIFadeAnimation::Update() {
    if (!_shouldAnimate) return;
    if (_duration > 0) {
        _elapsedDuration += engine::Time::DeltaTime();
        // At 0.2 of 0.5 seconds the share is 0.4: alpha 0.4 fading in, 0.6 fading out. Clamping
        // makes the last frame land on exactly 1 or 0.
        const float share = engine::Clamp01(_elapsedDuration / _duration);
        canvas->alpha = _isFadeOut ? 1 - share : share;
        if (_elapsedDuration <= _duration) return;
    }
    if (!_completion) return;
    _shouldAnimate = false;
    // Emptied, with the flag already cleared, before the call, so a completion may start the next
    // fade without having it wiped.
    std::exchange(_completion, {})();
}

}  // namespace game
