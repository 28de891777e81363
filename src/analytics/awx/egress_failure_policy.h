#pragma once

namespace analytics::awx {

/// What becomes of logs that could not be sent.
enum class EgressFailurePolicy {
    KeepInQueue,
    /// They are written to a spill file and also stay in memory.
    BlitToDisk,
    /// They are dropped.
    ReleaseFromQueue,
    /// They move to a spill file.
    OffloadToDisk,
    Default = OffloadToDisk
};

}  // namespace analytics::awx
