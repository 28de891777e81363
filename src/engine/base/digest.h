#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, encodings and secrets. Bytes travel in std::string. All of it is callable from any thread.
namespace engine {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
/// Lower case, two digits a byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Skips white space; nothing for any other text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// From the system's generator, whatever the game's seed: for keys, tokens and ids that must never repeat.
std::string RandomBytes(std::size_t count);
/// A random UUID in lower case, with hyphens or as 32 digits.
std::string NewGuid(bool hyphens = true);
/// Compares in a time that does not tell where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace engine
