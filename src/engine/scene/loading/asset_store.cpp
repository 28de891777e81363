/*
 * Keeps asset objects and templates alive and hands out the known instance for a path or name. A
 * lookup that misses reads the XML file, enters the new object in a map, fills its fields and then
 * moves it into the list that owns it; the maps merely refer to what the lists own.
 */
#include "engine/scene/loading/asset_store.h"

#include "engine/scene/loading/field_reader.h"
#include "engine/scene/loading/scene_builder.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<AssetObject>> assets;
std::map<std::string, Ref<AssetObject>, std::less<>> assetsByPath;
std::vector<Detached> templates;
std::map<std::string, Ref<SceneObject>, std::less<>> templatesByName;

}  // namespace

AssetObject& AssetObject::Load(std::string_view path) {
    return AssetStore::Load(path);
}
AssetObject& AssetObject::Adopt(std::unique_ptr<AssetObject> asset) {
    return AssetStore::Adopt(std::move(asset));
}
void AssetObject::RequestDestroy() {
    World::DestroyLater(*this);
}

SceneObject& LoadTemplate(std::string_view name) {
    return AssetStore::Template(name);
}

AssetObject& AssetStore::Load(std::string_view path) {
    // An unknown path leaves an empty entry here, which Read fills; an entry that has become null
    // leads to a fresh read.
    if (AssetObject* known = assetsByPath[std::string(path)]) return *known;
    FieldReader reader;
    return Read(Element::Load(fmt::format("{}.xml", path)), std::string(Split(path, '/').back()), reader, path);
}

AssetObject& AssetStore::Read(const Element& element, std::string name, FieldReader& reader, std::string_view path) {
    const RegisteredClass* entry = Registry::Find(element.name);
    std::unique_ptr<Object> object = entry ? entry->create() : nullptr;
    auto* asset = dynamic_cast<AssetObject*>(object.get());
    if (!asset) element.Fail(fmt::format("there is no asset class {}", element.name));

    asset->SetName(std::move(name));
    // Must come before the fields are read: if a refers to b and b back to a, the second Load of a
    // finds this entry instead of reading the file again without end.
    if (!path.empty()) assetsByPath[std::string(path)] = asset;
    // The cast to void* gives the start of the complete object, whichever base the pointer has, to
    // go with the type of the full class.
    reader.ReadRecord(element, *entry->type, dynamic_cast<void*>(asset));
    return Adopt(std::unique_ptr<AssetObject>(static_cast<AssetObject*>(object.release())));
}

AssetObject& AssetStore::Adopt(std::unique_ptr<AssetObject> asset) {
    AssetObject& adopted = *assets.emplace_back(std::move(asset));
    Guarded(adopted.Name(), [&] { adopted.OnEnable(); });
    return adopted;
}

SceneObject& AssetStore::Template(std::string_view name) {
    if (const auto known = templatesByName.find(name); known != templatesByName.end() && known->second) {
        return *known->second;
    }
    // The callback enters the root after the objects are built and before the fields are read, so
    // a template can refer to itself.
    Detached tree = BuildTemplate(name, [&](SceneObject& root) { templatesByName[std::string(name)] = &root; });
    return templates.emplace_back(std::move(tree)).Root();
}

void AssetStore::DestroyNow(AssetObject& asset) {
    Guarded(asset.Name(), [&] { asset.OnDisable(); });
    Guarded(asset.Name(), [&] { asset.OnDestroy(); });
    asset.Expire();
    // Frees the asset, so the reference passed in is dead from here on.
    std::erase_if(assets, [&](const auto& owned) { return owned.get() == &asset; });
}

void AssetStore::Clear() {
    while (!assets.empty()) DestroyNow(*assets.back());
    assetsByPath.clear();
    templates.clear();
    templatesByName.clear();
}

}  // namespace engine
