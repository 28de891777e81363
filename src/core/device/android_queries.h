#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The questions that DeviceSpy puts to the Java side. A failure is reported and, like the lack of a Java side, gives
/// an empty answer.
namespace core::android {

struct AdvertisingInfo {
    std::string id;
    bool isTrackingLimited = false;
};

/// In bytes.
struct MemoryInfo {
    std::int64_t total = 0;
    std::int64_t available = 0;
    std::int64_t threshold = 0;
    bool isLow = false;
};

std::string QuerySecureId();
AdvertisingInfo QueryAdvertisingInfo();
std::string QueryLanguage();
std::string QueryThreeLetterLanguage();
std::string QueryBrowser(int apiLevel);
std::string QueryCarrier();
std::optional<MemoryInfo> QueryMemory();

}  // namespace core::android
