#pragma once

#include <cstdint>
#include <string>

#include "engine/describe/describe.h"

namespace app {

enum class LoginState { NotAuthenticated = -1, Authenticating, Authenticated };
DESCRIBE_ENUM(LoginState, NotAuthenticated, Authenticating, Authenticated)

enum class AuthType { UDID, Halvane };
DESCRIBE_ENUM(AuthType, UDID, Halvane)

enum class LoginUserResult { UnknownError = -1, NoError, InvalidAccessToken, InvalidUserId };
DESCRIBE_ENUM(LoginUserResult, UnknownError, NoError, InvalidAccessToken, InvalidUserId)
enum class CreateUserResult { UnknownError = -1, NoError, UserExists };
DESCRIBE_ENUM(CreateUserResult, UnknownError, NoError, UserExists)
enum class DeleteUserResult { UnknownError = -1, NoError, InvalidUserId };
DESCRIBE_ENUM(DeleteUserResult, UnknownError, NoError, InvalidUserId)

// The back end's codes for an account that is already there, and for one that is not.
inline constexpr std::int64_t AccountExistsCode = 500023;
inline constexpr std::int64_t NoAccountCode = 500024;

/// What an account can say about its owner. The game leaves all of it empty.
struct UserGlobalData {
    std::string Email;
    std::string Photo;
    std::string GameCenterID;
    std::string GooglePlayID;
    std::string FacebookID;
    std::string DateOfBirth;

    /// The JSON that the back end takes.
    std::string ToString() const;
};

}  // namespace app
