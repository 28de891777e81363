#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

enum class BannerType { LiveEvent, EventLeaderboard, DailySkinChallenge, RandomSkin };
DESCRIBE_ENUM(BannerType, LiveEvent, EventLeaderboard, DailySkinChallenge, RandomSkin)

/// What the main menu knows of a banner, whichever feature fills it.
class CenterBannerUI : public engine::Component {
public:
    using Action = std::function<void()>;
    using PlayHandler = std::function<void(Action)>;

    ui::BannerType BannerType = ui::BannerType::RandomSkin;
    /// Hides the menu and then runs the action. Empty until the menu has set it.
    PlayHandler OnPlayPressed;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void AssignOnPlayHandler(PlayHandler handler) { OnPlayPressed = std::move(handler); }
    /// For the banner's button: the tap sound, then `start` through the handler or at once.
    void Play(const Action& start) const;

    DESCRIBE(CenterBannerUI, (engine::Component), BannerType)
};

/// The time that a banner's offer has left, in its two largest units. Once set up it counts down by the clock, so that
/// a device woken from sleep shows what is left then.
class CenterBannerCountdown : public engine::Component {
public:
    /// Takes seconds, both on one clock: Unix seconds, or a local clock's. It hides the display when no time is left,
    /// but never shows it.
    void SetupCountdownText(std::int64_t currentDateTimestamp, std::int64_t endDateTimestamp, std::string_view label);
    void SetupCountdownColor(Color color);
    void SetDisplayActive(bool show);

private:
    void Update() override;
    void Show(std::int64_t current);

    /// What was set up, and how far the caller's clock stands from the server's, which the countdown follows.
    std::int64_t _end = 0;
    std::int64_t _clockOffset = 0;
    std::int64_t _shownFor = 0;
    std::string _label;
    bool _isCounting = false;
    bool _hasRunOut = false;

    Ref<engine::Text> _countdownText;
    // These are optional.
    Ref<engine::Text> _foregroundText;
    Ref<engine::SceneObject> _textObject;
    Ref<engine::SceneObject> _backgroundObject;

    DESCRIBE(CenterBannerCountdown, (engine::Component), _countdownText, _foregroundText, _textObject,
             _backgroundObject)
};

/// Makes room for the shadow that an event's banner art may have around it.
class CenterPanelBackgroundHelper : public engine::Component {
    void OnEnable() override;

    Ref<engine::RectTransform> _background;

    DESCRIBE(CenterPanelBackgroundHelper, (engine::Component), _background)
};

}  // namespace ui
