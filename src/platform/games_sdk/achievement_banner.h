#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace platform {

/// The SDK's banner for a newly unlocked achievement: it drops in at the top, stays a moment, and makes way for the
/// next. It is made from the template "platform/achievement_banner" on first use.
class AchievementBanner : public engine::Component {
public:
    static void Show(const std::string& achievement);

    /// "first_game" reads "First game".
    static std::string Title(const std::string& achievement);

private:
    void Update() override;
    void ShowNext();

    Ref<engine::SceneObject> _banner;
    Ref<engine::SceneObject> _name;
    std::deque<std::string> _queue;
    double _shownAt = 0;

    DESCRIBE(AchievementBanner, (Component), _banner, _name)
};

}  // namespace platform
