/*
 * Runs the brains of the snakes that the computer drives. One timer component ticks every
 * registered brain, and a brain passes the tick on to the decision components that Awake found on
 * its own object, each of which may be absent. Ticks do nothing until decision making is enabled.
 * The helper at the end turns a feature flag into the choice between fixed and random decision
 * times.
 */
#include "game/ai/snake_ai_controller.h"

#include "app/config/shared_app_config.h"
#include "app/util/list_extensions.h"
#include "engine/base/clock.h"
#include "game/ai/decisions/attack_decision.h"
#include "game/ai/decisions/eat_decision.h"
#include "game/ai/decisions/escape_decision.h"
#include "game/ai/decisions/kill_zone_decision.h"
#include "game/ai/profiles/ai_profile_feature.h"

namespace game {

void snakeAiController::Awake() {
    _snake = Owner().GetComponent<SnakeController>();
    _eatDecision = Owner().GetComponent<AIEatDecisionController>();
    _attackDecision = Owner().GetComponent<AIAttackDecisionController>();
    _escapeDecision = Owner().GetComponent<AIEscapeDecisionController>();
    _killZoneDecision = Owner().GetComponent<AIKillZoneDecisionController>();
}

// The timer has to exist by now, since registration is not tried again until the next enable.
void snakeAiController::OnEnable() {
    if (SnakeAITimerController::Current) SnakeAITimerController::Current->RegisterTimer(*this);
}

void snakeAiController::OnDisable() {
    if (SnakeAITimerController::Current) SnakeAITimerController::Current->UnregisterTimer(*this);
}

void snakeAiController::ForEachDecision(auto action) const {
    for (AIDecisionController* decision : std::initializer_list<AIDecisionController*>{
             _attackDecision, _escapeDecision, _eatDecision, _killZoneDecision}) {
        if (decision) action(*decision);
    }
}

// Hands over the snake along with the profile, so it has to run after Awake has looked up both the
// snake and the decisions.
void snakeAiController::SetProfile(AIProfile* profile) {
    _profile = profile;
    ForEachDecision([this](AIDecisionController& decision) {
        decision.Snake = _snake;
        decision.Profile = _profile;
    });
}

void snakeAiController::UseProfile(int profileID) {
    SetProfile(AIProfileController::Current->GetAIProfile(profileID));
}

bool snakeAiController::IsChasing() const {
    return _attackDecision && _attackDecision->IsChasing();
}

bool snakeAiController::IsEscaping() const {
    return _escapeDecision && _escapeDecision->IsEscaping();
}

bool snakeAiController::ShouldMoveToKillZone() const {
    return _killZoneDecision && _killZoneDecision->IsEnabled();
}

void snakeAiController::EnableDecisionMaking() {
    _isDeciding = true;
    ResetDecisions();
}

void snakeAiController::DisableDecisionMaking() {
    _isDeciding = false;
    StopAggression();
    ForEachDecision([](AIDecisionController& decision) { decision.Cancel(); });
}

void snakeAiController::ResetDecisions() {
    if (_escapeDecision) _escapeDecision->Reset();
    if (_eatDecision) _eatDecision->Reset();
    if (_attackDecision) _attackDecision->ResetAttackTarget();
}

// The flag is raised only once an attack decision is known to exist, which is why OnTimerUpdate
// can use that decision without a null check. A chase that is already running is not reset, so a
// repeated call does not interrupt it.
void snakeAiController::StartAggression() {
    if (!_attackDecision || !_attackDecision->IsEnabled()) return;
    shouldAttack = true;
    if (!IsChasing()) _attackDecision->Reset();
}

void snakeAiController::StopAggression() {
    shouldAttack = false;
    if (_attackDecision) _attackDecision->ResetAttackTarget();
}

// With aggression on and no chase running, both parts run in one tick: the snake roams first, and
// the attack decision acts last. During a chase the roaming is left out, and with it the escape.
void snakeAiController::OnTimerUpdate(float deltaTime) {
    if (!_isDeciding) return;
    if (!IsChasing()) Roam(deltaTime);
    if (shouldAttack) _attackDecision->OnUpdate(deltaTime);
}

void snakeAiController::Roam(float deltaTime) {
    if (_escapeDecision) _escapeDecision->OnUpdate(deltaTime);
    // Asked only after the update above, so an escape that begins in this tick already holds back
    // the kill zone and food.
    if (IsEscaping()) return;
    if (ShouldMoveToKillZone()) {
        _killZoneDecision->OnUpdate(deltaTime);
    } else if (_eatDecision) {
        _eatDecision->OnUpdate(deltaTime);
    }
}

void SnakeAITimerController::RegisterTimer(snakeAiController& controller) {
    app::ListExtensions::AddOnce(AIControllers, &controller);
}

void SnakeAITimerController::UnregisterTimer(snakeAiController& controller) {
    // Does nothing for a brain that is not listed, such as one that was enabled before there was a
    // timer.
    std::erase(AIControllers, &controller);
}

// A tick only steers, so no brain comes or goes during the walk.
void SnakeAITimerController::Update() {
    for (const Ref<snakeAiController>& brain : AIControllers) brain->OnTimerUpdate(engine::Time::DeltaTime());
}

void SnakeAIHelper::OnEnable() {
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &SnakeAIHelper::OnConfigUpdated);
}

void SnakeAIHelper::OnDisable() {
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &SnakeAIHelper::OnConfigUpdated);
}

// Each config update replaces whatever SetupSemiRandomSystem or SetupFullRandomSystem chose
// before.
void SnakeAIHelper::OnConfigUpdated(const app::ConfigUpdatedEvent&) {
    UseSemiRandomSystem = app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::AISemiRandom);
}

float SnakeAIHelper::GetRandomEatDecisionTime(const AIProfile& profile) const {
    return profile.GetEatDecisionTime(UseSemiRandomSystem);
}

float SnakeAIHelper::GetRandomEscapeDecisionTime(const AIProfile& profile) const {
    return profile.GetEscapeDecisionTime(UseSemiRandomSystem);
}

}  // namespace game
