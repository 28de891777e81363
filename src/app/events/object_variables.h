#pragma once

#include <memory>
#include <string>

#include "app/events/variables.h"
#include "core/json/json.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace app {

/// Any JSON value, shared and never changed, so that a worker may read it.
using SharedJson = std::shared_ptr<const core::Json>;

class ObjectVariable : public engine::AssetObject {
public:
    SharedJson Value;

    std::string ToString() const { return Value && !Value->IsNull() ? Value->Dump() : "{}"; }

private:
    DESCRIBE(ObjectVariable, (engine::AssetObject))
};

class SpriteVariable : public Variable<engine::SpritePtr> {
    DESCRIBE(SpriteVariable, (Variable<engine::SpritePtr>))
};

/// A layer of tiles, which in this engine is the object that draws them.
class TilemapVariable : public Variable<Ref<engine::SceneObject>> {
    DESCRIBE(TilemapVariable, (Variable<Ref<engine::SceneObject>>))
};

using ObjectReference = VariableReference<SharedJson, ObjectVariable>;
using SpriteReference = VariableReference<engine::SpritePtr, SpriteVariable>;
using TilemapReference = VariableReference<Ref<engine::SceneObject>, TilemapVariable>;

}  // namespace app
