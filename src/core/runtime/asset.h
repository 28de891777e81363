#pragma once

#include <string>
#include <string_view>

#include "engine/describe/type_of.h"
#include "engine/scene/asset_object.h"

namespace core {

/// Settings or a service that lives outside any scene. Those needed from launch are listed in assets/project.xml.
class Asset : public engine::AssetObject {
public:
    /// A new enabled asset, named `path` or else after its class.
    template <class T>
    static bool TryCreate(T*& instance, std::string_view path = {}) {
        instance = &Create<T>();
        instance->SetName(std::string(path.empty() ? engine::TypeName<T>() : path));
        return true;
    }

    void DestroySelf() { engine::Destroy(this); }
    void DestroyOther(engine::Object* other) { engine::Destroy(other); }

    void ValidateOnReload() { OnValidate(); }
    /// Brings derived state in line with stored fields that were changed from outside.
    virtual void OnValidate() {}

private:
    DESCRIBE(Asset, (engine::AssetObject), DestroySelf)
};

}  // namespace core
