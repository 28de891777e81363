#pragma once

#include <string>

#include "engine/java/java.h"

/// The result objects of the SDK's library: an error or data.
namespace platform {

enum SdkErrorCode { NotSignedIn = 1001, AccessDenied, ProfileUnavailable, InvalidArgument, NotSupported };

inline engine::JavaObject DataResult(const engine::JavaValue& data) {
    return engine::JavaObject::Implement("com.halvane.games.Result").Set("error", nullptr).Set("data", data);
}

inline engine::JavaObject ErrorResult(int code, const std::string& message) {
    const auto error =
        engine::JavaObject::Implement("com.halvane.games.Error").Set("code", code).Set("message", message);
    return DataResult(nullptr).Set("error", error);
}

}  // namespace platform
