#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file operations that report failure instead of throwing. Callable from any thread.
namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);
/// The same for a file that holds at most `maxBytes` when it is sound: a longer one is read no further than its bound
/// and gives nothing, with `std::errc::file_too_large` in `error`.
std::optional<std::string> ReadFileUpTo(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                        std::error_code* error = nullptr);

struct WriteOptions {
    bool ownerOnly = false;
    /// Where the bytes go first, on the same file system. By default the path with ".tmp" added.
    std::filesystem::path temporary;
};

/// The one way a file is written: temporary file, flush to disk, rename. A crash or a full disk leaves the old
/// content. Missing folders are made, and writes to one path take turns.
std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes, const WriteOptions& options = {});

/// Refuses, as too many levels of links, a path that reaches a symbolic link below the data folder on its way: the
/// folders above the file, and the file itself when `andTheFile`. What lies outside the data folder is not looked at,
/// so that the whole folder may be a link.
std::error_code LinkInDataFolder(const std::filesystem::path& path, bool andTheFile = false);

/// Why writes have failed since the program started, where the player can do something about it and so is told.
enum class WriteTrouble {
    None,
    /// A full disk or a spent quota.
    NoRoom,
    /// A folder or a whole disk that refuses writes.
    NotAllowed,
};
/// The latest such trouble in this run of the engine.
WriteTrouble LatestWriteTrouble();
/// What WriteFile does with the error of each failed write.
void NoteWriteError(const std::error_code& error);
/// Forgets the trouble: each engine starts a run of its own.
void ForgetWriteErrors();

/// Renames an unreadable file to "<name>.damaged" (numbered if that is taken) and says so in the log.
void SetAside(const std::filesystem::path& path);

/// True for a name that stays in the folder it is joined to: not empty, "." or "..", and without separators or NUL.
bool IsPlainFileName(std::string_view name);
/// Percent-encodes whatever keeps `name` from being plain. Ordinary names are unchanged and no two names meet.
std::string EscapeFileName(std::string_view name);

}  // namespace engine
