/*
 * Copies the configuration into the shared AI profiles and answers which profile a snake gets.
 * Initialize does the whole refresh and runs again whenever the configuration or the player
 * changes; the end of a session only refreshes the beginner flag. Random picks go through a roll
 * algorithm filled with the enabled profiles, and lookups by id go to the database, both falling
 * back to its first profile. AIProfileController passes the match's questions on and adds the
 * boss's profiles.
 */
#include "game/ai/profiles/ai_profile_feature.h"

#include "app/config/shared_app_config.h"
#include "core/foundation/exceptions.h"
#include "core/text/strings.h"
#include "engine/base/strings.h"
#include "game/boss/boss_rules.h"
#include "game/match/match_events.h"
#include "game/spawning/player_spawn_manager.h"
#include "player/profile/load_local_user_command.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "ui/settings/game_reset_confirmation_controller.h"

namespace game {
namespace {

using app::GlobalObserver;
using app::SharedAppConfig;

/// All of the row or, when one of its texts is bad, nothing. A blank record text keeps the profile's record.
void ApplyRow(const app::AIProfileConfig& row, AIProfile& profile) {
    // All parsing works on copies, so a bad text leaves the profile, which living snakes may be
    // using, as it was. These two start from the present values so that a blank text keeps them;
    // the decision times start empty, so a blank list of semi-random values clears the old one.
    AIBoostedAggressionData aggression = profile.BoostedAggression;
    AIAdvancedEscapeData advancedEscape = profile.AdvancedEscapeData;
    AIDecisionTime eat;
    AIDecisionTime escape;
    try {
        if (!engine::Trim(row.BoostedAggressionData).empty()) {
            aggression.SetBoostedAggressionData(row.BoostedAggressionData);
        }
        if (!engine::Trim(row.AdvancedEscapeData).empty()) advancedEscape.SetAdvancedEscapeData(row.AdvancedEscapeData);
        eat.Update(row.EatRandomMin, row.EatRandomMax, row.EatSemiRandomValues);
        escape.Update(row.EscapeRandomMin, row.EscapeRandomMax, row.EscapeSemiRandomValues);
    } catch (const core::FormatException& error) {
        return engine::LogError("The configuration of AI profile {} is ignored: {}", row.ID, error.what());
    }

    profile.Description = row.Description;
    profile.Enabled = row.Enabled;
    profile.SpawnChance = row.SpawnChance;
    profile.EasySpawnChance = row.EasySpawnChance;
    profile.BoostedAggression = aggression;
    profile.AdvancedEscapeData = advancedEscape;
    profile.EatDecision = std::move(eat);
    profile.EscapeDecision = std::move(escape);
}

}  // namespace

app::IFeature* AIProfileFeature::Init(app::IContext*) {
    AddObservers();
    Initialize();
    return this;
}

void AIProfileFeature::AddObservers() {
    _configListener = GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, [this](auto&) { Initialize(); });
    _sessionListener =
        GlobalObserver::AddObserver<game::OnGameSessionEndEvent>(this, [this](auto&) { OnGameSessionEnd(); });
    ui::GameResetConfirmationController::OnGameFinishedResetting.Add(this, &AIProfileFeature::Initialize);
    // Signing in comes before the profile that tells whether its player is a beginner.
    player::LoadLocalUserCommand::OnUserLoadedEvent.Add(this, [this](bool) { Initialize(); });
    sdk::HalvaneSdkEventBridge::OnAccessNew.Add(this, &AIProfileFeature::ResetAndReinitializeAiEnvironment);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &AIProfileFeature::ResetAndReinitializeAiEnvironment);
}

// Must mirror AddObservers, because the callbacks hold a bare pointer to this feature. The global
// listeners go by their stored ids, the others by owner.
void AIProfileFeature::RemoveObservers() {
    GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(_configListener);
    GlobalObserver::RemoveObserver<game::OnGameSessionEndEvent>(_sessionListener);
    ui::GameResetConfirmationController::OnGameFinishedResetting.RemoveAll(this);
    player::LoadLocalUserCommand::OnUserLoadedEvent.RemoveAll(this);
    sdk::HalvaneSdkEventBridge::OnAccessNew.RemoveAll(this);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.RemoveAll(this);
}

// The order matters: the beginner environment needs the switch, the profiles need the beginner
// environment, and the roll needs to know which profiles the new rows enable.
void AIProfileFeature::Initialize() {
    SetIsEnabled(SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::AIProfiles));
    _beginnerAiEnvironment.UpdateConfig(
        IsEnabled(), SharedAppConfig::TryGetValue(&SharedAppConfig::BeginnerAIConfig, app::BeginnerAIConfig()));
    if (!_database) return;
    UpdateAIProfilesData();
    SetupRollHandler();
}

void AIProfileFeature::ResetAndReinitializeAiEnvironment() {
    // Comes before the respawn, so that the new snakes are picked from the refreshed profiles.
    Initialize();
    PlayerSpawnManager* spawner = PlayerSpawnManager::Current;
    if (!spawner || !spawner->IsInitialized()) return;
    spawner->DespawnAllAIPlayers();
    spawner->ResumeAISpawning();
}

void AIProfileFeature::UpdateAIProfilesData() {
    const SharedAppConfig* config = SharedAppConfig::LocalConfig();
    // Without a configuration the profiles keep the values they have.
    if (!config) return;
    for (const auto& row : config->AIProfiles) {
        AIProfile* profile = _database->Find(row->ID);
        if (!profile) continue;
        ApplyRow(*row, *profile);
        // Set even when ApplyRow has rejected the row, as the flag does not come from it.
        profile->UseEasySpawnChance = _beginnerAiEnvironment.Enabled();
    }
}

void AIProfileFeature::SetupRollHandler() {
    if (!IsEnabled()) return;
    const app::AIProfileRollAlgorithmType type = SharedAppConfig::Tuning().AIProfileRollAlgorithmType;
    if (_rollAlgorithm && type == _currentAlgorithmType) {
        // Without this, a second Initialize would add the same profiles again on top of the first
        // lot.
        _rollAlgorithm->Clear();
    } else {
        _rollAlgorithm = CreateRollAlgorithm(type);
        _currentAlgorithmType = type;
    }
    for (AIProfile* profile : AIProfiles()) {
        if (profile->Enabled) _rollAlgorithm->Add(*profile);
    }
}

std::unique_ptr<IRollAlgorithm<AIProfile>> AIProfileFeature::CreateRollAlgorithm(app::AIProfileRollAlgorithmType type) {
    // Every other type, None included, gets the order-biased roll.
    if (type == app::AIProfileRollAlgorithmType::FairWeightedRollAlgorithm) {
        return std::make_unique<FairWeightedRollAlgorithm<AIProfile>>();
    }
    return std::make_unique<OrderBiasedRollAlgorithm<AIProfile>>();
}

void AIProfileFeature::OnGameSessionEnd() {
    // The environment is brought up to date first, as the flags are copied from it. The profiles'
    // other values are not touched here.
    _beginnerAiEnvironment.UpdateEnvironment();
    for (AIProfile* profile : AIProfiles()) profile->UseEasySpawnChance = _beginnerAiEnvironment.Enabled();
}

AIProfile* AIProfileFeature::GetRandomAIProfile() const {
    // With a single profile there is nothing to roll. A null result, for whatever reason, leads to
    // the first profile, even if that one is not enabled.
    AIProfile* rolled = IsEnabled() && ProfileCount() > 1 && _rollAlgorithm ? _rollAlgorithm->Roll() : nullptr;
    return rolled ? rolled : FirstProfile();
}

AIProfile* AIProfileFeature::GetAIProfile(int id) const {
    // While the feature is off the id is not looked up at all, so the boss and its target get the
    // first profile too.
    AIProfile* found = IsEnabled() ? _database->Find(id) : nullptr;
    return found ? found : FirstProfile();
}

AIProfile* AIProfileFeature::FirstProfile() const {
    // The one case in which the pickers return null: an empty database.
    return AIProfiles().empty() ? nullptr : AIProfiles().front().Get();
}

AIProfile* AIProfileController::GetBossAIProfile() const {
    return GetAIProfile(BossRules::Config().AIProfile);
}

AIProfile* AIProfileController::GetBossTargetAIProfile() const {
    return GetAIProfile(BossRules::Config().TargetAIProfile);
}

std::string AIProfileController::ProfileSpawnRatesLoggingString() const {
    // A copy, because sorting the database itself would change which profile is first and so the
    // fallback of every pick.
    std::vector<Ref<AIProfile>> profiles = _feature->AIProfiles();
    std::ranges::stable_sort(profiles, {}, [](const Ref<AIProfile>& profile) { return profile->ID; });
    std::string rates;
    for (const AIProfile* profile : profiles) {
        if (!rates.empty()) rates += ", ";
        rates += core::Strings::ToInvariant(profile->RollChance());
    }
    return rates;
}

}  // namespace game
