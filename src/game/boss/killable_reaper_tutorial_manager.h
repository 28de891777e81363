#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skins {
class UISkinItem;
}
namespace ui {
class TutorialPageController;
}

namespace game {

class SnakeIcon;

/// The pages that explain the boss, shown once, before a player's first game with one. The game starts when they end.
class KillableReaperTutorialManager : public engine::Component {
public:
    static bool ShouldShowTutorial();
    static bool HasShownTutorial();

    void ShowTutorial();
    void Hide();

private:
    void Awake() override;
    void ShowBossSkin();

    Ref<ui::TutorialPageController> _tutorialPageController;
    std::vector<Ref<skins::UISkinItem>> _bossSnakeSkinItems;
    std::vector<Ref<SnakeIcon>> _snakeIcons;

    DESCRIBE(KillableReaperTutorialManager, (engine::Component), _tutorialPageController, _bossSnakeSkinItems,
             _snakeIcons)
};

}  // namespace game
