/*
 * Lends each snake a list of parts with its room already reserved, and draws the parts of all lent
 * bodies in one sorted pass. A list moves from a pool to the snake's BodyList and back, while the
 * loans record which pool it came from and which snakes to draw. For each draw the screen is
 * mapped to a world rectangle, and the parts inside it are collected, sorted and painted.
 */
#include "game/snake/body_part_manager.h"

#include <tuple>

#include "app/config/shared_app_config.h"
#include "engine/render/bounds.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "game/boosts/glowing_body_part_effect.h"
#include "game/match/meta_manager.h"

namespace game {
namespace {

/// A cap from the configuration beyond this is met by growing.
constexpr int MostPartsReserved = 4096;
/// How far from its centre a part's picture and glow may reach, at scale 1.
constexpr float PartReach = 7;
constexpr float Everywhere = 1e6f;

// A ghost is see-through and washed out, and more of both the higher its ghost alpha is.
constexpr float GhostOpacity = 0.9f;
constexpr float GhostWash = 0.15f;

void DrawPart(engine::Painter& painter, const BodyPart& part, Color tint) {
    const engine::Sprite& sprite = *part.Sprite;
    // With a tint alpha of 1 and a ghost alpha of 0.5 the sprite is drawn at 0.45, and the wash
    // below at 0.45 * 0.65, about 0.29. At a ghost alpha of 1 both vanish.
    if (part.IsGhost) tint.a *= GhostOpacity * (1 - part.GhostAlpha);
    painter.DrawSprite(sprite, sprite.Bounds(), {tint});
    if (part.IsGhost) {
        const Color wash = Color::White.WithAlpha(tint.a * (GhostWash + part.GhostAlpha));
        painter.DrawSprite(sprite, sprite.Bounds(), {.color = wash, .look = engine::SpriteLook::Silhouette});
    }
    if (part.Glow.IsGlowShown()) part.Glow.Effect()->DrawGlow(painter);
}

}  // namespace

void BodyPartPool::Init() {
    if (std::exchange(_isInitialized, true)) return;
    // Adds to the idle bodies, as some may have been returned before this ran; the loop gives
    // those room too.
    _idle.resize(_idle.size() + static_cast<std::size_t>(std::max(0, initialAmount)));
    for (std::vector<BodyPart>& body : _idle) {
        // The lower bound keeps a negative cap from turning into a huge size. A cap of 5000
        // reserves 4097.
        body.reserve(std::clamp(metaManager::SnakeMaxBodyCount(), 0, MostPartsReserved) + 1);
    }
}

std::vector<BodyPart> BodyPartPool::Get(int partCount) {
    if (_idle.empty()) _idle.emplace_back();
    std::vector<BodyPart> body = std::move(_idle.back());
    _idle.pop_back();
    body.reserve(std::clamp(partCount, 0, MostPartsReserved) + 1);
    return body;
}

void BodyPartPool::Return(std::vector<BodyPart> body) {
    // Clearing destroys the parts but keeps the capacity, which is what makes the list worth
    // pooling.
    body.clear();
    _idle.push_back(std::move(body));
}

void BodyPartManager::OnEnable() {
    Renderer::OnEnable();
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &BodyPartManager::OnConfigUpdated);
}

void BodyPartManager::OnDisable() {
    Renderer::OnDisable();
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &BodyPartManager::OnConfigUpdated);
}

void BodyPartManager::Start() {
    _defaultPool.Init();
    InitReservedPoolIfUsed();
}

bool BodyPartManager::InitReservedPoolIfUsed() {
    const bool isUsed = app::SharedAppConfig::Tuning().UseReservedBodyPartsOfBoss;
    // Runs at the start, on config updates and on reserved loans; Init does its work just the
    // first time.
    if (isUsed) _reservedPool.Init();
    return isUsed;
}

void BodyPartManager::LendBody(SnakeController& snake) {
    // Keeps one loan per snake. A second one would draw the snake twice, and its old list would
    // never return to the pool.
    TakeBodyBack(snake);
    // A snake that asks for the reserved pool gets the default one while the tuning is off.
    const bool isReserved = snake.BodyPartPoolId == BodyPartPoolId::Reserved && InitReservedPoolIfUsed();
    BodyPartPool& pool = isReserved ? _reservedPool : _defaultPool;
    snake.BodyList = pool.Get(snake.MaxBodyPart());
    _loans.push_back({&snake, &pool});
}

void BodyPartManager::TakeBodyBack(SnakeController& snake) {
    const auto loan = std::ranges::find(_loans, &snake, [](const Loan& each) { return each.snake.Get(); });
    if (loan == _loans.end()) return;
    // Goes to the pool noted in the loan, since the tuning may have changed since the body was
    // lent.
    loan->pool->Return(std::exchange(snake.BodyList, {}));
    _loans.erase(loan);
}

engine::Rect2 BodyPartManager::WorldBounds() const {
    return engine::Rect2::FromCorners(Vec2(-Everywhere), Vec2(Everywhere));
}

void BodyPartManager::CollectPartsInView(const engine::Rect2& view) const {
    _inView.clear();
    for (const Loan& loan : _loans) {
        const SnakeController* snake = loan.snake;
        if (!snake || !snake->IsVisible()) continue;
        const float reach = PartReach * snake->PartScale();
        // Widened because the test below looks at centres: at scale 2, a part up to 14 units
        // outside the view can still show.
        const auto area = engine::Rect2::FromCorners(view.Min() - reach, view.Max() + reach);
        for (int i = 0; i < snake->BodyPartCount(); ++i) {
            const BodyPart& part = snake->BodyList[i];
            if (!area.Contains(part.Position) || part.IsHidden || !part.Sprite) continue;
            // Points into the snake's list, so the entry holds just until that list changes. Draw
            // collects afresh each time.
            _inView.push_back({snake->SortingOrderOfPart(i), snake->Serial(), snake, &part});
        }
    }
    // The serial settles ties between snakes, so equal orders do not flicker from frame to frame.
    std::ranges::sort(_inView, {}, [](const PartInView& each) { return std::tuple(each.sortingOrder, each.serial); });
}

void BodyPartManager::Draw(engine::Painter& painter, const engine::Affine& worldToScreen) const {
    const auto screen = engine::Rect2::FromCorners(Vec2(0), Vec2(engine::Screen::Size()));
    CollectPartsInView(engine::MappedBounds(worldToScreen.Inverse(), screen));
    for (const PartInView& each : _inView) {
        const BodyPart& part = *each.part;
        const float scale = each.snake->PartScale();
        const engine::Affine placement{part.Rotation.Right() * scale, part.Rotation.Up() * scale, part.Position};
        painter.SetTransform(worldToScreen * placement);
        DrawPart(painter, part, each.snake->BodyColor);
    }
}

}  // namespace game
