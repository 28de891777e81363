/*
 * Carries the outcome of a content load from the asset source to whoever asked for it.
 */
#pragma once

#include <string>

namespace skins {

enum class SnakeErrorType {
    None,
    StorageFullError,
    NetworkAvailabilityError,
    RuntimeAssetsError,
    KeyException,
    DisabledForDevice,
};

/// How the load of downloadable content ended.
struct SnakeAssetLoadingResponse {
    // A response left at its defaults counts as a failure.
    bool Success = false;
    SnakeErrorType Type = SnakeErrorType::None;
    std::string Description;

    static SnakeAssetLoadingResponse NoError() { return {true, SnakeErrorType::None, "No error"}; }
};

}  // namespace skins
