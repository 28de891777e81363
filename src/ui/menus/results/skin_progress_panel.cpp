/*
 * Picks one locked skin to tease after a match and draws how near it is. Show lets ChooseRecord
 * send the match down the event path or the normal one, and a record without a skin hides the
 * panel. The score of the match is not booked yet, so OfferWithScore adds it to the stored
 * progress for display alone, while OfferStored takes the progress as it stands.
 */
#include "ui/menus/results/skin_progress_panel.h"

#include "engine/base/strings.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/preview/player_model.h"

namespace ui {

using skins::SkinPtr;
using skins::UnlockConditionType;
using Record = skins::UnlockConditionProgressData;

namespace {

/// Any progress at all should be seen.
constexpr float SmallestFill = 0.1f;

// Null while there is no condition controller; ChooseRecord and NormalRecord then give an empty
// record.
skins::ProgressionTeaseManager* Tease() {
    const auto& conditions = skins::UnlockConditionController::Current;
    return conditions ? &conditions->ProgressionTeaseManager : nullptr;
}

void OfferStored(Record& record, const SkinPtr& skin) {
    record.Set(skin, skin->ProgressCurrentValue(), skin->ProgressPercentage(), skin->UnlockType());
}

// With 900 stored, a score of 250 and 1000 required, the sum of 1150 is capped at 1000 and the
// share is 1. The sum is made in 64 bits so that it cannot overflow before the cap. A requirement
// of 0 counts as met, which also avoids dividing by zero.
void OfferWithScore(Record& record, const SkinPtr& skin, int score) {
    const int required = skin->ProgressRequiredValue();
    const auto value =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{skin->ProgressCurrentValue()} + score, required));
    record.Set(skin, value, required == 0 ? 1 : static_cast<float>(value) / static_cast<float>(required),
               skin->UnlockType());
}

// An event match takes the event path, a normal one only when the tease manager allows it. Game
// types other than these two get an empty record.
Record ChooseRecord(int score, int kills) {
    skins::ProgressionTeaseManager* tease = Tease();
    if (!tease) return {};
    const game::GameType type = game::CoreGameController::current->GameType();
    const bool isNormal = type == game::GameType::Normal;
    if (type == game::GameType::Event || (isNormal && tease->CanShowLiveEventSkinProgressionTease())) {
        tease->DidShowLiveEventSkinProgressionTease();
        return SkinProgressPanel::EventSkinRecord(score, game::CoreGameController::current->ProgressesEventTasks());
    }
    return isNormal ? SkinProgressPanel::NormalRecord(score, kills) : Record();
}

}  // namespace

Record SkinProgressPanel::NormalRecord(int score, int kills) {
    if (!skins::SkinController::Current || !Tease()) return {};
    Record byScore;
    Record byKills;
    Record byGames;
    const Record* tapped = nullptr;
    for (const SkinPtr& skin : skins::SkinController::Current->GetAllLockedSkins()) {
        if (!skin->IsLocked() || skin->SkinType != skins::SkinType::Basic || !skin->IsReady()) continue;
        const UnlockConditionType type = skin->UnlockType();
        Record* record = nullptr;
        // The first score skin in the catalogue's order is the one offered. Later ones leave
        // `record` null, so they cannot become the tapped one either.
        if (type == UnlockConditionType::Score && score > 0 && !byScore.Skin) {
            record = &byScore;
            OfferWithScore(byScore, skin, score);
        } else if ((type == UnlockConditionType::Kill && kills > 0) || type == UnlockConditionType::GamesAITotal) {
            // The kills of the match only decide whether kill skins are considered; they are not
            // added to the stored progress.
            record = type == UnlockConditionType::Kill ? &byKills : &byGames;
            OfferStored(*record, skin);
        }
        if (record && skin->ID == Tease()->LastTappedSkinId()) tapped = record;
    }
    // The tapped skin is forgotten only once it has been matched here. If it was not among the
    // candidates, the tap stays for a later match.
    if (!tapped) return byScore.ClosestToUnlock({byGames, byKills});
    Tease()->ResetTappedSkin();
    return *tapped;
}

Record SkinProgressPanel::EventSkinRecord(int score, bool countsTowardsEvent) {
    const liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    const SkinPtr skin = events && events->IsEventActive() ? events->ActiveSkin() : nullptr;
    if (!skin || !skin->IsLocked()) return {};
    // Every match's score goes to a skin won by score alone, but only a match that counts towards the event adds to
    // the event's score, and the panel shows no more than the skin will keep.
    const UnlockConditionType type = skin->UnlockType();
    const bool banksScore =
        type == UnlockConditionType::Score || (type == UnlockConditionType::EventScoreTotal && countsTowardsEvent);
    Record record;
    if (banksScore) {
        OfferWithScore(record, skin, score);
    } else {
        OfferStored(record, skin);
    }
    return record;
}

void SkinProgressPanel::Show(int score, int kills) {
    // The screen is also woken for a moment to have its numbers filled in, which must not use up a tease.
    const Record record =
        game::CoreGameController::IsInState(game::gameState::onStatsMenu) ? ChooseRecord(score, kills) : Record();
    Owner().SetActive(record.Skin != nullptr);
    if (!record.Skin) return;
    skinToUnlockItem->Setup(record.Skin, false, 1, false, true);
    ShowObjective(record);
    skinToUnlockItem->Model->StartWiggleAnimation();
}

void SkinProgressPanel::ShowObjective(const Record& record) {
    const std::string format = UnlockConditionFormat(*record.Skin);
    const int required = record.Skin->ProgressRequiredValue();
    skinToUnlockObjectiveText->text = engine::Format(format, engine::Format("<b>{0}</b>", required));
    // The raw format is searched, because the placeholder is gone once the number is filled in. An
    // objective without a number has no bar.
    skinToUnlockProgressContainer->SetActive(format.find("{0}") != std::string::npos);
    const float share = record.ProgressPercentage;
    // A share of 0.03 is drawn as 0.1, while 0 stays empty. The text beside the bar keeps the
    // exact numbers.
    skinToUnlockProgressImage->SetFillAmount(share > 0 ? std::max(share, SmallestFill) : 0);
    skinToUnlockProgressText->text = engine::Format("{0}/{1}", record.ProgressCurrent, required);
}

}  // namespace ui
