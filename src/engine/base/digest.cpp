/*
 * Wraps OpenSSL's digests, Base64 and random generator for bytes held in std::string. The digests
 * share one helper that sizes the result by the algorithm, and NewGuid is built from RandomBytes
 * and ToHex. A failing digest or generator throws, whereas malformed Base64 returns nullopt.
 */
#include "engine/base/digest.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("the system's cryptography library refused a digest");
    }
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}
std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    // The unsigned type matters: a negative char would shift to a negative index. Byte 0xA3 gives
    // "a3".
    for (const unsigned char byte : bytes) hex.append({Digits[byte >> 4], Digits[byte & 15]});
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a terminating zero, hence the extra byte, which the resize then
    // drops: 4 input bytes need 9 and leave 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere, as zero bits, and skips some other signs at the end.
    const std::size_t digits = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - digits;
    // Padding may stand at the end alone, two signs at most. When nothing is found, npos is never
    // below digits, so the text passes. Empty text passes too and decodes to no bytes.
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_of("=-") < digits) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(packed), static_cast<int>(packed.size()));
    // The decoder returns -1 for a bad character and a smaller count when it skipped some, so
    // anything but the full length is refused.
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no source of random bytes");
    return bytes;
}

std::string NewGuid(bool hyphens) {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string guid = ToHex(bytes);
    if (hyphens) {
        // Inserted from the back, so that each hyphen leaves the positions still to come
        // unshifted. From the front they would have to be 8, 13, 18 and 23.
        for (const std::size_t at : {20, 16, 12, 8}) guid.insert(at, 1, '-');
    }
    return guid;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, since CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
