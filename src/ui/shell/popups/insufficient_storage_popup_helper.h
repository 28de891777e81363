#pragma once

#include <cstdint>

namespace ui {

/// The notice that a download did not fit on the disk, the one that the game could not save, for want of room or
/// because the disk refuses, and the one that the saved progress could not be read. Each shows once a run, in the
/// main menu, and skips the queue.
class InsufficientStoragePopupHelper {
public:
    static constexpr std::int64_t KeepSize = -1;

    static inline bool ShouldShowInsufficientStoragePopup = false;
    static inline bool HasShownInsufficientStoragePopup = false;
    static inline bool HasShownSavingFailedPopup = false;
    static inline bool HasShownUnreadableSavePopup = false;
    /// In kilobytes.
    static inline std::int64_t DownloadSize = 0;
    /// In megabytes.
    static inline std::int64_t FreeSpace = 0;

    static void ShowInsufficientStoragePopup(std::int64_t downloadSize = KeepSize, std::int64_t freeSpace = KeepSize);
};

}  // namespace ui
