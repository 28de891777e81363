#include "engine/assets/asset_bundle.h"

#include <algorithm>
#include <map>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/threads.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

constexpr int MaxFolderDepth = 16;
/// Where a bundle is mounted to be looked over before it joins the tree.
const std::string InspectionFolder = "unopened-bundle";

/// Never destroyed, since a static may hold a bundle to the very end.
auto& openBundles = *new std::map<std::filesystem::path, std::weak_ptr<AssetBundle>>();

void ListFiles(const std::string& folder, int depth, std::vector<std::string>& files) {
    if (depth > MaxFolderDepth) return;
    for (const std::string& name : Resources::List(InspectionFolder + "/" + folder)) {
        const std::string path = folder + name;
        if (Resources::IsFolder(InspectionFolder + "/" + path)) {
            ListFiles(path + "/", depth + 1, files);
        } else {
            files.push_back(path);
        }
    }
}

std::vector<std::string> FilesIn(const std::filesystem::path& bundle) {
    std::vector<std::string> files;
    if (Resources::Mount(bundle, InspectionFolder)) {
        ListFiles("", 0, files);
        Resources::Unmount(bundle);
    }
    return files;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    if (const auto open = openBundles.find(file); open != openBundles.end()) return open->second.lock();

    const std::vector<std::string> files = FilesIn(file);
    if (const auto clash = std::ranges::find_if(files, Resources::Exists); clash != files.end()) {
        throw LoadError(fmt::format("{}: the bundle would hide {}", file.string(), *clash));
    }
    if (files.empty() || !Resources::Mount(file)) throw LoadError(file.string() + ": not a readable bundle");

    const std::shared_ptr<AssetBundle> bundle(new AssetBundle(file));
    for (const std::string& path : files) bundle->_entries.push_back(Classify(path));
    openBundles[file] = bundle;
    return bundle;
}

std::shared_ptr<ContentOperation> AssetBundle::OpenAsync(std::filesystem::path file) {
    const auto operation = std::make_shared<ContentOperation>();
    MainThread::Post(
        [operation, file = std::move(file)] { operation->Finish([&] { operation->bundles.push_back(Open(file)); }); });
    return operation;
}

std::shared_ptr<ContentOperation> AssetBundle::OpenPackagedAsync(const std::string& path) {
    const auto operation = std::make_shared<ContentOperation>();
    MainThread::Post(
        [operation, path] { operation->Finish([&] { operation->bundles.push_back(Open(Resources::Locate(path))); }); });
    return operation;
}

AssetBundle::AssetBundle(std::filesystem::path file) : _file(std::move(file)) {}

AssetBundle::~AssetBundle() {
    if (_file.empty()) return;
    openBundles.erase(_file);
    Resources::Unmount(_file);
    Sprite::ForgetUnused();
}

void AssetBundle::ForgetAll() {
    for (const auto& [file, bundle] : std::exchange(openBundles, {})) bundle.lock()->_file.clear();
}

AssetBundle::Entry AssetBundle::Classify(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem();
    const auto is = [&](std::string_view folder, std::string_view extension) {
        return path.starts_with(folder) && path.ends_with(extension);
    };
    const std::string bare = path.substr(0, path.rfind('.'));
    const std::string inFolder = bare.substr(bare.find('/') + 1);
    if (is("art/", ".svg")) return {Kind::Sprite, name, inFolder};
    if (is("audio/", ".ogg")) return {Kind::Clip, name, inFolder};
    if (is("objects/", ".xml")) return {Kind::Object, name, bare};
    if (is("templates/", ".xml")) return {Kind::Template, name, inFolder};
    return {Kind::Text, name, path};
}

bool AssetBundle::Contains(std::string_view name) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.name == name; });
}

template <class Load>
auto AssetBundle::Take(Kind kind, std::string_view name, Load load) const -> decltype(load(std::string())) {
    decltype(load(std::string())) asset{};
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& e) { return e.kind == kind && e.name == name; });
    if (entry != _entries.end()) Guarded("a bundle", [&] { asset = load(entry->address); });
    return asset;
}

std::shared_ptr<const Sprite> AssetBundle::FindSprite(std::string_view name) const {
    return Take(Kind::Sprite, name, Sprite::Load);
}

std::shared_ptr<const AudioClip> AssetBundle::FindClip(std::string_view name) const {
    return Take(Kind::Clip, name, AudioClip::Load);
}

AssetObject* AssetBundle::FindObject(std::string_view name) const {
    return Take(Kind::Object, name, [](const std::string& address) { return &AssetObject::Load(address); });
}

SceneObject* AssetBundle::FindTemplate(std::string_view name) const {
    return Take(Kind::Template, name, [](const std::string& address) { return &LoadTemplate(address); });
}

std::optional<std::string> AssetBundle::FindText(std::string_view name) const {
    return Take(Kind::Text, name, [](const std::string& address) { return std::optional(Resources::Read(address)); });
}

ConditionWait ContentOperation::Finished() {
    return Until([self = shared_from_this()] { return self->isDone; });
}

void ContentOperation::Finish(const std::function<void()>& lastStep) {
    try {
        lastStep();
    } catch (const std::exception& failure) {
        error = failure.what();
        bundles.clear();
    }
    isDone = true;
    std::exchange(completed, {}).InvokeGuarded("a content load's completion", *this);
}

}  // namespace engine
