#include "app/storage/xor_encryption.h"

#include "core/foundation/exceptions.h"
#include "engine/base/digest.h"

namespace app {

const XorEncryption& XorEncryption::Default() {
    // Changing this makes every existing save unreadable.
    static constexpr XorEncryption instance(0x5B);
    return instance;
}

std::string XorEncryption::Encode(std::string_view input) const {
    return engine::ToBase64(Flip(std::string(input)));
}

std::string XorEncryption::Decode(std::string_view base64String) const {
    std::optional<std::string> text = TryDecode(base64String);
    if (!text) throw core::FormatException("The text is not Base64.");
    return std::move(*text);
}

std::optional<std::string> XorEncryption::TryDecode(std::string_view base64String) const {
    std::optional<std::string> bytes = engine::FromBase64(base64String);
    return bytes ? std::optional(Flip(std::move(*bytes))) : std::nullopt;
}

std::string XorEncryption::Flip(std::string bytes) const {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ _constant);
    return bytes;
}

}  // namespace app
