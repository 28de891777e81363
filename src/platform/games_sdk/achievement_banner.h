#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace platform {

/// The SDK's banner for a newly unlocked achievement: it drops in at the top, stays a moment, and makes way for the
/// next. It is made from the template "platform/achievement_banner" on first use. Popups, the tray and alerts have
/// their titles up there, so the banner waits while one is open and steps aside, to come back in full, when one opens.
class AchievementBanner : public engine::Component {
public:
    static void Show(const std::string& achievement);

    /// "first_game" reads "First game".
    static std::string Title(const std::string& achievement);

private:
    void Update() override;
    void ShowNext();
    /// Whether a popup, the tray, an overlay or an alert is open.
    bool IsTopTaken() const;

    Ref<engine::SceneObject> _banner;
    Ref<engine::SceneObject> _name;
    std::deque<std::string> _queue;
    std::string _current;
    double _shownAt = 0;

    DESCRIBE(AchievementBanner, (Component), _banner, _name)
};

}  // namespace platform
