#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A set of objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& Name() const override { return _name; }
    /// Its place in the project's scene list, or -1.
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _isLoaded; }
    std::span<SceneObject* const> Roots() const { return _roots; }

private:
    friend class SceneObject;
    friend class Scenes;
    friend class World;

    std::string _name;
    int _buildIndex;
    bool _isLoaded = false;
    /// Owned.
    std::vector<SceneObject*> _roots;
};

enum class LoadSceneMode { Single, Additive };

/// A scene on its way. It arrives at the start of the next frame, unless it is held back.
struct SceneLoad {
    /// While this is false the load stops at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    Event<> completed;
};

/// The loaded scenes. A scene is the file "scenes/<name>.xml"; one that cannot be read ends the game with a message.
class Scenes {
public:
    /// The previous and the new active scene, told before the previous one is destroyed and the new one wakes.
    static inline Event<Scene*, Scene*> ActiveSceneChanged;
    /// After the scene's Awake and OnEnable calls, and before its Start calls.
    static inline Event<Scene&, LoadSceneMode> SceneLoaded;
    static inline Event<Scene&> SceneUnloaded;

    static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoad> Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads inside this call, so only from outside a frame.
    static Scene& LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// At the start of the next frame. The last loaded scene stays.
    static std::shared_ptr<SceneLoad> Unload(Scene& scene);

    /// Before the first load this is an empty scene without a name.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Holds the objects that are kept across loads.
    static Scene& Kept();
    static Scene* Find(std::string_view name);
    /// The loaded scenes in order, and last the kept one.
    static std::vector<Scene*> All();

    /// Every component of class or interface `T`, in the order of the hierarchy.
    template <class T>
    static std::vector<T*> FindComponents(bool includeInactive = false) {
        std::vector<T*> all;
        for (const Scene* scene : All()) {
            for (const SceneObject* root : scene->Roots()) {
                if (!includeInactive && !root->ActiveSelf()) continue;
                for (T* found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
            }
        }
        return all;
    }
    template <class T>
    static T* FindComponent(bool includeInactive = false) {
        const std::vector<T*> all = FindComponents<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class World;

    static void RunPendingLoads();
    static void Begin();
    static void End();
    static void Empty(Scene& scene);
    static void Remove(Scene& scene);
};

}  // namespace engine
