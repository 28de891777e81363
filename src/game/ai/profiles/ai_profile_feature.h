#pragma once

#include <memory>
#include <string>

#include "app/config/game_config.h"
#include "app/features/feature.h"
#include "engine/scene/component.h"
#include "game/ai/profiles/ai_profile.h"
#include "game/ai/profiles/beginner_ai_environment.h"

namespace game {

/// Keeps the AI profiles in step with the configuration, and picks one for each new snake. While it is switched off,
/// and whenever there is no better answer, it gives the database's first profile.
class AIProfileFeature : public app::Feature, public app::IFeatureDestroy {
public:
    IFeature* Init(app::IContext* context) override;
    void OnDestroy() override { RemoveObservers(); }

    void Initialize();
    /// Also replaces the snakes in the arena, which were picked for another player.
    void ResetAndReinitializeAiEnvironment();

    int ProfileCount() const { return _database->Count(); }
    const std::vector<Ref<AIProfile>>& AIProfiles() const { return _database->AIProfiles; }
    AIProfile* GetRandomAIProfile() const;
    AIProfile* GetAIProfile(int id) const;

private:
    static std::unique_ptr<IRollAlgorithm<AIProfile>> CreateRollAlgorithm(app::AIProfileRollAlgorithmType type);

    void AddObservers();
    void RemoveObservers();
    void OnGameSessionEnd();
    void UpdateAIProfilesData();
    void SetupRollHandler();
    AIProfile* FirstProfile() const;

    Ref<AIProfileDatabase> _database;
    std::unique_ptr<IRollAlgorithm<AIProfile>> _rollAlgorithm;
    app::AIProfileRollAlgorithmType _currentAlgorithmType = app::AIProfileRollAlgorithmType::None;
    BeginnerAiEnvironment _beginnerAiEnvironment;
    engine::ListenerId _configListener = engine::ListenerId::None;
    engine::ListenerId _sessionListener = engine::ListenerId::None;

    DESCRIBE(AIProfileFeature, (app::Feature), _database)
};

/// The match's way to the AI profiles.
class AIProfileController : public engine::Component {
public:
    static inline Ref<AIProfileController> Current;

    AIProfile* GetRandomAIProfile() const { return _feature->GetRandomAIProfile(); }
    AIProfile* GetAIProfile(int id) const { return _feature->GetAIProfile(id); }
    AIProfile* GetBossAIProfile() const;
    /// For the snake that the boss is hunting.
    AIProfile* GetBossTargetAIProfile() const;
    /// The present chances in the order of the profiles' ids, for analytics.
    std::string ProfileSpawnRatesLoggingString() const;

private:
    void Awake() override { Current = this; }

    Ref<AIProfileFeature> _feature;

    DESCRIBE(AIProfileController, (engine::Component), _feature)
};

}  // namespace game
