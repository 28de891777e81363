#include "engine/app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        const bool isWritable = access(folder.c_str(), W_OK) == 0;
        _descriptor = isWritable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
        if (_descriptor < 0) error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}. Choose another with --data-dir.",
                                             folder.string(), error.message()));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format(
            "the data folder {} is in use by another game. Close that one, or choose another with --data-dir.",
            folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

}  // namespace engine
