/*
 * Turns the score of an ended life into an object that can be stored as JSON, read back and booked
 * later. The factory fixes what the score counts towards at the moment of death, since the active
 * skin may be another by the time of booking. ShouldApplyUpdate must have returned true before
 * ApplyScoreUpdate is called, because the live event's booking uses its manager without checking
 * for it again. Progress goes into the player's record first, and only then is the skin checked
 * for completion.
 */
#include "player/pending/pending_score.h"

#include "app/time/game_time.h"
#include "engine/storage/json.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/quests/skin_quest_system.h"
#include "skins/unlocks/unlock_condition_controller.h"

namespace player {
namespace {

using liveevents::LiveEventManager;
using skins::DailySkinChallengeManager;
using skins::SkinHelper;
using skins::UnlockConditionType;

template <class Kind>
std::shared_ptr<Kind> Make(int score) {
    auto pending = std::make_shared<Kind>();
    pending->Score = score;
    return pending;
}

// Null says only that the stored name is another kind's, so that FromJson goes on to the next
// reader.
template <class Kind>
std::shared_ptr<PendingScore> ReadIfKind(const core::Json& json) {
    if (json["Kind"].AsText() != engine::TypeName<Kind>()) return nullptr;
    // Once the name fits, the kind is settled: a body that cannot be read becomes a default object
    // with a score of 0, not null.
    return std::make_shared<Kind>(engine::FromJson<Kind>(json.Dump()).value_or(Kind()));
}

// A stored score wins the skin whose goal it reaches, as leaving the results would have; the goal may also be
// reached only now, on progress that came from the cloud since the death.
void AddTowardsSkin(const skins::Skin& skin, int score) {
    skin.UnlockCondition()->AddCurrentValue(score);
    const bool isInGame = game::CoreGameController::IsInState(game::gameState::inGame);
    // During a match the progress changes in memory only, and a later save of the record writes it
    // out.
    LocalUser::Update(
        [&] {
            if (const auto info = skin.GetUserInfo()) LocalUser::MergeAddSkinUserInfo(*info);
        },
        {.save = !isInGame});
    if (const auto& conditions = skins::UnlockConditionController::Current) conditions->CompleteIfReached(skin);
}

}  // namespace

core::Json PendingScore::ToJson() const {
    core::JsonMap json{{"Kind", Description().name}};
    // The description is that of the most derived class, so the writer needs the address of that
    // whole object. The cast to void gives it; a base pointer need not be equal to it.
    json.Merge(core::Json::Parse(engine::WriteJson(Description(), dynamic_cast<const void*>(this))).AsMap());
    return json;
}

std::shared_ptr<PendingScore> PendingScore::FromJson(const core::Json& json) {
    // At most one reader accepts a stored name, so their order does not matter. A new kind has to
    // be added here, or its stored scores come back as null.
    for (const auto read : {ReadIfKind<NormalGamePendingScore>, ReadIfKind<PendingDailyChallengeScore>,
                            ReadIfKind<PendingLiveEventScore>, ReadIfKind<PendingSkinQuestScore>}) {
        if (auto score = read(json)) return score;
    }
    return nullptr;
}

const engine::Type& NormalGamePendingScore::Description() const {
    return engine::TypeOf<NormalGamePendingScore>();
}
const engine::Type& PendingDailyChallengeScore::Description() const {
    return engine::TypeOf<PendingDailyChallengeScore>();
}
const engine::Type& PendingLiveEventScore::Description() const {
    return engine::TypeOf<PendingLiveEventScore>();
}
const engine::Type& PendingSkinQuestScore::Description() const {
    return engine::TypeOf<PendingSkinQuestScore>();
}

bool PendingDailyChallengeScore::ShouldApplyUpdate() const {
    return SkinHelper::IsSkinReady(ActiveDcSkinId);
}

// The challenge score is one counter that carries over to the next day's skin until a skin is won, so a match played
// for a skin still to win counts on whichever day and for whichever skin it is booked, as it did at its end. A skin won
// since then, its own or today's, spent the counter, and a match ended then would have added nothing.
void PendingDailyChallengeScore::ApplyScoreUpdate() const {
    const DailySkinChallengeManager* challenge = DailySkinChallengeManager::Current;
    // Without a challenge manager only the match's own skin is checked. With skin 12 stored and
    // skin 15 offered today, the score is dropped if either is won and added if neither is.
    if (SkinHelper::IsSkinUnlocked(ActiveDcSkinId) || (challenge && challenge->IsCurrentDCSkinUnlocked())) return;
    LocalUser::Update([this] { LocalUser::IncrementDailyChallengeScore(Score); });
}

// Looks at the event running now, not at the stored skin. Whether the two belong together is
// decided in ApplyScoreUpdate.
bool PendingLiveEventScore::ShouldApplyUpdate() const {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events || !events->SkinsDoneLoading() || !events->IsLiveEventReady(events->ActiveLiveEvent())) return false;
    const skins::SkinPtr skin = events->ActiveSkin();
    return skin && skins::UnlockConditionController::Current->IsUnlockConditionRegistered(skin->UnlockConditionId());
}

void PendingLiveEventScore::ApplyScoreUpdate() const {
    const skins::SkinPtr skin = LiveEventManager::Current->ActiveSkin();
    // With skin 40 stored and skin 41 active, the score is dropped here, before any metric has
    // changed.
    if (!skin || skin->ID != ActiveLESkinId) return;
    GlobalGameMetricManager::Instance->IncreaseMetricValue(MetricType::EventScore, Score);
    // The metric above rises whatever unlocks the skin, but the skin itself gains progress only if
    // its unlock type is the event score total.
    if (skin->UnlockType() == UnlockConditionType::EventScoreTotal) AddTowardsSkin(*skin, Score);
    GlobalGameMetricManager::Instance->FinalizeEventMetrics();
}

bool PendingSkinQuestScore::ShouldApplyUpdate() const {
    return SkinHelper::IsSkinReady(SkinQuestSkinId);
}

void PendingSkinQuestScore::ApplyScoreUpdate() const {
    const skins::SkinPtr skin = skins::SkinController::Current->GetSkin(SkinQuestSkinId);
    // The quest's end time is not asked about here, so a life that ended in time still counts when
    // it is booked afterwards.
    if (!skin || !skin->UnlockCondition() || SkinHelper::IsSkinUnlocked(skin)) return;
    AddTowardsSkin(*skin, Score);
}

// A type other than Event or Daily becomes a normal score, whose own booking does nothing. Skin
// quests are not considered here; TryCreateForSkinQuest makes their scores separately.
std::shared_ptr<PendingScore> PendingScoreFactory::Create(game::GameType gameType, int score) {
    if (gameType == game::GameType::Event) return CreateForGameTypeEvent(score);
    if (gameType == game::GameType::Daily) return CreateForGameTypeDaily(score);
    return Make<NormalGamePendingScore>(score);
}

std::shared_ptr<PendingScore> PendingScoreFactory::CreateForGameTypeDaily(int score) {
    const auto pending = Make<PendingDailyChallengeScore>(score);
    // Needs the challenge manager to exist. Its skin and end time are copied now because it may
    // offer the next day's skin when the score is booked.
    pending->ActiveDcSkinId = DailySkinChallengeManager::Current->SkinID();
    pending->CurrentDcEndTime = DailySkinChallengeManager::Current->CurrentSkinEndTime();
    return pending;
}

std::shared_ptr<PendingScore> PendingScoreFactory::CreateForGameTypeEvent(int score) {
    if (auto pending = TryCreatePendingLiveEventScore(score)) return pending;
    return Make<NormalGamePendingScore>(score);
}

std::shared_ptr<PendingLiveEventScore> PendingScoreFactory::TryCreatePendingLiveEventScore(int score) {
    const LiveEventManager* events = LiveEventManager::Current;
    // Both last-chance conditions must hold to exclude a life, so another match during the last
    // chance still counts for the event.
    if (!events || (events->IsLastChanceActive() && events->IsLastChanceBossGame()) || !events->ActiveSkin())
        return nullptr;
    const auto pending = Make<PendingLiveEventScore>(score);
    pending->ActiveLESkinId = events->ActiveSkin()->ID;
    return pending;
}

std::shared_ptr<PendingSkinQuestScore> PendingScoreFactory::TryCreateForSkinQuest(int score) {
    const skins::SkinQuestSystem* quests = skins::SkinQuestSystem::Current;
    const skins::SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    // The end itself is already too late: with an end time of 1000, a death at 999 counts and one
    // at 1000 does not.
    if (!quest || app::GameTime::ServerTimeStamp() >= quest->GetEndTime()) return nullptr;
    const skins::SkinPtr& skin = quest->SkinToUnlock;
    if (!skin || skin->UnlockType() != UnlockConditionType::Score || SkinHelper::IsSkinUnlocked(skin)) return nullptr;
    const auto pending = Make<PendingSkinQuestScore>(score);
    pending->SkinQuestSkinId = skin->ID;
    return pending;
}

}  // namespace player
