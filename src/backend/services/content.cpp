#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/operator_file.h"
#include "backend/storage/zip.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

/// Contents by file name.
using Files = std::map<std::string, std::string>;

constexpr const char* CatalogFile = "catalog.json";
/// In the data folder, if there is a mirror: its address.
constexpr const char* MirrorFile = "content_mirror.txt";
/// An address, with room to spare for the longest that clients take.
constexpr std::uintmax_t MaxMirrorBytes = 4096;

std::string ZipFolder(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = engine::ReadFile(entry).value();
    }
    return MakeZip(files);
}

/// A bundle for each folder of server/packs/, whose key is the folder's name, and their catalogue.
Files Publish(const Site& site) {
    Files files;
    Json bundles = Json::array();
    std::error_code missing;
    for (const auto& pack : fs::directory_iterator(site.assetsPath / "server" / "packs", missing)) {
        if (!pack.is_directory()) continue;
        const std::string key = pack.path().filename();
        const std::string& zip = files[key + ".zip"] = ZipFolder(pack);
        bundles.push_back({{"file", key + ".zip"},
                           {"size", zip.size()},
                           {"sha256", engine::ToHex(engine::Sha256(zip))},
                           {"keys", Json::array({key})}});
    }
    files[CatalogFile] = JsonText({{"bundles", bundles}});
    return files;
}

/// Only the path's last name counts, and it is looked up in memory, so no path reaches the disk.
Reply Serve(const Files& files, const std::string& path) {
    const auto file = files.find(path.substr(path.rfind('/') + 1));
    if (file == files.end()) return {.body = ErrorEnvelope({NotFound, "No such content"}), .status = 404};
    if (file->first == CatalogFile) return {file->second};
    return {.body = file->second, .contentType = "application/zip"};
}

/// An empty address leaves the client with its default one.
Json GetContentRoot(const Site& site, const Form& form) {
    form.Required("appName");
    const std::string assetPath = form.Required("assetPath");
    const std::string mirror(engine::Trim(ReadOperatorFile(site.dataPath / MirrorFile, MaxMirrorBytes).value_or("")));
    return {{"serverUrl", mirror.empty() ? "" : mirror + "/" + assetPath}};
}

}  // namespace

void AddContentService(Site& site) {
    site.router.Get("/content/", [&site, files = std::make_shared<Files>()](const Request& request) {
        if (files->empty()) *files = Publish(site);
        return Serve(*files, request.path);
    });
    const auto getRoot = [&site](const Form& form) { return GetContentRoot(site, form); };
    site.router.Signed("/orvaneContent/getCDNPath.php", getRoot, "appName");
}

}  // namespace backend
