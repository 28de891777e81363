/*
 * Judges by the distance from its spawn point whether a part has moved and may be seen.
 */
#include "game/snake/body_part.h"

namespace game {
namespace {

constexpr float SmallestMove = 1e-5f;
constexpr float LongMove = 20;
/// In multiples of the snake's scale.
constexpr float ShowDistance = 10;

}  // namespace

bool BodyPart::IsMovedFromSpawn(bool showsTail) const {
    return glm::distance(Position, SpawnPosition) >= (showsTail ? SmallestMove : LongMove);
}

void BodyPart::TryToShowBodyPart(bool showsTail, float scale) {
    // At scale 2 the second limit is 20. Coming back does not hide the part.
    if (glm::distance(Position, SpawnPosition) >= (showsTail ? SmallestMove : ShowDistance * scale)) IsHidden = false;
}

}  // namespace game
