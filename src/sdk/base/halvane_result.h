#pragma once

#include <optional>
#include <string>

namespace sdk {

struct HalvaneError {
    int code = 0;
    std::string message;
};

/// What an SDK operation answers: a value or an error, never both.
template <class T = void>
struct HalvaneResult {
    HalvaneResult(T data) : Data(std::move(data)) {}
    HalvaneResult(HalvaneError error) : Error(std::move(error)) {}

    T Data{};
    std::optional<HalvaneError> Error;
};

/// The answer of an operation without a value.
template <>
struct HalvaneResult<void> {
    std::optional<HalvaneError> Error;
};

}  // namespace sdk
