/*
 * Shows one boss message at a time: it sets the texts and their order for the language, then a
 * routine fades the group in and out and reports which kind has ended.
 */
#include "game/boss/boss_warning.h"

#include "app/animation/tween.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/text.h"
#include "game/boss/boss_rules.h"
#include "game/boss/boss_spawn_manager.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

void BossWarning::ShowWarning(BossMessageType messageType) {
    const bool isDefeat = messageType == BossMessageType::DefeatMessage;
    // The boss must already wear its skin, so BringBossIn sets the skin before it shows the
    // message.
    const int skinID = BossSpawnManager::Current->BossSnake->EquippedSkinID;
    WarningText->text = ui::Localized(isDefeat ? "ReaperDefeatedMessage" : "ReaperSpawnedMessage");
    BossSkinNameText->text = ui::LocalizedSkinName(skinID);
    SpawnBackground->SetActive(!isDefeat);
    DefeatBackground->SetActive(isDefeat);

    const auto& reversedLanguages = isDefeat ? DefeatedMessageReversedLanguages : SpawnMessageReversedLanguages;
    const bool isReversed = std::ranges::count(reversedLanguages, ui::LocalizationHelper::GetLanguageCode()) > 0;
    (isReversed ? WarningText : BossSkinNameText)->Owner().SetAsFirstSibling();

    Owner().SetActive(true);
    StopAllRoutines();
    // Under an inactive parent no routine starts, and so no end is reported.
    if (Owner().ActiveInHierarchy()) StartRoutine(FadeInAndOut(messageType));
}

Routine BossWarning::FadeInAndOut(BossMessageType messageType) {
    engine::Tweens::Kill(BossWarningCanvasGroup);
    BossWarningCanvasGroup->alpha = 0;
    app::Tween::AnimateFade(BossWarningCanvasGroup, 1, FadeSeconds);
    // The wait includes the fade-in: with a timer of 3, the message is fully visible from 0.3 to 3
    // seconds, and its end is reported at 3.3.
    co_await engine::Seconds(BossRules::Config().ReaperWarningTimer);
    app::Tween::AnimateFade(BossWarningCanvasGroup, 0, FadeSeconds);
    co_await engine::Seconds(FadeSeconds);
    OnAnimationEndEvent.Invoke(messageType);
}

}  // namespace game
