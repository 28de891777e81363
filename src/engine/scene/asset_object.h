#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/describe/describe.h"

namespace engine {

/// A service or a set of values that lives outside every scene, until it is destroyed or the game ends. It is read from
/// a file under assets/ whose root element is its class, or made in code.
class AssetObject : public Object {
public:
    /// The object of "<path>.xml", read and enabled on first use. Throws LoadError.
    static AssetObject& Load(std::string_view path);
    template <class T>
    static T& Load(std::string_view path) {
        return dynamic_cast<T&>(Load(path));
    }

    /// OnEnable runs inside this call.
    template <class T>
    static T& Create() {
        return static_cast<T&>(Adopt(std::make_unique<T>()));
    }
    static AssetObject& Adopt(std::unique_ptr<AssetObject> asset);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// After its stored fields are in place.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class AssetStore;

    void RequestDestroy() override;

    std::string _name;

    DESCRIBE(AssetObject, ())
};

}  // namespace engine
