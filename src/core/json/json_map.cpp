#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

#include "core/json/json.h"

namespace core {

namespace {

/// Up to this many members, comparing the names in order beats hashing one.
constexpr std::size_t LargestUnindexed = 24;

}  // namespace

JsonMap::JsonMap() = default;
JsonMap::JsonMap(const JsonMap& other) = default;
JsonMap::JsonMap(JsonMap&& other) noexcept = default;
JsonMap::~JsonMap() = default;

JsonMap& JsonMap::operator=(JsonMap other) noexcept {
    _members.swap(other._members);
    _index.swap(other._index);
    return *this;
}

JsonMap::JsonMap(std::initializer_list<JsonMember> members) {
    Reserve(members.size());
    for (const auto& [key, value] : members) Set(key, value);
}

const Json& JsonMap::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : Json::Null();
}

const Json* JsonMap::Find(std::string_view key) const {
    if (_index.empty()) {
        const auto found = std::ranges::find(_members, key, &JsonMember::key);
        return found == _members.end() ? nullptr : &found->value;
    }
    const std::uint32_t position = _index[SlotOf(key)];
    return position == 0 ? nullptr : &_members[position - 1].value;
}

Json* JsonMap::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& JsonMap::Set(std::string key, Json value) {
    if (Json* present = Find(key)) return *present = std::move(value);
    return Append(std::move(key), std::move(value));
}

bool JsonMap::Add(std::string key, Json value) {
    if (Contains(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
}

bool JsonMap::Remove(std::string_view key) {
    const auto found = std::ranges::find(_members, key, &JsonMember::key);
    if (found == _members.end()) return false;
    _members.erase(found);
    Reindex();
    return true;
}

void JsonMap::RemoveNulls() {
    std::erase_if(_members, [](const JsonMember& member) { return member.value.IsNull(); });
    Reindex();
}

void JsonMap::Merge(const JsonMap& other, bool overwrite) {
    // A copy, because `other` may live inside this map.
    for (auto& [key, value] : std::vector(other._members)) {
        if (overwrite || !Contains(key)) Set(std::move(key), std::move(value));
    }
}

void JsonMap::Clear() {
    _members.clear();
    _index.clear();
}

void JsonMap::Reserve(std::size_t capacity) {
    _members.reserve(capacity);
}

bool JsonMap::operator==(const JsonMap& other) const {
    return size() == other.size() && std::ranges::all_of(_members, [&](const JsonMember& member) {
               const Json* counterpart = other.Find(member.key);
               return counterpart && *counterpart == member.value;
           });
}

Json& JsonMap::Append(std::string&& key, Json&& value) {
    JsonMember& member = _members.emplace_back();
    member.key = std::move(key);
    member.value = std::move(value);
    if (size() * 2 <= _index.size()) {
        _index[SlotOf(member.key)] = static_cast<std::uint32_t>(size());
    } else {
        Reindex();
    }
    return member.value;
}

void JsonMap::Reindex() {
    _index.clear();
    if (size() <= LargestUnindexed) return;
    _index.resize(std::bit_ceil(size() * 3));
    for (std::uint32_t i = 0; i < size(); ++i) _index[SlotOf(_members[i].key)] = i + 1;
}

/// The slot that holds the name, or else the free one where it belongs.
std::size_t JsonMap::SlotOf(std::string_view key) const {
    const std::size_t mask = _index.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(key) & mask;
    while (_index[slot] != 0 && _members[_index[slot] - 1].key != key) slot = (slot + 1) & mask;
    return slot;
}

}  // namespace core
