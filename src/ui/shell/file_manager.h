#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ui {

/// The folder of downloaded player pictures. Their names come from outside, so only plain file names are taken.
class FileManager : public engine::Component {
public:
    static inline Ref<FileManager> Current;

    std::filesystem::path FacebookImagesFolderPath;

    /// The file is written only when the download succeeds.
    void DownloadImage(const std::string& url, std::string_view name);
    /// Empty for a name that would lead out of the folder.
    std::filesystem::path GetFBImagePath(std::string_view fileName) const;

private:
    void Awake() override { Current = this; }
    void Start() override;

    Routine Download(std::string url, std::filesystem::path path);

    DESCRIBE(FileManager, (engine::Component))
};

}  // namespace ui
