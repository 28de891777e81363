#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java.h"
#include "sdk/social/player_blobs.h"

namespace sdk {

/// Reads the Android side's answers about stored blobs. A null object gives no record; a malformed one throws.
class AndroidBlobStoreParsers {
public:
    static std::optional<BlobContainer> ParseBlobContainer(const engine::JavaObject& object, std::string_view tag);
    static std::optional<Conflict> ParseConflict(const engine::JavaObject& object);

    static ReadPlayerBlobResult ToReadResult(const engine::JavaObject& data);
    static WritePlayerBlobResult ToWriteResult(const engine::JavaObject& data);
    static DeletePlayerBlobResult ToDeleteResult(const engine::JavaObject& data);
    static std::vector<std::string> ToSlotIds(const engine::JavaObject& list);

    static std::optional<std::string> Base64DecodeToBytes(const std::optional<std::string>& text);
    /// "01-AB-FF", or "null".
    static std::string BytesAsString(const std::optional<std::string>& bytes);

private:
    static void LogBase64String(std::string_view tag, std::string_view text);
    static void LogDecoded(std::string_view tag, const std::optional<BlobContainer>& container);
};

}  // namespace sdk
