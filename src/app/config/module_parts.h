#pragma once

#include "app/config/rows.h"
#include "engine/describe/type_of.h"

namespace app {

struct AIProfileConfig;
struct BeginnerAIConfig;
struct BossConfig;
struct FeatureConfig;
struct GameConfig;
struct GameUIFeatureConfig;
struct LiveEventAssetsConfigSet;
struct LiveEventConfig;
struct LiveEventUIConfigSet;
struct ServerEventConfig;
struct AchievementsConfig;
struct ForbiddenWordsConfig;
struct LeetConfig;
struct LocalNotificationConfig;
struct PlayerToggleableFeatureConfig;
struct WhatsNewConfig;
struct QuestRotationConfig;
struct SkinCategoryConfig;
struct SkinChallengeRotationConfig;
struct SkinConfig;
struct SkinPackConfig;
struct UnlockConditionConfig;

}  // namespace app

namespace engine {

// The tables' descriptions are the slowest code of the game to compile, so they are spread over module_tuning.cpp,
// module_rows.cpp and module_events.cpp rather than built wherever SharedAppConfig is described.
extern template const Type& TypeOf<app::GameConfig>();
extern template const Type& TypeOf<app::Rows<app::AIProfileConfig>>();
extern template const Type& TypeOf<app::BeginnerAIConfig>();
extern template const Type& TypeOf<app::BossConfig>();
extern template const Type& TypeOf<app::Rows<app::FeatureConfig>>();
extern template const Type& TypeOf<app::Rows<app::GameUIFeatureConfig>>();

extern template const Type& TypeOf<app::Rows<app::SkinConfig>>();
extern template const Type& TypeOf<app::Rows<app::SkinPackConfig>>();
extern template const Type& TypeOf<app::Rows<app::UnlockConditionConfig>>();
extern template const Type& TypeOf<app::Rows<app::SkinCategoryConfig>>();
extern template const Type& TypeOf<app::Rows<app::SkinChallengeRotationConfig>>();
extern template const Type& TypeOf<app::Rows<app::QuestRotationConfig>>();
extern template const Type& TypeOf<app::Rows<app::AchievementsConfig>>();
extern template const Type& TypeOf<app::Rows<app::ForbiddenWordsConfig>>();
extern template const Type& TypeOf<app::Rows<app::LeetConfig>>();
extern template const Type& TypeOf<app::Rows<app::LocalNotificationConfig>>();
extern template const Type& TypeOf<app::Rows<app::PlayerToggleableFeatureConfig>>();
extern template const Type& TypeOf<app::Rows<app::WhatsNewConfig>>();

extern template const Type& TypeOf<app::Rows<app::LiveEventConfig>>();
extern template const Type& TypeOf<app::Rows<app::LiveEventUIConfigSet>>();
extern template const Type& TypeOf<app::Rows<app::LiveEventAssetsConfigSet>>();
extern template const Type& TypeOf<app::Rows<app::ServerEventConfig>>();

}  // namespace engine
