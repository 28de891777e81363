/*
 * Decides whether the boss pages are due, dresses them in the boss's skin, and starts the match
 * once they end. ShowTutorial activates the object, fills in the skin, opens the first page and
 * records that the pages were shown. The callback set in Awake then spawns the player.
 */
#include "game/boss/killable_reaper_tutorial_manager.h"

#include "game/boss/boss_rules.h"
#include "game/hud/snake_icon.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/menus/tutorial/tutorial_pages.h"

namespace game {

using player::LocalUser;

bool KillableReaperTutorialManager::ShouldShowTutorial() {
    const BossRules rules = BossRules::OfThisGame();
    return !HasShownTutorial() && (rules.IsEventGame() || rules.HasBoss());
}

bool KillableReaperTutorialManager::HasShownTutorial() {
    return LocalUser::HasShownKillableReaperTutorial();
}

void KillableReaperTutorialManager::Awake() {
    _tutorialPageController->onTutorialFinished = [] { CoreGameController::current->SpawnPlayerAndStartGame(); };
}

void KillableReaperTutorialManager::ShowTutorial() {
    Owner().SetActive(true);
    ShowBossSkin();
    _tutorialPageController->ShowFirstPage();
    // Stored on opening, not on finishing, so a player who leaves halfway does not get the pages
    // again.
    LocalUser::Update([] { LocalUser::SetHasShownKillableReaperTutorial(true); });
}

void KillableReaperTutorialManager::ShowBossSkin() {
    skins::SkinController& catalogue = *skins::SkinController::Current;
    skins::SkinPtr skin = catalogue.GetSkin(BossRules::OfThisGame().GetBossSkinID());
    // Chosen before the loops, because the previews and the icons all take this one skin.
    if (!skin) skin = catalogue.DefaultOrFallbackSkin();

    for (skins::UISkinItem* preview : _bossSnakeSkinItems) preview->Setup(skin, false, 1, false, true);
    for (SnakeIcon* icon : _snakeIcons) {
        icon->SetSkin(skin);
        if (BossRules::ShouldRotateReaperIcon()) icon->Rotate();
    }
}

void KillableReaperTutorialManager::Hide() {
    _tutorialPageController->HideUI();
    Owner().SetActive(false);
}

}  // namespace game
