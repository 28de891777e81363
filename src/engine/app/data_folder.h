#pragma once

#include <filesystem>

namespace engine {

/// Makes the folder where it is missing. Throws, with a message that names it and says what to do, when it cannot be
/// made or written.
void MakeDataFolder(const std::filesystem::path& folder);

/// Makes a data folder and holds it for this process alone, so that two programs never write over each other's saves.
/// The system lets go of it when the process dies.
class DataFolderLock {
public:
    /// Throws, with a message for the player, when the folder or a folder within it cannot be written, or when it is in
    /// use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor;
};

}  // namespace engine
