#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/storage/json.h"
#include "sdk/base/hv_log.h"

namespace sdk {

/// The described record that an event's JSON text holds. Throws when it cannot be read.
template <class Record>
Record ReadEventMessage(std::string_view eventMsg) {
    std::string error;
    auto record = engine::FromJson<Record>(eventMsg, &error);
    if (!record) throw std::invalid_argument(error);
    return *record;
}

/// The same, but an empty text gives nothing, and so, after a log line, does an unreadable one.
template <class Record>
std::optional<Record> TryReadEventMessage(std::string_view eventMsg) {
    if (eventMsg.empty()) return std::nullopt;
    try {
        return ReadEventMessage<Record>(eventMsg);
    } catch (const std::invalid_argument& error) {
        HvLog::LogF("Failed to parse eventMsg: {0}", error.what());
        return std::nullopt;
    }
}

/// Logs an event and, if it carries a record, hands that to whoever listens.
template <class Record>
void EmitRecord(std::string_view logPrefix, const std::optional<Record>& record,
                const std::function<void(const Record&)>& listener) {
    HvLog::LogF("{0}{1}", logPrefix, record ? record->ToString() : "");
    if (record && listener) listener(*record);
}

}  // namespace sdk
