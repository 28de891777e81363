#pragma once

#include "engine/describe/describe.h"

namespace game {

enum class EatableObjectType { Normal, Death, Ejectable, BossDeath, EventRoaming };
DESCRIBE_ENUM(EatableObjectType, Normal, Death, Ejectable, BossDeath, EventRoaming)

/// The kinds that are worth more, and sound so.
constexpr bool IsSuperPellet(EatableObjectType type) {
    return type != EatableObjectType::Normal && type != EatableObjectType::Ejectable;
}

}  // namespace game
