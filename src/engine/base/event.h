#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"

namespace engine {

/// Tells member functions apart, so that a listener or a delayed call can be taken back by naming its function.
struct MethodKey {
    std::array<std::uintptr_t, 2> bits{};

    MethodKey() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    explicit MethodKey(Method method) : bits(std::bit_cast<decltype(bits)>(method)) {}

    bool operator==(const MethodKey&) const = default;
};

/// Who a callback belongs to. When the owner is an Object, the callback is void once that is destroyed.
class CallbackOwner {
public:
    CallbackOwner() = default;
    template <class T>
    CallbackOwner(const T* owner) : _address(owner) {
        if constexpr (std::is_base_of_v<Object, T>) _object = static_cast<const Object*>(owner);
        if constexpr (std::is_polymorphic_v<T>) _address = dynamic_cast<const void*>(owner);
    }

    bool IsGone() const { return _object.IsDestroyed(); }
    bool Is(const CallbackOwner& other) const { return _address == other._address && !IsGone(); }

private:
    const void* _address = nullptr;
    Ref<const Object> _object;
};

enum class ListenerId : std::uint64_t { None };

/// A multicast callback. Listeners are called in the order added, once for each time added. A call walks a snapshot, so
/// listeners may come and go during it; those whose owner has been destroyed are skipped.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    ListenerId Add(Function function) { return Append({}, {}, std::move(function)); }

    /// `listener` is a member function of `owner` or any callable. An owner that is no Object must remove it in time.
    template <class Owner, class Listener>
    ListenerId Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Append(owner, MethodKey(listener), [=](Args... args) { (owner->*listener)(args...); });
        } else {
            return Append(owner, {}, std::move(listener));
        }
    }

    /// Takes back the latest adding of that member function.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Find(owner, MethodKey(method)));
    }
    void Remove(ListenerId id) {
        if (id != ListenerId::None) Rebuild([id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAll(CallbackOwner owner) {
        Rebuild([&](const Entry& entry) { return entry.owner.Is(owner); });
    }
    void Clear() { _entries.reset(); }

    template <class Owner, class Method>
    bool Contains(Owner* owner, Method method) const {
        return Find(owner, MethodKey(method)) != ListenerId::None;
    }
    bool IsEmpty() const {
        return !_entries || std::ranges::all_of(*_entries, [](const auto& entry) { return entry->owner.IsGone(); });
    }

    /// A listener's exception ends the call and reaches the caller.
    void Invoke(Args... args) const {
        ForEach([&](const Function& function) { function(args...); });
    }
    /// A listener's exception is logged under `what`, and the others are still called.
    void InvokeGuarded(std::string_view what, Args... args) const {
        ForEach([&](const Function& function) { Guarded(what, [&] { function(args...); }); });
    }

private:
    struct Entry {
        CallbackOwner owner;
        MethodKey method;
        Function function;
        ListenerId id;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    template <class Call>
    void ForEach(Call call) const {
        const std::shared_ptr<const Entries> snapshot = _entries;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (!entry->owner.IsGone()) call(entry->function);
        }
    }

    ListenerId Append(CallbackOwner owner, MethodKey method, Function function) {
        if (!function) return ListenerId::None;
        const ListenerId id{++_lastId};
        Rebuild([](const Entry&) { return false; });
        _entries->push_back(std::make_shared<const Entry>(Entry{owner, method, std::move(function), id}));
        return id;
    }

    ListenerId Find(CallbackOwner owner, MethodKey method) const {
        ListenerId found = ListenerId::None;
        if (!_entries) return found;
        for (const auto& entry : *_entries) {
            if (entry->method == method && entry->owner.Is(owner)) found = entry->id;
        }
        return found;
    }

    /// The list is copied only while a call, or a copy of the event, still shares it.
    template <class Predicate>
    void Rebuild(Predicate drop) {
        if (_entries.use_count() != 1) _entries = std::make_shared<Entries>(_entries ? *_entries : Entries());
        std::erase_if(*_entries, [&](const auto& entry) { return entry->owner.IsGone() || drop(*entry); });
    }

    std::shared_ptr<Entries> _entries;
    std::uint64_t _lastId = 0;
};

}  // namespace engine
