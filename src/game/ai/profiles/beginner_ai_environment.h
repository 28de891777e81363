#pragma once

#include "app/config/ai_rows.h"

namespace game {

/// Whether the player still meets the easier mix of opponents. It ends for good after enough games, or once the recent
/// scores are high enough.
class BeginnerAiEnvironment {
public:
    void UpdateConfig(bool featureEnabled, const app::BeginnerAIConfig& config);

    bool Enabled() const { return _featureEnabled && !ShouldDisable(); }
    bool ShouldDisable() const;
    bool ExceededGamesThreshold() const;
    bool HasExceededAverageScoreThreshold() const;

    /// Takes the last match's score into account.
    void UpdateEnvironment() const;

private:
    bool _featureEnabled = false;
    app::BeginnerAIConfig _config;
};

}  // namespace game
