#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace app {

/// Scrambles text so that a saved file is not plain JSON. It keeps a casual eye out and no more: never give it a
/// secret.
class XorEncryption {
public:
    explicit constexpr XorEncryption(std::uint8_t constant) : _constant(constant) {}

    /// What all of the game's files and the cloud save are written with.
    static const XorEncryption& Default();

    /// Base64 on one line.
    std::string Encode(std::string_view input) const;
    /// Encodes a described value's JSON.
    template <class T>
    requires(!std::convertible_to<T, std::string_view>) std::string Encode(const T& objectToEncode)
    const { return Encode(engine::ToJson(objectToEncode)); }
    /// Throws core::FormatException for text that is not Base64.
    std::string Decode(std::string_view base64String) const;
    /// Nothing for such text.
    std::optional<std::string> TryDecode(std::string_view base64String) const;

private:
    std::string Flip(std::string bytes) const;

    std::uint8_t _constant;
};

}  // namespace app
