/*
 * Turns a last-chance step into a label appended to the caller's text. No separator is added, so
 * "Event_" with Step2 gives "Event_LastChance_Step2".
 */
#pragma once

#include <string>

#include "liveevents/events/snake_live_event.h"

namespace analytics {

/// Names the steps of the second try that follows a live event.
struct LastChanceSource {
    static std::string AppendLastChanceSource(liveevents::LastChanceStep step, const std::string& text) {
        switch (step) {
            case liveevents::LastChanceStep::Step0: return text + "LastChance_Step0";
            case liveevents::LastChanceStep::Step1: return text + "LastChance_Step1";
            case liveevents::LastChanceStep::Step2: return text + "LastChance_Step2";
            case liveevents::LastChanceStep::Step3: return text + "LastChance_Step3";
            case liveevents::LastChanceStep::Step4: return text + "LastChance_Step4";
        }
        // Reached by a value outside the five cases. The switch has no default, so compilers can
        // warn when an enumerator is added.
        return text + "Last_Chance";
    }
};

}  // namespace analytics
