/*
 * Files pellets in a grid of buckets and finds those near a snake's head. Eating and scanning have
 * separate caches, because an answer is stored under the snake's id alone and the two ask with
 * different radii. Filing or removing a pellet leaves answers already given as they are until
 * ClearCaches.
 */
#include "game/pellets/pellet_collision_system.h"

#include <deque>

#include "app/util/math_util.h"

namespace game {
namespace {

/// The answers given in this fixed step. Their room is kept for the next.
class AnswerCache {
public:
    const std::vector<PelletHandle>& Ask(const PointBucket& buckets, int snakeID, Vec2 point, int radius) {
        for (std::size_t i = 0; i < _snakeIDs.size(); ++i) {
            if (_snakeIDs[i] == snakeID) return _answers[i];
        }
        if (_answers.size() == _snakeIDs.size()) _answers.emplace_back();
        std::vector<PelletHandle>& answer = _answers[_snakeIDs.size()];
        _snakeIDs.push_back(snakeID);
        // A reused vector still holds the handles of an earlier step.
        answer.clear();
        buckets.Collect(point, radius, answer);
        return answer;
    }

    void Clear() { _snakeIDs.clear(); }

private:
    std::vector<int> _snakeIDs;
    // Shares its index with _snakeIDs but is never shortened, so vectors keep their capacity.
    // Being a deque, it can grow at the end without invalidating references to answers that
    // callers got earlier.
    std::deque<std::vector<PelletHandle>> _answers;
};

constexpr std::size_t UsualPelletsInBucket = 4;

PointBucket allBuckets;
AnswerCache eating;
AnswerCache scanning;

}  // namespace

// There is at least one bucket on each axis, even for an empty area. The division drops the
// remainder: an axis from 0 to 100 gets 6 buckets, and BucketOf puts cells 75 to 100 in the last.
PointBucket::PointBucket(Vec2i xBounds, Vec2i yBounds)
    : _min(xBounds[0], yBounds[0]),
      _max(glm::max(_min, Vec2i(xBounds[1], yBounds[1]))),
      _count(glm::max((_max - _min) / BucketLength, 1)),
      _buckets(static_cast<std::size_t>(_count.x * _count.y)) {
    for (std::vector<Pellet*>& bucket : _buckets) bucket.reserve(UsualPelletsInBucket);
}

Vec2i PointBucket::BucketOf(Vec2i cell) const {
    return glm::min((glm::clamp(cell, _min, _max) - _min) / BucketLength, _count - 1);
}

std::vector<Pellet*>& PointBucket::BucketAt(Vec2 point) {
    const Vec2i bucket = BucketOf(app::VectorExtensions::FastFloorVector2Int(point));
    return _buckets[bucket.x * _count.y + bucket.y];
}

void PointBucket::Add(Pellet& pellet) {
    BucketAt(pellet.Position()).push_back(&pellet);
}

// Looks only in the bucket of the current position, so that must be the one the pellet was added
// with.
void PointBucket::Remove(Pellet& pellet) {
    std::erase(BucketAt(pellet.Position()), &pellet);
}

void PointBucket::Collect(Vec2 point, int radius, std::vector<PelletHandle>& found) const {
    const Vec2i center = glm::clamp(app::VectorExtensions::FastFloorVector2Int(point), _min, _max);
    // Limiting the reach to the area's size keeps a huge radius from overflowing the sums below.
    // With a minimum of 0, a centre of 30 and a reach of 10, cells 21 to 40 fall in buckets 1 and
    // 2.
    const Vec2i reach = glm::clamp(Vec2i(radius), Vec2i(0), _max - _min);
    const Vec2i low = BucketOf(center - reach + 1);
    const Vec2i high = BucketOf(center + reach);
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            for (Pellet* pellet : _buckets[x * _count.y + y]) found.emplace_back(pellet);
        }
    }
}

void PelletCollisionSystem::Init(Vec2i xBounds, Vec2i yBounds) {
    allBuckets = PointBucket(xBounds, yBounds);
    ClearCaches();
}

void PelletCollisionSystem::AddPellet(Pellet& pellet) {
    allBuckets.Add(pellet);
}

void PelletCollisionSystem::RemovePellet(Pellet& pellet) {
    allBuckets.Remove(pellet);
}

const std::vector<PelletHandle>& PelletCollisionSystem::GetAllPelletsForScanning(int snakeID, Vec2 headPosition) {
    return scanning.Ask(allBuckets, snakeID, headPosition, MAX_SNAKE_SCAN_DIST);
}

const std::vector<PelletHandle>& PelletCollisionSystem::GetAllPelletsForEating(int snakeID, Vec2 headPosition,
                                                                               float radius) {
    // The extra 1 makes up for the fraction lost in the cast.
    return eating.Ask(allBuckets, snakeID, headPosition, engine::SaturatingCast(radius + 1));
}

void PelletCollisionSystem::ClearCaches() {
    eating.Clear();
    scanning.Clear();
}

}  // namespace game
