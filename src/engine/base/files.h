#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file operations that report failure instead of throwing. Callable from any thread.
namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);

struct WriteOptions {
    bool ownerOnly = false;
    /// Where the bytes go first, on the same file system. By default the path with ".tmp" added.
    std::filesystem::path temporary;
};

/// The one way a file is written: temporary file, flush to disk, rename. A crash or a full disk leaves the old
/// content. Missing folders are made, and writes to one path take turns.
std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes, const WriteOptions& options = {});

/// Whether a write has failed for want of room on the disk since the engine started, so that the game can say so.
bool HasRunOutOfSpace();
/// What WriteFile does with the error of each failed write: it notes a full disk or a spent quota.
void NoteWriteError(const std::error_code& error);
/// Forgets the full disk: each engine starts a run of its own.
void ForgetWriteErrors();

/// Renames an unreadable file to "<name>.damaged" (numbered if that is taken) and says so in the log.
void SetAside(const std::filesystem::path& path);

/// True for a name that stays in the folder it is joined to: not empty, "." or "..", and without separators or NUL.
bool IsPlainFileName(std::string_view name);
/// Percent-encodes whatever keeps `name` from being plain. Ordinary names are unchanged and no two names meet.
std::string EscapeFileName(std::string_view name);

}  // namespace engine
