/*
 * Holds the life cycle, update loop and display hooks that all snakes share. A subclass's Setup
 * leads through Reset to Spawn, which builds the body and lastly marks the snake as spawned; from
 * then on Update drives OnUpdate for as long as it is alive. Snakes out of view are updated less
 * often, as reported by the interest system, which each snake joins when enabled and leaves when
 * disabled. Subclasses extend the virtual steps and call the base versions.
 */
#include "game/snake/snake_controller.h"

#include "app/config/shared_app_config.h"
#include "engine/base/clock.h"
#include "engine/render/renderer.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "game/names/player_name_text_controller.h"
#include "game/snake/body_part_manager.h"
#include "game/spawning/player_spawn_manager.h"
#include "game/view/camera_controller.h"
#include "ui/shell/ui_manager.h"

namespace game {
namespace {

/// Smaller growth is not worth applying to the parts.
constexpr float SizeStep = 0.005f;

}  // namespace

SnakeController::~SnakeController() {
    // Keeps the dissolving routine from resuming on a destroyed snake.
    _dramaticDeath.Stop();
}

void SnakeController::Awake() {
    _serial = _nextSerial++;
    CacheComponents();
}

void SnakeController::OnEnable() {
    _interestObject = std::make_shared<InterestObject>(Owner().InstanceId(), this);
    InterestManagementSystemEvents::AddInterestObject(_interestObject, _bodyBounds);
}

void SnakeController::OnDisable() {
    InterestManagementSystemEvents::RemoveInterestObject(std::exchange(_interestObject, nullptr));
    // It will not hear that it has left the view, and may well begin its next life outside it.
    _isVisible = false;
}

void SnakeController::OnInterestStateChange(bool isPlayerInterestedInObject) {
    // OnDisable clears this pointer, so a notice that arrives afterwards cannot mark the snake
    // visible again.
    if (!_interestObject) return;
    _isVisible = isPlayerInterestedInObject;
    RefreshName();
}

void SnakeController::RefreshName() const {
    if (!textMeshRenderer) return;
    const bool hasHeadInView = _isVisible && !_isDramaticDeathOnGoing;
    textMeshRenderer->SetEnabled(hasHeadInView && CoreGameController::current->state() == gameState::inGame);
}

void SnakeController::Update() {
    if (!IsAlive()) return;
    if (_isVisible || FramesToSkip <= 0) return OnUpdate(engine::Time::DeltaTime());
    // Spreads unseen snakes over the frames by serial. With 6 frames to skip, serial 8 has
    // remainder 2 and moves at frames 2, 8, 14 and so on.
    if (engine::Time::FrameCount() % FramesToSkip != _serial % FramesToSkip) return;
    // Stands in for the skipped time by scaling this frame's delta, so it is exact only when frame
    // times are even.
    OnUpdate(engine::Time::DeltaTime() * static_cast<float>(FramesToSkip));
}

void SnakeController::OnUpdate(float deltaTime) {
    SetupDirection(deltaTime);
    RepositionBodyParts(deltaTime);
    HitCheck(IsInvincible());
    UpdatePath();
    if (Boost) Boost->OnUpdate(deltaTime);
    if (_speedBurstActive) EjectMass(deltaTime);
    InterestManagementSystemEvents::UpdateInterestObject(_interestObject, _bodyBounds);
    // The exchange clears the forced flag as it reads it, so one request gives one update.
    // Otherwise only growth counts: a difference of 0.006 passes, 0.004 waits, and a shrink is
    // negative and needs the flag.
    if (std::exchange(_forcedUpdateSize, false) || _size - _lastUpdatedSize > SizeStep) ApplySize();
}

void SnakeController::Reset() {
    _dramaticDeath.Stop();
    _isSpawned = _isDying = _isDespawning = _isDramaticDeathOnGoing = false;
    _speedBurstActive = false;
    _length = 0;
    _size = 1;
    _lastUpdatedSize = 0;
    _direction = _tempDirection = Vec2(0);

    // A life that was cut short by a new set-up still has these.
    _currentPath.ResetPath(SnakeID);
    // Follows the path reset, which needs the id: once given back, it may belong to another snake.
    GiveBackID();
    ReleaseBody();

    CrownSetEnable(false);
    if (textMeshRenderer) textMeshRenderer->SetEnabled(false);
    HeadTransform->SetActive(true);
    _bodyBounds = BoundsAround(HeadPosition(), HeadPosition());
    SetPartScale(1);
}

void SnakeController::SetupConfig() {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    _boostedBurstSpeed = static_cast<float>(tuning.SpeedRvWithBurstSpeed);
    _maxSpeedScaler = tuning.MaxSpeedScaler;
    _refactorShowSnakeTail = tuning.ShowSnakeTailWhenSpawningBodyParts;
    _minimumBoostLength = tuning.MinimumBoostLength;
}

void SnakeController::Spawn(Vec2 initialPosition) {
    SetupConfig();
    const Vec2 arenaCenter(CoreGameController::current->arenaObject->Position());
    // Heads for the middle of the arena. A zero direction, as for a start right at the centre,
    // gets the default rotation below.
    _direction = _tempDirection = engine::Normalized(arenaCenter - initialPosition);
    _headLastPosition = initialPosition;
    _bodyBounds = BoundsAround(initialPosition, initialPosition);
    _holdsID = true;

    _currentPath.ResetPath(SnakeID);
    _currentPath.AddPointToHead(initialPosition, _cachedScale, !IsInProtectionMode());

    BodyPartManager::Instance->LendBody(*this);
    // At least one part follows the head, and the loop adds the head itself. A target of 0 gives 2
    // parts; a target of 40 with a maximum of 30 gives 31. All of them start stacked on the spawn
    // point.
    const int partsBehindHead = std::max(1, std::min(TargetPartCount(), MaxBodyPart()));
    const engine::Rotation facing = _direction == Vec2(0) ? engine::Rotation() : engine::Rotation::FromUp(_direction);
    for (int i = 0; i <= partsBehindHead; ++i) AppendPart(initialPosition, facing);
    BodyList.front().IsHidden = false;
    if (_refactorShowSnakeTail) BodyList.back().IsHidden = false;
    PlaceHead(initialPosition);

    SetupSpriteOrder();
    UpdateSize(false);
    // Set last, so IsAlive stays false and Update leaves the snake alone until the body is
    // complete.
    _isSpawned = true;
}

int SnakeController::AIPoolMaxAmount() {
    return PlayerSpawnManager::Current->AIPoolMaxAmount();
}

int SnakeController::GetSpriteOrderOffset() const {
    return _serial * AIPoolMaxAmount();
}

void SnakeController::SetupSpriteOrder() {
    constexpr int Limit = 1'000'000;
    // The head gets the top of the snake's own range and each part one less. With a maximum of 200
    // parts and an offset of 90 the head has 289 and part 199 has 90. The clamp bounds the part
    // count's share of the sum.
    _headSortingOrder = std::clamp(MaxBodyPart(), 0, Limit) + GetSpriteOrderOffset() - 1;
}

void SnakeController::CrownSetEnable(bool isShown) {
    if (Crown) Crown->SetActive(isShown);
}

void SnakeController::MoveNameToHead() const {
    if (PlayerNameText) PlayerNameText->SetPosition(HeadTransform->Position());
    // A snake that was in view behind the menu hears of no change when the match begins.
    RefreshName();
}

void SnakeController::TryToUpdateScoreUI() const {
    if (IsSpectateFocus) ShowScore();
}

void SnakeController::ShowScore() const {
    if (cameraController* camera = cameraController::current) camera->OnPlayerLengthUpdate(_length);
    if (ui::UImanager* router = ui::UImanager::current) router->updateScore(_length);
}

bool SnakeController::IsInvincible() const {
    return Boost && Boost->InvincibilityEnabled();
}

bool SnakeController::HasSpeedBoost() const {
    return Boost && Boost->SpeedBoostEnabled();
}

void SnakeController::ActivateSpeedBurst(bool active) {
    _speedBurstActive = active;
    // The effects stay on if a speed boost is still using them.
    if (!active && Boost && !HasSpeedBoost()) Boost->DisableBoostFX();
}

float SnakeController::AbsorbRadius() {
    return static_cast<float>(app::SharedAppConfig::Tuning().SnakeAbsorbRadius);
}

// Compares length first, then the negated serial, from high to low. Two snakes of length 50 with
// serials 2 and 5 give (50, -2) and (50, -5), so serial 2 comes first. Every entry must point to a
// snake.
void SnakeListManager::SortSnakeList(std::vector<Ref<SnakeController>>& snakes) {
    // Equals are ordered by serial, so that the lead does not change hands between them at every sort.
    std::ranges::sort(snakes, std::greater(),
                      [](const Ref<SnakeController>& snake) { return std::pair(snake->Length(), -snake->Serial()); });
}

}  // namespace game
