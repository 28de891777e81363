#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "app/features/feature.h"
#include "engine/scene/component.h"

namespace app {

/// The game's database assets, each found by its exact class.
class DatabaseFeature : public IFeature {
public:
    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    IFeature* Init(IContext*) override { return this; }

    /// Replaces an earlier one of the same class.
    void Add(engine::AssetObject& database) { _databases[typeid(database)] = &database; }

    template <class T>
    T* Get() const {
        const auto found = _databases.find(typeid(T));
        return found == _databases.end() ? nullptr : static_cast<T*>(found->second.Get());
    }

private:
    bool _isEnabled = false;
    std::map<std::type_index, Ref<engine::AssetObject>> _databases;
};

/// Hands the listed assets to the DatabaseFeature when it starts.
class DatabaseRegistry : public engine::Component {
public:
    /// Starts ahead of the components that look a database up.
    static constexpr int ExecutionOrder = -890;

    std::vector<Ref<engine::AssetObject>> Databases;

private:
    void Start() override;

    DESCRIBE(DatabaseRegistry, (engine::Component), Databases)
};

}  // namespace app
