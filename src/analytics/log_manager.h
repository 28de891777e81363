#pragma once

#include <string>

#include "engine/scene/component.h"

namespace analytics {

/// The entry point of analytics. No scene has one yet, so nothing is logged.
class LogManager : public engine::Component {
public:
    static inline Ref<LogManager> SharedInstance;

    void LogAppQuit() {}
    void LogPlayerNameChange(const std::string& /*playerName*/) {}
};

}  // namespace analytics
