#pragma once

#include <map>
#include <memory>
#include <string>

namespace app {

/// An asset that is in memory only between a Load and its Unload.
template <class T>
class IAssetReference {
public:
    virtual ~IAssetReference() = default;

    /// Null when there is no such asset.
    virtual std::shared_ptr<const T> Load() = 0;
    virtual void Unload() = 0;
};

/// How many loads of each shipped asset have not been unloaded yet.
class OneTimeResourcesRefCounts {
public:
    static bool ValidateKey(const std::string& key) { return !key.empty(); }
    static int GetRefCount(const std::string& key);

    // Both give the new count, which is -1 for removing from a key that had none.
    static int AddRefCount(const std::string& key) { return ++REFERENCES[key]; }
    static int RemoveRefCount(const std::string& key);

private:
    static inline std::map<std::string, int> REFERENCES;
};

/// A shipped asset, such as an engine::Sprite, by its name. References to one name share one load, and the last to
/// unload lets go of the memory.
template <class T>
class OneTimeResourcesAssetReference : public IAssetReference<T> {
public:
    explicit OneTimeResourcesAssetReference(std::string path) : _path(std::move(path)) {}

    std::shared_ptr<const T> Load() override {
        std::shared_ptr<const T> instance = T::TryLoad(_path);
        if (!instance) return nullptr;
        _wasLoaded = true;
        OneTimeResourcesRefCounts::AddRefCount(_path);
        return instance;
    }

    void Unload() override {
        if (_wasLoaded && OneTimeResourcesRefCounts::RemoveRefCount(_path) <= 0) T::ForgetUnused();
    }

private:
    std::string _path;
    bool _wasLoaded = false;
};

}  // namespace app
