#pragma once

#include <optional>
#include <string>

#include "core/device/device_spy.h"

namespace core {

/// What DeviceSpy has worked out or been told so far. Only its own source files use this.
struct DeviceFacts {
    std::optional<ABI> abi;
    std::optional<float> aspectRatio, diagonalInches, dpi, lowRamThreshold, totalRam;
    std::optional<std::string> brand, model, browser, carrier, country, language;
    std::optional<std::string> fallbackId, idfa, idfv, udid;
    std::optional<bool> isBlueStacks, isT1Graphics, isTablet;
    bool isTrackingLimited = false;
    std::optional<SerialVersion> osVersion;
    std::optional<int> screenRefreshHz;
    std::optional<TimeSpan> timezoneOffset;

    static DeviceFacts Known;
};

}  // namespace core
