#pragma once

#include <optional>
#include <string>

/// The records of the SDK's blob storage.
namespace sdk {

struct BlobContainer {
    /// The bytes.
    std::optional<std::string> Blob;
    std::string ServerSyncTimestamp;
};

struct Conflict {
    std::optional<BlobContainer> Local;
    std::optional<BlobContainer> Remote;
};

/// Exactly one of the two is set.
struct ReadPlayerBlobResult {
    std::optional<sdk::BlobContainer> BlobContainer;
    std::optional<sdk::Conflict> Conflict;
};

struct WritePlayerBlobResult {
    std::optional<sdk::Conflict> Conflict;
};

struct DeletePlayerBlobResult {
    std::optional<sdk::Conflict> Conflict;
};

}  // namespace sdk
