#include "platform/games_sdk/achievement_banner.h"

#include "engine/base/clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/text.h"
#include "platform/screen_layers.h"
#include "platform/screen_texts.h"

namespace platform {
namespace {

/// Real seconds on screen.
constexpr double ShownFor = 3;

}  // namespace

std::string AchievementBanner::Title(const std::string& achievement) {
    std::string title = achievement;
    std::ranges::replace(title, '_', ' ');
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

void AchievementBanner::Show(const std::string& achievement) {
    // The engine's own, kept across scenes from its first use until the engine stops.
    AchievementBanner* banner = engine::Scenes::FindComponent<AchievementBanner>(true);
    if (!banner) {
        engine::Registry::Add<AchievementBanner>();
        engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("platform/achievement_banner"));
        root.KeepAcrossScenes();
        banner = root.GetComponent<AchievementBanner>();
    }
    banner->_queue.push_back(achievement);
    if (!banner->_banner->ActiveSelf() && !banner->IsTopTaken()) banner->ShowNext();
}

void AchievementBanner::ShowNext() {
    _current.clear();
    if (_queue.empty()) return _banner->SetActive(false);
    // In the language of the moment it shows, which may have changed while it waited.
    _name->GetComponent<engine::Text>()->text =
        ScreenText(ScreenTexts, "achievement." + _queue.front(), Title(_queue.front()));
    _banner->FindChild("Caption")->GetComponentInChildren<engine::Text>()->text =
        ScreenText(ScreenTexts, "unlocked", "Achievement unlocked");
    UseLanguageFont(Owner());
    _current = _queue.front();
    _queue.pop_front();
    _shownAt = engine::Time::RealNow();
    _banner->SetActive(true);
}

void AchievementBanner::Update() {
    if (!_banner->ActiveSelf()) {
        if (!_queue.empty() && !IsTopTaken()) ShowNext();
        return;
    }
    if (IsTopTaken()) {
        _queue.push_front(_current);
        _current.clear();
        return _banner->SetActive(false);
    }
    if (engine::Time::RealNow() - _shownAt >= ShownFor) ShowNext();
}

bool AchievementBanner::IsTopTaken() const {
    // The tray's canvas stays on with its shade put away.
    return IsShownFrom(TrayOrder, Owner());
}

}  // namespace platform
