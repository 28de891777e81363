/*
 * Keeps the files that include it from building the descriptions of the configuration's tables and
 * tuning objects. Each extern declaration here is matched by one explicit instantiation in a .cpp
 * file, and the linker joins the two. A declaration without its instantiation ends in an undefined
 * symbol at link time.
 */
#pragma once

#include "app/config/shared_app_config.h"
#include "engine/describe/type_of.h"

namespace engine {

// The tables' descriptions are the slowest code of the game to compile, so they are spread over module_tuning.cpp,
// module_rows.cpp and module_events.cpp rather than built wherever SharedAppConfig is described.
extern template const Type& TypeOf<app::GameConfig>();
extern template const Type& TypeOf<app::Rows<app::AIProfileConfig>>();
extern template const Type& TypeOf<app::BeginnerAIConfig>();
extern template const Type& TypeOf<app::BossConfig>();
extern template const Type& TypeOf<app::Rows<app::FeatureConfig>>();
extern template const Type& TypeOf<app::Rows<app::GameUIFeatureConfig>>();

// Instantiated in module_rows.cpp. The row types may still be incomplete at this point, because a
// Rows list holds only shared pointers and the declaration does not look inside the row.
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

// Instantiated in module_events.cpp, which includes the headers that define these rows.
extern template const Type& TypeOf<app::Rows<app::LiveEventConfig>>();
extern template const Type& TypeOf<app::Rows<app::LiveEventUIConfigSet>>();
extern template const Type& TypeOf<app::Rows<app::LiveEventAssetsConfigSet>>();
extern template const Type& TypeOf<app::Rows<app::ServerEventConfig>>();

}  // namespace engine
