#pragma once

#include <any>
#include <utility>
#include <vector>

#include "core/collections/hash_map.h"

namespace core {

/// A HashMap as seen by code that knows neither its key type nor its value type. The map must outlive it.
template <class K, class V>
class UntypedDictionary {
public:
    explicit UntypedDictionary(HashMap<K, V>& map) : _map(map) {}

    int Count() const { return _map.Count(); }
    void Clear() { _map.Clear(); }

    // A key or value of another type throws InvalidCastException here. An empty one is null, where the type has that.
    std::any Get(const std::any& key) const { return _map[Convert<K>(key)]; }
    void Set(const std::any& key, const std::any& value) { _map.Set(Convert<K>(key), Convert<V>(value)); }

    // Here it is simply not in the map.
    bool Contains(const std::any& key) const { return Holds<K>(key) && _map.ContainsKey(Convert<K>(key)); }
    void Add(const std::any& key, const std::any& value) {
        if (Holds<K>(key) && Holds<V>(value)) _map.Add(Convert<K>(key), Convert<V>(value));
    }
    void Remove(const std::any& key) {
        if (Holds<K>(key)) _map.Unmap(Convert<K>(key));
    }

    std::vector<KeyValuePair<std::any, std::any>> Entries() const {
        std::vector<KeyValuePair<std::any, std::any>> entries;
        for (const auto& [key, value] : _map) entries.push_back({key, value});
        return entries;
    }

private:
    template <class T>
    static bool Holds(const std::any& value) {
        return value.type() == typeid(T);
    }

    template <class T>
    static T Convert(const std::any& value) {
        if (Holds<T>(value)) return std::any_cast<T>(value);
        if (value.has_value()) throw InvalidCastException("The value is no " + TypeMembers::NiceName<T>() + ".");
        if (!plain::IsOptional<T> && (plain::Text<T> || !std::is_convertible_v<std::nullptr_t, T>)) {
            throw engine::NullReferenceError();
        }
        return T();
    }

    HashMap<K, V>& _map;
};

}  // namespace core
