/*
 * Carries out skin and score credits. RedeemSkin turns a list of ids into unlocks and returns the
 * names, which the caller also takes as its sign of success, while UpdateHighScore runs the credit
 * through the score metric, offers it to the leaderboard and saves the profile.
 */
#include "player/credits/redeemers.h"

#include "engine/base/strings.h"
#include "game/match/core_game_controller.h"
#include "player/credits/credits_info.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_controller.h"

namespace player {

std::string RedeemSkinsManager::RedeemSkin(std::string_view skinIDs) {
    std::string names;
    for (const std::string_view piece : engine::Split(skinIDs, ',')) {
        // Pieces that are not numbers, and ids that are unknown or disabled, are passed over. From
        // "12,x,40" with 40 disabled, only the name of 12 comes back.
        const std::optional<int> id = engine::ParseNumber<int>(piece);
        const skins::SkinPtr skin = id ? skins::SkinController::Current->GetSkinFromConfig(*id) : nullptr;
        if (!skin || !skin->Enabled) continue;
        RedeemNormalSkin(*skin);
        names.append(names.empty() ? "" : ", ").append(skin->LocalizedName());
    }
    return names;
}

void RedeemSkinsManager::RedeemNormalSkin(const skins::Skin& skin) {
    skins::SkinController::Current->UnlockSkin(skin.ID, "Redeem Credits");
}

void RedeemHighScoreManager::UpdateHighScore(int score) {
    GlobalGameMetricManager& metrics = *GlobalGameMetricManager::Instance;
    // Kept because the update below replaces it. With 300 points in the running life and a credit
    // of 5000, the metric goes to 5000 and then back to 300, so the life carries on from there.
    const int runningScore = metrics.GetMetricValue(MetricType::Score).Current;
    metrics.UpdateMetric(MetricType::Score, score, true);
    game::CoreGameController::current->TryToUploadHighScore(score);
    app::GlobalObserver::NotifyObservers(OnRedeemHighScoreEvent());

    // A credit can arrive in the middle of a life, and the server will not send it again.
    metrics.UpdateMetric(MetricType::Score, runningScore, true);
    LocalUser::Save();
}

}  // namespace player
