#pragma once

#include <cstdint>
#include <string_view>

namespace backend {

struct Site;

enum AccountErrorCode { AccountExists = 500023, NoSuchAccount = 500024, WrongPassword = 500025 };

/// An account seen within this long keeps all that it holds: no bound of a table removes any of it to make room.
inline constexpr std::int64_t KeptSeenSeconds = 30 * 24 * 3600;

/// The id of the account that was given this token and whose "ovUserId" is `userId`. Throws a ServiceError for any
/// other token, and for an expired one. The account counts as seen now. Tables of an account's data say `REFERENCES
/// accounts ON DELETE CASCADE`.
std::int64_t CheckToken(Site& site, std::string_view userId, std::string_view token);

}  // namespace backend
