#include "platform/games_sdk/achievement_banner.h"

#include "engine/base/clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"

namespace platform {
namespace {

/// Real seconds on screen.
constexpr double ShownFor = 3;

Ref<AchievementBanner>& Instance() {
    static Ref<AchievementBanner> instance;
    return instance;
}

}  // namespace

std::string AchievementBanner::Title(const std::string& achievement) {
    std::string title = achievement;
    std::ranges::replace(title, '_', ' ');
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

void AchievementBanner::Show(const std::string& achievement) {
    Ref<AchievementBanner>& banner = Instance();
    // A destroyed banner is not made again: the engine is stopping.
    if (banner.IsDestroyed()) return;
    if (!banner) {
        engine::Registry::Add<AchievementBanner>();
        engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("platform/achievement_banner"));
        root.KeepAcrossScenes();
        banner = root.GetComponent<AchievementBanner>();
    }
    banner->_queue.push_back(Title(achievement));
    if (!banner->_banner->ActiveSelf()) banner->ShowNext();
}

void AchievementBanner::ShowNext() {
    if (_queue.empty()) return _banner->SetActive(false);
    _name->GetComponent<engine::Text>()->text = _queue.front();
    _queue.pop_front();
    _shownAt = engine::Time::RealNow();
    _banner->SetActive(true);
}

void AchievementBanner::Update() {
    if (_banner->ActiveSelf() && engine::Time::RealNow() - _shownAt >= ShownFor) ShowNext();
}

}  // namespace platform
