/*
 * Makes the data folder, locks it through a file inside it, and then checks that the folders
 * within can be written. The order matters: the lock file needs the folder, and the walk through
 * it starts only after the attempt to lock. The open descriptor carries the lock, so it stays open
 * as long as the object lives. Failures leave as a runtime_error whose text is meant for the
 * player.
 */
#include "engine/app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

/// Saves and caches go into folders of their own, and one that cannot be written would lose them without a word.
void CheckFoldersWithin(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (!entry->is_directory(error) || access(entry->path().c_str(), W_OK | X_OK) == 0) continue;
        // errno still holds the reason from access here; a call placed in between could overwrite
        // it.
        const std::error_code failure(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("cannot write to {} in the data folder: {}. Choose another with --data-dir.",
                        entry->path().lexically_relative(folder).string(), failure.message()));
    }
}

[[noreturn]] void CannotWrite(const std::filesystem::path& folder, const std::error_code& error) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}. Choose another with --data-dir.",
                                         folder.string(), error.message()));
}

}  // namespace

void MakeDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder passes create_directories without an error, so its permissions are asked
    // for separately. Making a file in a folder takes both write and search permission.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) CannotWrite(folder, error);
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    MakeDataFolder(folder);
    // A child program that inherited the descriptor would keep the lock after the game has gone,
    // hence O_CLOEXEC. With O_NOFOLLOW the open fails when "lock" is a symbolic link.
    _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (_descriptor < 0) CannotWrite(folder, std::error_code(errno, std::generic_category()));
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for the other game to
    // end.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format(
            "the data folder {} is in use by another game. Close that one, or choose another with --data-dir.",
            folder.string()));
    }
    try {
        CheckFoldersWithin(folder);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(_descriptor);
        throw;
    }
}

DataFolderLock::~DataFolderLock() {
    // This releases the lock. The file stays behind, and the next start opens it again.
    close(_descriptor);
}

}  // namespace engine
