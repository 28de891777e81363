#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/scene/asset_references.h"
#include "engine/assets/catalog.h"

namespace app {

template <class T>
class IAsyncOperationHandle {
public:
    virtual ~IAsyncOperationHandle() = default;
    virtual T Result() const = 0;
};

/// A load from the catalogue that a routine can wait for, and the asset that it was made for.
///
///     co_await handle.Enumerator();
template <class T>
class BaseAsyncOperationHandle : public IAsyncOperationHandle<T> {
public:
    /// Takes the asset out of a bundle; a value that tests false means that it is not in that one.
    using Pick = std::function<T(const engine::AssetBundle&)>;

    BaseAsyncOperationHandle(std::shared_ptr<engine::ContentOperation> handle, Pick pick)
        : _handle(std::move(handle)), _pick(std::move(pick)) {}

    engine::ConditionWait Enumerator() const { return _handle->Finished(); }

    /// Empty until the load has succeeded.
    T Result() const override {
        for (const auto& bundle : _handle->bundles) {
            if (T asset = _pick(*bundle)) return asset;
        }
        return T();
    }

private:
    std::shared_ptr<engine::ContentOperation> _handle;
    Pick _pick;
};

/// An asset of the catalogue, by its key. No frame waits for a download: Load gives null until it has arrived.
template <class T>
class OneTimeCatalogAssetReference : public IAssetReference<T> {
public:
    using Handle = BaseAsyncOperationHandle<std::shared_ptr<const T>>;

    OneTimeCatalogAssetReference(std::string key, typename Handle::Pick pick)
        : _key(std::move(key)), _pick(std::move(pick)) {}

    std::shared_ptr<const T> Load() override {
        if (!_operation) _operation.emplace(engine::Catalog::LoadAll(_key), _pick);
        return _operation->Result();
    }
    void Unload() override { _operation.reset(); }

private:
    std::string _key;
    typename Handle::Pick _pick;
    std::optional<Handle> _operation;
};

}  // namespace app
