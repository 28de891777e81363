#pragma once

#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "engine/storage/preferences.h"

// The preferences hold no 64-bit numbers, so one is kept as two halves under the key with a suffix each.
namespace app {

inline std::int64_t GetLongPref(std::string_view key, std::int64_t fallback = 0) {
    const int low = engine::Preferences::GetInt(fmt::format("{}_lowBits", key), static_cast<int>(fallback));
    const int high = engine::Preferences::GetInt(fmt::format("{}_highBits", key), static_cast<int>(fallback >> 32));
    return std::int64_t{high} << 32 | static_cast<std::uint32_t>(low);
}

inline void SetLongPref(std::string_view key, std::int64_t value) {
    engine::Preferences::SetInt(fmt::format("{}_lowBits", key), static_cast<int>(value));
    engine::Preferences::SetInt(fmt::format("{}_highBits", key), static_cast<int>(value >> 32));
    engine::Preferences::Save();
}

}  // namespace app
