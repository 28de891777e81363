#pragma once

#include <string>
#include <string_view>

#include "engine/scene/asset_object.h"

namespace engine {

class FieldReader;
class SceneObject;
struct Element;

/// Owns what lives outside the scenes: the asset objects and the templates. Each is known by its path from before its
/// fields are read, so that files may refer to one another in a circle.
class AssetStore {
public:
    static AssetObject& Load(std::string_view path);
    /// Makes, fills and enables the asset object that an element describes.
    static AssetObject& Read(const Element& element, std::string name, FieldReader& reader, std::string_view path = "");
    static AssetObject& Adopt(std::unique_ptr<AssetObject> asset);
    static SceneObject& Template(std::string_view name);

    static void DestroyNow(AssetObject& asset);
    /// Destroys the newest first.
    static void Clear();
};

}  // namespace engine
