#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "backend/http/router.h"
#include "backend/keys.h"
#include "backend/storage/database.h"
#include "engine/base/clock.h"

namespace backend {

/// The name under which the game reads its configuration and its global boards, and keeps its saves.
inline constexpr const char* GameApp = "com.orvane.snakehalvaneandroid";

/// What the services share. Requests are answered one at a time, each in a transaction, so a service needs no lock.
struct Site {
    std::filesystem::path dataPath;
    std::filesystem::path assetsPath;
    Keys keys = Keys::LoadOrCreate(dataPath / "keys.json");
    Database database{dataPath / "backend.db"};
    Router router{keys};
    std::atomic<std::int64_t> clockShift = 0;
    /// Fixes the chance of the boards' rivals; without it they keep the seed drawn when the database was made.
    std::optional<std::uint64_t> seed;

    /// The server's time in Unix seconds.
    std::int64_t Now() const { return engine::WallClock::UnixSeconds() + clockShift; }
};

}  // namespace backend
