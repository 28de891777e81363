#include "app/storage/paths.h"

#include "app/context/application_info.h"
#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace app {

namespace fs = std::filesystem;

fs::path Paths::InRoot(const char* name) {
    return FileUtils::GetRootDirectory() / name;
}

std::string Paths::SanitizeFileName(std::string_view fileName) {
    const std::string plain = engine::EscapeFileName(fileName);
    return ShouldSanitizeFileName() ? engine::ReplaceAll(plain, "|", "+") : plain;
}

bool Paths::ShouldSanitizeFileName() {
    return BuildInfo::TargetPlatform() == TargetPlatform::Windows;
}

fs::path FileUtils::GetRootDirectory() {
    return engine::Application::DataPath();
}

std::vector<fs::path> FileUtils::GetFiles(const Path& path) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (IsFileExist(entry->path())) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

void FileUtils::CreateDirectory(const Path& path) {
    std::error_code ignored;
    fs::create_directories(GetDirectoryName(path), ignored);
}

bool FileUtils::IsDirectoryExist(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool FileUtils::IsFileExist(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FileUtils::Delete(const Path& path, const DeleteCallback& callback) {
    std::error_code error;
    const bool wasDeleted = IsFileExist(path) && fs::remove(path, error);
    if (callback) callback(wasDeleted, error);
    return wasDeleted;
}

}  // namespace app
