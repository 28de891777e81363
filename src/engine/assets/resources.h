#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A packaged file is missing or wrong. The message names the file and, where there is one, the line.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files that the game ships with or has downloaded, as one tree with "/" between names. No path leads
/// out of it. Reading is safe from any thread.
class Resources {
public:
    /// The "assets" folder beside the running program or above it. Throws LoadError.
    static std::filesystem::path FindShipped();

    /// Lays a folder or a zip file over the tree, at its top or under `mountPoint`. False when it cannot be opened.
    static bool Mount(const std::filesystem::path& source, const std::string& mountPoint = "");
    static void Unmount(const std::filesystem::path& source);
    static void UnmountAll();

    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    /// Where a file or folder of a mounted folder lies on the disk. Throws LoadError.
    static std::filesystem::path Locate(const std::string& path);
    /// Nothing for a missing or damaged file, or one of an absurd size.
    static std::optional<std::string> TryRead(const std::string& path);
    /// Throws LoadError.
    static std::string Read(const std::string& path);
    /// The names in a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);
};

}  // namespace engine
