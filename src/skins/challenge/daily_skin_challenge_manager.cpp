#include "skins/challenge/daily_skin_challenge_manager.h"

#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"

namespace skins {

int DailySkinChallengeManager::SkinID() const {
    return app::SharedAppConfig::Tuning().DefaultSkinID;
}

int DailySkinChallengeManager::BossSkinID() const {
    return app::SharedAppConfig::LocalConfig()->BossConfig.SkinID;
}

bool DailySkinChallengeManager::IsCurrentDCSkinUnlocked() const {
    return SkinHelper::IsSkinUnlocked(SkinID());
}

std::int64_t DailySkinChallengeManager::DailyChallengeEndTime() const {
    return app::GameTime::ServerTimeTodayWithTimezoneOffset() + app::GameTime::SecondsInADay - 1;
}

bool DailySkinChallengerHelper::TryGetSkin(SkinPtr& skin) {
    skin = nullptr;
    const auto& challenge = DailySkinChallengeManager::Current;
    const auto& catalogue = SkinController::Current;
    return challenge && catalogue && catalogue->TryGetSkin(challenge->SkinID(), skin);
}

}  // namespace skins
