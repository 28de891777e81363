#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace app {

/// Where the app keeps its files, all inside the data folder.
class Paths {
public:
    using Path = std::filesystem::path;

    static constexpr const char* SAVE_DIRECTORY = "Saves";
    static constexpr const char* ErrorDirectoryCacheName = "Errors";
    static constexpr const char* CrashDirectoryCacheName = "Crashes";

    static Path ConfigCachePath() { return InRoot("tallow"); }
    static Path LiveEventConfigCachePath() { return InRoot("live_event_config"); }
    static Path AppUpdateConfigCachePath() { return InRoot("OvAppUpdate"); }
    static Path ErrorLogsCacheDirectory() { return InRoot("ErrorLogsCache"); }
    static Path CrossPromoConfigCachePath() { return InRoot("CrossPromo"); }
    static Path UserBackupSavePath() { return InRoot("vessel.bak"); }
    static Path AuthPath() { return InRoot("oth"); }

    static Path GetSaveDirectory() { return InRoot(SAVE_DIRECTORY); }
    /// The name may come from outside: whatever it holds, the file lies in the save folder.
    static Path GetPathToSaveFile(std::string_view fileName) { return GetSaveDirectory() / SanitizeFileName(fileName); }

    static Path Combine(const Path& directory, const Path& file) { return directory / file; }
    /// Ordinary names are unchanged.
    static std::string SanitizeFileName(std::string_view fileName);
    /// Whether the platform forbids "|" in a name.
    static bool ShouldSanitizeFileName();

private:
    static Path InRoot(const char* name);
};

/// File operations that report a failure instead of throwing. Callable from any thread.
class FileUtils {
public:
    using Path = std::filesystem::path;
    using DeleteCallback = std::function<void(bool wasDeleted, std::error_code error)>;

    static Path GetRootDirectory();
    /// The files directly in a folder, sorted; none when it cannot be read.
    static std::vector<Path> GetFiles(const Path& path);
    /// Makes the folder that the file `path` is to lie in.
    static void CreateDirectory(const Path& path);
    static Path GetDirectoryName(const Path& path) { return path.parent_path(); }
    static bool IsDirectoryExist(const Path& path);
    static bool IsFileExist(const Path& path);
    /// True when there was a file and it is gone. A missing one is no error.
    static bool Delete(const Path& path, const DeleteCallback& callback = {});
};

}  // namespace app
