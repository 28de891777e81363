#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/type.h"
#include "engine/scene/loading/element.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AssetObject;

/// The nearest descendant of `scope` that a name, or a path of names, leads to.
SceneObject* FindBelow(SceneObject& scope, std::string_view path);

/// Fills described values from the elements of an asset. Every mistake is a LoadError that names the element's line.
class FieldReader {
public:
    /// `roots` are the top objects of the file, among which references are looked for last.
    explicit FieldReader(std::vector<SceneObject*> roots = {}) : _roots(std::move(roots)) {}

    /// References are looked for from `owner` outwards.
    void ReadRecord(const Element& element, const Type& type, void* record, SceneObject* owner = nullptr);

private:
    void ReadAttribute(const Element& element, const Element::Attribute& attribute, const Type& type, void* record);
    void ReadElement(const Element& element, const Type& type, void* value);
    void ReadList(const Element& element, const Type& type, void* value);
    void ReadText(const Element& element, std::string_view text, const Type& type, void* value);
    void ReadWiring(const Element& element, std::string_view text, EventWiring& wiring);
    AssetObject& ReadAssetInPlace(const Element& element);
    Object& Resolve(const Element& element, std::string_view path);
    SceneObject* FindAround(std::string_view path) const;

    std::vector<SceneObject*> _roots;
    SceneObject* _owner = nullptr;
};

/// Reads the root element of an XML asset into a described value. Throws LoadError.
void LoadRecord(const std::string& path, const Type& type, void* record);

}  // namespace engine
