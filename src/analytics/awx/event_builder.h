#pragma once

#include <memory>
#include <string>

#include "analytics/awx/value_map.h"

namespace analytics::awx {

/// One named event in the making. Copies share their maps.
///
///     EventBuilder("Level_Up").Attribute("level", 3).Dimension("league", "gold").LogNow();
class EventBuilder {
public:
    std::string EventName;
    /// Either may be null.
    std::shared_ptr<ValueMap> Attributes;
    std::shared_ptr<ValueMap> Dimensions;
    bool IsTemplate = false;

    EventBuilder() = default;
    /// An empty name is reported as non-fatal.
    explicit EventBuilder(std::string eventName, core::JsonMap attributes = {});

    /// The attribute, or null.
    core::Json operator[](std::string_view name) const { return Attributes ? (*Attributes)[name] : core::Json(); }
    EventBuilder Attribute(const std::string& name, LogValue value);
    /// Once the event is logged, the dimension stays for all later logs.
    EventBuilder Dimension(const std::string& name, LogValue value);

    /// From now on an event of this name starts from this builder.
    void SetAsTemplate();
    void LogNow() const;
    /// Under another name, with maps of its own; under the same name, this builder.
    EventBuilder MakeClone(const std::string& newName) const;
};

}  // namespace analytics::awx
