/*
 * Builds the whole archive in memory in one pass over the files. Each adds its header and content
 * to `body` and a line to `directory`, which follows the body and is closed by the end record. The
 * map's sorted order keeps the result independent of the order of insertion.
 */
#include "backend/storage/zip.h"

#include <cstdint>

#include <boost/crc.hpp>

namespace backend {
namespace {

constexpr std::uint32_t FileSignature = 0x04034b50;
constexpr std::uint32_t DirectorySignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr int FormatVersion = 10;
/// 1 January 1980, the earliest that the format has.
constexpr int FixedDate = 0x21;

// Puts the lowest byte first on any machine: 0x1234 in two bytes becomes 0x34, 0x12.
std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}
std::string U16(std::size_t value) {
    return LittleEndian(value, 2);
}
std::string U32(std::size_t value) {
    return LittleEndian(value, 4);
}

/// The fields that a file's own header and its line in the directory share.
std::string Description(const std::string& path, const std::string& content) {
    boost::crc_32_type checksum;
    checksum.process_bytes(content.data(), content.size());
    // Two bytes each; method 0 means stored, which is why the same size is written twice below.
    const std::string flagsMethodAndTime(6, '\0');
    return U16(FormatVersion) + flagsMethodAndTime + U16(FixedDate) + U32(checksum.checksum()) + U32(content.size()) +
           U32(content.size()) + U16(path.size()) + U16(0);
}

}  // namespace

std::string MakeZip(const std::map<std::string, std::string>& files) {
    const std::string commentDiskAndAttributes(10, '\0');
    std::string body;
    std::string directory;
    for (const auto& [path, content] : files) {
        const std::string description = Description(path, content);
        // Must come before `body` grows, as its size is where this file's header starts. After a
        // first file "a" of 5 bytes, the second starts at 30 + 1 + 5 = 36.
        directory += U32(DirectorySignature) + U16(FormatVersion) + description + commentDiskAndAttributes +
                     U32(body.size()) + path;
        body += U32(FileSignature) + description + path + content;
    }
    // The directory starts where the body ends, so the body's size serves as its offset.
    return body + directory + U32(EndSignature) + U32(0) + U16(files.size()) + U16(files.size()) +
           U32(directory.size()) + U32(body.size()) + U16(0);
}

}  // namespace backend
