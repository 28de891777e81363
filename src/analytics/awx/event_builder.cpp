/*
 * Gathers the attributes and dimensions of a named event in maps made on first use, then hands the
 * builder to the client as a log or a template.
 */
#include "analytics/awx/event_builder.h"

#include <stdexcept>

#include "analytics/awx/ashwing_cloud.h"
#include "analytics/awx/awx_client_exception.h"
#include "core/logging/konsole.h"

namespace analytics::awx {
namespace {

ValueMap& Made(std::shared_ptr<ValueMap>& map) {
    if (!map) map = std::make_shared<ValueMap>();
    return *map;
}

}  // namespace

EventBuilder::EventBuilder(std::string eventName, core::JsonMap attributes) : EventName(std::move(eventName)) {
    if (!attributes.empty()) Made(Attributes).values = std::move(attributes);
    // Only reported: the builder still exists, and LogNow and SetAsTemplate refuse it later.
    if (EventName.empty()) {
        core::Konsole::NFE(std::invalid_argument("eventName: only non-empty strings are valid event names"),
                           AshwingCloud::Current);
    }
}

// The returned copy shares the map, so a chain of calls fills one map. A copy taken before the
// first attribute has none to share and makes its own.
EventBuilder EventBuilder::Attribute(const std::string& name, LogValue value) {
    Made(Attributes).Set(name, std::move(value));
    return *this;
}

EventBuilder EventBuilder::Dimension(const std::string& name, LogValue value) {
    Made(Dimensions).Set(name, std::move(value));
    return *this;
}

void EventBuilder::SetAsTemplate() {
    if (EventName.empty()) {
        ReportMisuse(typeid(EventBuilder), "called SetAsTemplate() with empty/default EventName");
        return;
    }
    // Made even if empty, so that later copies of the template share them.
    Made(Attributes);
    Made(Dimensions);
    IsTemplate = true;
    AshwingCloud::ReceiveEventTemplate(*this);
}

void EventBuilder::LogNow() const {
    if (EventName.empty()) {
        ReportMisuse(typeid(EventBuilder), "called LogNow() with empty/default EventName");
        return;
    }
    core::RunNonFatal([this] { AshwingCloud::ReceiveLogEvent(*this, false); }, AshwingCloud::Current);
}

EventBuilder EventBuilder::MakeClone(const std::string& newName) const {
    if (newName == EventName) return *this;
    EventBuilder clone(newName);
    // Copies the contents, not the pointer, so changes to the clone don't reach this builder. The
    // clone is not marked as a template.
    if (Attributes) Made(clone.Attributes) = *Attributes;
    if (Dimensions) Made(clone.Dimensions) = *Dimensions;
    return clone;
}

}  // namespace analytics::awx
