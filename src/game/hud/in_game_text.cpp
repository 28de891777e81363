/*
 * Takes a task line from its setup through fade-in, reading time and glide to a corner slot, and
 * then, if configured, to its fade-out. Setup stops earlier routines, claims a slot from a counter
 * shared by all lines, and starts the fade and the move as separate routines. Text, snake and
 * backing take their visibility from one colour setter. Leaving play stores the text, blanks the
 * line and stops whatever was running.
 */
#include "game/hud/in_game_text.h"

#include "app/config/shared_app_config.h"
#include "engine/base/clock.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/match_events.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/catalogue/skin_controller.h"
#include "ui/menus/preview/player_model.h"

namespace game {
namespace {

using engine::Time;

constexpr float ReadingSeconds = 3;

}  // namespace

InGameTextEndPositionCalculator::Slot InGameTextEndPositionCalculator::GetTaskEndPositions(
    const engine::RectTransform& taskTransform) {
    // The counter is static, so slots keep moving down across all lines until ResetTaskCounter is
    // called.
    const int taskCount = TaskCounter++;
    // For a 200 x 30 container with two slots taken, the inset is (100 + 50, 15 + 10 + 70) = (150,
    // 95). That gives a position of (150, -95) from the top left, or (-150, -95) from the top
    // right.
    const Vec2 inset =
        taskTransform.Size() / 2.f + DestinationOffset + Vec2(0, TaskSpacing * static_cast<float>(taskCount));
    const bool isOnRight = CurrentOrientation == DeviceOrientation::LandscapeRight;
    return {.anchor = {isOnRight ? 1 : 0, 1},
            .anchoredPosition = {isOnRight ? -inset.x : inset.x, -inset.y},
            .taskCount = taskCount};
}

void InGameText::Awake() {
    if (SnakeModel) SnakeModel->SetColor(GetTransparent());
    if (Backing) {
        // The backing's own alpha is saved before it is cleared, since later colour changes scale
        // it.
        backingAlpha = Backing->color.a;
        Backing->color = Backing->color.WithAlpha(0);
    }
}

void InGameText::OnEnable() {
    app::GlobalObserver::AddObserver<OnGameStateChangedEvent>(this, &InGameText::OnGameStateChanged);
}

void InGameText::OnDisable() {
    StopAllRoutines();
    app::GlobalObserver::RemoveObserver<OnGameStateChangedEvent>(this, &InGameText::OnGameStateChanged);
}

void InGameText::OnGameStateChanged(const OnGameStateChangedEvent& event) {
    if (event.currentGameState == gameState::inGame) return ChangeText(lastText);
    // A second state in a row must not keep the blank.
    if (!textComponent->text.empty()) lastText = std::exchange(textComponent->text, "");
    HideText(true);
}

void InGameText::SetupInGameText(const std::string& taskString, int skinID, bool shouldFlipSkin) {
    if (SnakeModel) SnakeModel->SetColor(GetTransparent());
    if (SnakeModel && skinID > 0) SetupSnakeIcon(skinID, shouldFlipSkin);
    // Ends the fades, glide and pending hide of an earlier task, which would otherwise act on the
    // new line.
    StopAllRoutines();

    _end = InGameTextEndPositionCalculator::GetTaskEndPositions(*AnimateContainer);
    DelayBeforeAnimating = _end.fadeDelay;
    _isTrackerHidden =
        player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::InGameTracker));
    if (_isTrackerHidden) return HideText(true);

    ShowText(false);
    lastText = taskString;
    ChangeText(taskString);
    // Half the unused width shifts a left-aligned text to look centred: a 300 wide rectangle with
    // 200 of text moves right by 50. Lines start one container height further down for each slot
    // taken before them.
    const float unusedWidth = textComponent->Transform().Size().x - textComponent->PreferredWidth();
    Place(Vec2(0.5f), {unusedWidth / 2, -AnimateContainer->Size().y * static_cast<float>(_end.taskCount + 1)});
    if (ShouldAnimate) {
        _move = StartRoutine(AnimateInGameTaskText());
    } else {
        MoveToEndPosition();
    }
}

void InGameText::SetupSnakeIcon(int skinID, bool shouldFlipSkin) {
    SnakeModel->Owner().SetLocalRotation(engine::Rotation::FromDegrees(shouldFlipSkin ? 0 : 180));
    if (skins::SkinController::Current) SnakeModel->Setup(skins::SkinController::Current->GetSkin(skinID));
}

void InGameText::ChangeText(const std::string& text) {
    textComponent->text = text;
    FitBacking();
}

void InGameText::FitBacking() {
    if (!Backing) return;
    engine::RectTransform& backing = Backing->Transform();
    const bool isRightAligned = textComponent->alignment == engine::TextAlignment::UpperRight;
    const float width = textComponent->PreferredWidth() + BackingPadding.x;
    const float height = textComponent->PreferredHeight() + BackingPadding.y;
    // Pinned at the side where the text starts, where the snake is, and centred on the text's first line.
    const float side = isRightAligned ? 1.f : 0.f;
    backing.SetAnchorMin({side, 1});
    backing.SetAnchorMax({side, 1});
    backing.SetPivot({side, 0.5f});
    backing.SetSizeDelta({width, height});
    // Three quarters of the horizontal padding lie on the snake's side: of 40, 30 reach out before
    // the text and 10 remain after it.
    const float underSnake = BackingPadding.x * 0.75f;
    // The vertical part comes to minus half the text's preferred height: 20 of text and 10 of
    // padding give -15 + 5 = -10.
    backing.SetAnchoredPosition({isRightAligned ? underSnake : -underSnake, -height / 2 + BackingPadding.y / 2});
    Backing->SetEnabled(!textComponent->text.empty());
}

void InGameText::ChangeTextColor(std::string_view colorHexValue) {
    if (const std::optional<Color> color = Color::FromHtml(colorHexValue)) SetTextAndImageColor(*color);
}

void InGameText::SetTextAndImageColor(Color color) {
    textComponent->color = color;
    if (SnakeModel) SnakeModel->SetColor(color);
    // Scales the saved alpha, so a backing of 0.5 under a half-faded text gets 0.25 and never
    // exceeds its own 0.5.
    if (Backing) Backing->color = Backing->color.WithAlpha(color.a * backingAlpha);
}

void InGameText::SetOrientation(DeviceOrientation orientation) {
    using enum engine::TextAlignment;
    textComponent->alignment = orientation == DeviceOrientation::LandscapeRight ? UpperRight : UpperLeft;
    // The backing is pinned by the alignment, so it must be fitted again after the change.
    FitBacking();
}

void InGameText::Place(Vec2 anchor, Vec2 anchoredPosition) {
    AnimateContainer->SetAnchorMin(anchor);
    AnimateContainer->SetAnchorMax(anchor);
    AnimateContainer->SetAnchoredPosition(anchoredPosition);
}

Routine InGameText::AnimateInGameTaskText() {
    co_await engine::Seconds(DelayBeforeAnimating);
    const Vec2 anchor = AnimateContainer->AnchorMin();
    const Vec2 position = AnimateContainer->AnchoredPosition();
    co_await engine::Seconds(ReadingSeconds);

    for (float elapsed = 0; elapsed < timeToMove; elapsed += Time::DeltaTime()) {
        // Eases in and out: a quarter of the time covers about 16% of the way, half the time 50%.
        // Anchor and position move together, because the position is relative to the anchor.
        const float share = glm::smoothstep(0.f, timeToMove, elapsed);
        Place(engine::Lerp(anchor, _end.anchor, share), engine::Lerp(position, _end.anchoredPosition, share));
        co_await engine::NextFrame();
    }
    // The loop ends without having placed the line at a share of 1, so this sets the exact slot.
    MoveToEndPosition();
}

void InGameText::MoveToEndPosition() {
    Place(_end.anchor, _end.anchoredPosition);
    // This method can also be called from outside during the glide, which would otherwise go on
    // and pull the line away from its slot.
    _move.Stop();
    const int hideTime = app::SharedAppConfig::Tuning().EventTextHideTime;
    // A negative time keeps the line on display; zero or more schedules the fade-out.
    if (hideTime >= 0) StartRoutine(HideAfter(static_cast<float>(hideTime)));
}

Routine InGameText::HideAfter(float seconds) {
    co_await engine::Seconds(seconds);
    HideText(false);
}

void InGameText::ShowText(bool isInstant) {
    _fade.Stop();
    if (isInstant) return SetTextAndImageColor(Color::White);
    _fade = StartRoutine(FadeIn());
}

void InGameText::HideText(bool isInstant) {
    // A hidden tracker turns every hide into an instant one. This path stops all routines,
    // including a glide or a pending hide, while a fading hide replaces only the current fade.
    if (isInstant || _isTrackerHidden) {
        SetTextAndImageColor(GetTransparent());
        return StopAllRoutines();
    }
    _fade.Stop();
    _fade = StartRoutine(FadeOut());
}

Routine InGameText::FadeIn() {
    SetTextAndImageColor(GetTransparent());
    co_await engine::Seconds(DelayBeforeAnimating);
    for (float alpha = 0; alpha < 1; alpha += Time::DeltaTime() / FadeTime) {
        SetTextAndImageColor(textComponent->color.WithAlpha(alpha));
        co_await engine::NextFrame();
    }
    SetTextAndImageColor(Color::White);
}

Routine InGameText::FadeOut() {
    for (float alpha = 1; alpha > 0; alpha -= Time::DeltaTime() / FadeTime) {
        SetTextAndImageColor(Color::White.WithAlpha(alpha));
        co_await engine::NextFrame();
    }
    // Clears the last bit of alpha that the loop may leave, and stops the line's other routines.
    HideText(true);
}

}  // namespace game
