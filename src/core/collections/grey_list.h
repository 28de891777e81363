#pragma once

#include <initializer_list>
#include <ranges>
#include <string>

#include "core/collections/serial_set.h"
#include "core/json/json.h"

namespace core {

enum class GreyListType { NoFilter, Blacklist, Whitelist };
DESCRIBE_ENUM(GreyListType, NoFilter, Blacklist, Whitelist)

/// A stored set that serves as a list of what is refused, or of all that is allowed.
template <class T>
class GreyList : public SerialSet<T> {
public:
    GreyList() = default;
    GreyList(GreyListType type, std::initializer_list<T> items = {}) : SerialSet<T>(items), m_Type(type) {}
    GreyList(GreyListType type, const std::ranges::range auto& items) : SerialSet<T>(items), m_Type(type) {}

    GreyListType Type() const { return m_Type; }
    void SetType(GreyListType type) { m_Type = type; }
    /// Turns a blacklist into a whitelist of the same elements, and back.
    void FlipType() {
        using enum GreyListType;
        if (m_Type != NoFilter) m_Type = m_Type == Blacklist ? Whitelist : Blacklist;
    }

    bool Accepts(const T& item) const {
        return m_Type == GreyListType::NoFilter || this->Contains(item) == (m_Type == GreyListType::Whitelist);
    }
    bool Rejects(const T& item) const { return !Accepts(item); }

private:
    GreyListType m_Type = GreyListType::NoFilter;

    DESCRIBE(GreyList, (SerialSet<T>), m_Type)
};

using StringGreyList = GreyList<std::string>;
using ObjectGreyList = GreyList<Ref<engine::Object>>;
/// For values of mixed kinds. The engine does not store this one.
using BoxedGreyList = GreyList<Json>;

}  // namespace core
