/*
 * Downloads player pictures into one folder under the app's data path. Start must run first, since
 * until then the folder path is empty and requests are refused. A request checks the name, then a
 * routine fetches the file and writes it.
 */
#include "ui/shell/file_manager.h"

#include "app/context/log.h"
#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/net/web_request.h"

namespace ui {

void FileManager::Start() {
    FacebookImagesFolderPath = engine::Application::DataPath() / "fbImages";
    std::error_code error;
    std::filesystem::create_directories(FacebookImagesFolderPath, error);
    if (error) engine::LogError("Cannot make {}: {}", FacebookImagesFolderPath.string(), error.message());
}

std::filesystem::path FileManager::GetFBImagePath(std::string_view fileName) const {
    // Joining an absolute path would replace the folder and one with dots could climb out of it,
    // so the name is checked before the join.
    if (FacebookImagesFolderPath.empty() || !engine::IsPlainFileName(fileName)) return {};
    return FacebookImagesFolderPath / fileName;
}

void FileManager::DownloadImage(const std::string& url, std::string_view name) {
    const std::filesystem::path path = GetFBImagePath(name);
    if (path.empty()) {
        engine::LogWarning("Not a name for a picture: {}", name);
        return;
    }
    StartRoutine(Download(url, path));
}

// Both parameters are taken by value, because the routine can go on after DownloadImage has
// returned and its local path is gone.
Routine FileManager::Download(std::string url, std::filesystem::path path) {
    const auto request = engine::WebRequest::Get(url);
    co_await request->Send();
    if (!request->Succeeded()) {
        engine::LogError("{}", request->Error());
    } else if (const std::error_code error = engine::WriteFile(path, request->Text())) {
        engine::LogError("Cannot write {}: {}", path.string(), error.message());
    } else {
        app::Log::Verbose("FileManager",
                          "<color=yellow>File successfully downloaded and saved to </color>" + path.string());
    }
}

}  // namespace ui
