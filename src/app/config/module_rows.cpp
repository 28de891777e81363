/*
 * Builds the descriptions of the skin, unlock, quest and player tables. It includes the two row
 * headers because an instantiation needs the complete row types, which shared_app_config.h only
 * declares.
 */
#include "app/config/module_parts.h"
#include "app/config/player_rows.h"
#include "app/config/skin_rows.h"

namespace engine {

template const Type& TypeOf<app::Rows<app::SkinConfig>>();
template const Type& TypeOf<app::Rows<app::SkinPackConfig>>();
template const Type& TypeOf<app::Rows<app::UnlockConditionConfig>>();
template const Type& TypeOf<app::Rows<app::SkinCategoryConfig>>();
template const Type& TypeOf<app::Rows<app::SkinChallengeRotationConfig>>();
// Serves both LimitedQuestRotation and NormalQuestRotation, which are lists of the same row type.
template const Type& TypeOf<app::Rows<app::QuestRotationConfig>>();
template const Type& TypeOf<app::Rows<app::AchievementsConfig>>();
template const Type& TypeOf<app::Rows<app::ForbiddenWordsConfig>>();
template const Type& TypeOf<app::Rows<app::LeetConfig>>();
template const Type& TypeOf<app::Rows<app::LocalNotificationConfig>>();
template const Type& TypeOf<app::Rows<app::PlayerToggleableFeatureConfig>>();
template const Type& TypeOf<app::Rows<app::WhatsNewConfig>>();

}  // namespace engine
