/*
 * Builds the descriptions of the tuning, AI and feature-switch types. GameConfig, BeginnerAIConfig
 * and BossConfig are single objects; the others are tables.
 */
#include "app/config/ai_rows.h"
#include "app/config/feature_switches.h"
#include "app/config/game_config.h"
#include "app/config/module_parts.h"

namespace engine {

template const Type& TypeOf<app::GameConfig>();
template const Type& TypeOf<app::Rows<app::AIProfileConfig>>();
template const Type& TypeOf<app::BeginnerAIConfig>();
template const Type& TypeOf<app::BossConfig>();
template const Type& TypeOf<app::Rows<app::FeatureConfig>>();
template const Type& TypeOf<app::Rows<app::GameUIFeatureConfig>>();

}  // namespace engine
