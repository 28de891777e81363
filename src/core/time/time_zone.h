#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/time/date_time.h"

namespace core {

/// The rules by which a place's clocks differ from UTC. A UTC or local DateTime given to it is that instant; an
/// unspecified one is a reading of this zone's own clocks. Usable from any thread.
class TimeZone {
public:
    /// The device's zone. The first call loads its rules.
    static TimeZone Local();
    /// Takes the device's place from now on; nothing goes back to the system's.
    static void SetLocal(std::optional<TimeZone> zone);
    /// By a name such as "US/Pacific".
    static std::optional<TimeZone> Find(const std::string& id);

    std::string Id() const;
    /// Such as "Central European Standard Time", in the language of `culture`; without one, English.
    std::string StandardName(const std::string& culture = "") const;
    /// Such as "UTC", "MEZ" or "JST", as players write it in the language of `culture`; an offset such as "GMT+1"
    /// where that language has no short name for the zone. It is the name of the zone's standard time.
    std::string ShortName(const std::string& culture = "") const;
    /// The short name of what the zone's clocks keep at that instant: its summer time's ("GMT+2") on a summer date.
    std::string ShortNameAt(DateTime time, const std::string& culture = "") const;

    TimeSpan UtcOffset(DateTime time) const { return OffsetsAt(time).Total(); }
    /// The offset without daylight saving.
    TimeSpan BaseUtcOffset(DateTime time = DateTime::UtcNow()) const { return OffsetsAt(time).base; }
    bool IsDaylightSavingTime(DateTime time) const { return OffsetsAt(time).saving != TimeSpan::Zero; }

    /// What this zone's clocks read at that instant, as an unspecified value. Here an unspecified `time` is local.
    DateTime Convert(DateTime time) const;

private:
    struct Rules;
    struct Offsets {
        TimeSpan base;
        TimeSpan saving;

        TimeSpan Total() const { return base + saving; }
    };

    explicit TimeZone(std::shared_ptr<const Rules> rules) : _rules(std::move(rules)) {}

    Offsets OffsetsAt(DateTime time) const;

    std::shared_ptr<const Rules> _rules;
};

}  // namespace core
