/*
 * Holds the loaded scenes, the kept scene and a queue of changes. `Load` and `Unload` only add to
 * the queue; `RunPendingLoads` carries the changes out through `LoadNow` and `Remove` and reports
 * on the `SceneLoad` shared with the caller. `Begin` has to come first, as it makes the kept scene
 * and a nameless active one. `End` destroys all objects before it drops the scenes.
 */
#include "engine/scene/scene.h"

#include "engine/app/project.h"
#include "engine/assets/resources.h"
#include "engine/scene/loading/scene_builder.h"

namespace engine {
namespace {

constexpr float HeldProgress = 0.9f;

/// A load, or with `unload` set an unload.
struct PendingChange {
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    // A set value that reads as null is still an unload, and is skipped.
    std::optional<Ref<Scene>> unload;
};

std::vector<std::unique_ptr<Scene>> loaded;
// Not in `loaded`, so neither a Single load nor `Find` reaches it.
std::unique_ptr<Scene> kept;
Ref<Scene> active;
std::vector<PendingChange> pending;

int BuildIndexOf(std::string_view name) {
    const auto& scenes = Project::Current().scenes;
    const auto found = std::ranges::find(scenes, name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

}  // namespace

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex), _isLoaded(true) {}

// Does not delete the roots, so `Empty` has to run before a scene goes.
Scene::~Scene() = default;

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadSceneMode mode) {
    const PendingChange& change = pending.emplace_back(PendingChange{.name = std::string(name), .mode = mode});
    // A scene is built when its change goes ahead, so one first in line is as ready as it gets: whoever holds it back
    // may let it go in this same frame.
    if (pending.size() == 1) change.status->progress = HeldProgress;
    return change.status;
}

std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex, LoadSceneMode mode) {
    const auto& scenes = Project::Current().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw LoadError(fmt::format("project.xml: there is no scene number {}", buildIndex));
    }
    return Load(scenes[buildIndex], mode);
}

std::shared_ptr<SceneLoad> Scenes::Unload(Scene& scene) {
    return pending.emplace_back(PendingChange{.unload = &scene}).status;
}

Scene& Scenes::LoadNow(std::string_view name, LoadSceneMode mode) {
    // Built before anything changes: if the file cannot be read, the loaded scenes stay as they
    // were.
    std::vector<Detached> roots = BuildScene(fmt::format("scenes/{}.xml", name));
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(std::string(name), BuildIndexOf(name)));
    if (mode == LoadSceneMode::Single) {
        // The new scene is at the back, so the old ones are removed from the front until it is
        // first. It becomes active before that, so objects created by dying ones without a parent
        // land in it.
        SetActive(scene);
        while (loaded.front().get() != &scene) Remove(*loaded.front());
    }
    // The new objects enter only now, when a Single load has removed the old scenes.
    Detached::Place(std::move(roots), scene);
    SceneLoaded.InvokeGuarded("a scene listener", scene, mode);
    return scene;
}

Scene& Scenes::Active() {
    return *active;
}

void Scenes::SetActive(Scene& scene) {
    // Switched before the event, so a listener that asks for the active scene gets the new one.
    Scene* const previous = std::exchange(active, &scene);
    if (previous != &scene) ActiveSceneChanged.InvokeGuarded("a scene listener", previous, &scene);
}

Scene& Scenes::Kept() {
    return *Ref<Scene>(kept.get());
}

Scene* Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> all;
    for (const auto& scene : loaded) all.push_back(scene.get());
    if (kept) all.push_back(kept.get());
    return all;
}

// Runs at most as many changes as were queued on entry; those that listeners add wait for the next
// call.
void Scenes::RunPendingLoads() {
    // Changes happen in the order asked, so one that is held back holds those behind it.
    for (std::size_t count = pending.size(); count > 0; --count) {
        pending.front().status->progress = HeldProgress;
        if (!pending.front().status->allowActivation) return;
        // Taken out of the queue before it runs, because listeners may add to `pending` and move
        // its elements.
        const PendingChange change = std::move(pending.front());
        pending.erase(pending.begin());

        if (!change.unload) {
            LoadNow(change.name, change.mode);
        } else if (Scene* scene = *change.unload; scene && scene != kept.get() && loaded.size() > 1) {
            // The first other scene takes over: with A and B loaded, unloading A activates B, and
            // unloading B activates A.
            if (scene == active) SetActive(*loaded[scene == loaded.front().get() ? 1 : 0]);
            Remove(*scene);
        }
        // An unload that was skipped, because its scene is gone, is the kept one or is the last
        // one loaded, is reported as done too.
        change.status->progress = 1;
        change.status->isDone = true;
        change.status->completed.InvokeGuarded("a scene listener");
    }
}

void Scenes::Begin() {
    kept = std::make_unique<Scene>("kept", -1);
    active = loaded.emplace_back(std::make_unique<Scene>("", -1)).get();
}

void Scenes::End() {
    // Listeners go first, so none of them hears of the teardown.
    ActiveSceneChanged.Clear();
    SceneLoaded.Clear();
    SceneUnloaded.Clear();
    // A dying object may make others, in any scene.
    while (std::ranges::any_of(All(), [](const Scene* scene) { return !scene->Roots().empty(); })) {
        for (Scene* scene : All()) Empty(*scene);
    }
    pending.clear();
    loaded.clear();
    kept.reset();
}

// All are disabled before any is destroyed, so that an OnDisable still finds the scene's other objects.
void Scenes::Empty(Scene& scene) {
    // Marked as dying, the roots count as inactive and refuse a new parent.
    for (SceneObject* root : scene._roots) root->_isDying = true;
    // Works on a copy, since callbacks may change the list of roots.
    SceneObject::RefreshActivity(std::vector(scene._roots));
    while (!scene._roots.empty()) scene._roots.back()->DestroyNow();
}

void Scenes::Remove(Scene& scene) {
    Empty(scene);
    scene._isLoaded = false;
    // The nameless scene made by `Begin` goes without an announcement.
    if (!scene.Name().empty()) SceneUnloaded.InvokeGuarded("a scene listener", scene);
    // Listeners may have put new objects into the scene.
    Empty(scene);
    std::erase_if(loaded, [&](const auto& owned) { return owned.get() == &scene; });
}

}  // namespace engine
