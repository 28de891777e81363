#pragma once

namespace analytics::awx {

/// What becomes of logs that could not be sent.
enum class EgressFailurePolicy {
    KeepInQueue,
    /// Keep them queued, with a copy on disk.
    BlitToDisk,
    /// They are dropped.
    ReleaseFromQueue,
    /// They move to a spill file.
    OffloadToDisk,
    Default = OffloadToDisk
};

}  // namespace analytics::awx
