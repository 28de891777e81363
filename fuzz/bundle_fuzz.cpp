// Opens a content bundle as one that was downloaded, and takes each of its files as the game would: pictures and
// scene files, objects, sounds and texts. A damaged bundle is refused whole; a damaged file in it is left out.

#include <fstream>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/render/picture_sprite.h"
#include "max_length.h"
#include "running_game.h"

namespace {

/// Under the folder and with the extension that the bundle reads such files from.
bool Is(const std::string& path, std::string_view folder, std::string_view extension) {
    return path.starts_with(folder) && path.ends_with(extension);
}

void TakeEach(const engine::AssetBundle& bundle, const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        const std::string name = std::filesystem::path(path).stem();
        if (Is(path, "art/", ".svg")) {
            bundle.FindSprite(name);
        } else if (Is(path, "audio/", ".ogg")) {
            bundle.FindClip(name);
        } else if (Is(path, "objects/", ".xml")) {
            bundle.FindObject(name);
        } else if (Is(path, "templates/", ".xml")) {
            bundle.FindTemplate(name);
        } else if (const auto text = bundle.FindText(name);
                   text && (path.ends_with(".png") || path.ends_with(".jpg"))) {
            engine::SpriteFromPicture(path, *text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::MaxLength(argc, argv, engine::AssetBundle::MaxBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::RunningGame();
    static const std::filesystem::path file = fuzz::NewFolder() / "bundle.zip";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
    try {
        const std::vector<std::string> files = engine::AssetBundle::ListFiles(file);
        TakeEach(*engine::AssetBundle::Open(file, files), files);
    } catch (const engine::LoadError&) {
    }
    return 0;
}
