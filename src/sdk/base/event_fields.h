#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

/// The members of a JSON object in an event message. A missing or null member reads as empty; text that is no object,
/// and a member of another type, throw.
class EventFields {
public:
    explicit EventFields(std::string_view json);

    std::string Text(const char* key) const;
    bool Flag(const char* key) const;
    int Number(const char* key) const;
    EventFields Object(const char* key) const;

private:
    template <class T>
    T Member(const char* key, T fallback) const;

    std::shared_ptr<const nlohmann::json> _object;
};

}  // namespace sdk
