// Reads a file that the game or its stand-ins stored, as the next launch does, by the first byte: 0 settings.json, 1
// the preferences, 2 the profiles of the games SDK's stand-in (read as every stand-in reads its file), 3 a spill file
// of the analytics queue. Each must be taken or set aside, and what was taken written again.

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "analytics/awx/log_queue.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/storage/preferences.h"
#include "max_length.h"
#include "platform/games_sdk/profile_store.h"
#include "running_game.h"

namespace {

/// Written plainly and at once: how the file came to be is not what is tried.
std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

/// One folder for each kind of file, emptied before each input.
std::filesystem::path Folder(const char* kind) {
    static const std::filesystem::path root = fuzz::NewFolder();
    std::filesystem::remove_all(root / kind);
    return root / kind;
}

void ReadSettings(std::string_view text) {
    const std::filesystem::path folder = Folder("settings");
    engine::Settings::Load(Write(folder / "settings.json", text));
    // The running game goes on as it started: with no file, and without a back end.
    engine::Settings::Load(folder / "none.json");
    engine::Settings::Set("backend.url", "");
}

void ReadPreferences(std::string_view text) {
    const std::filesystem::path folder = Folder("preferences");
    Write(folder / "preferences.json", text);
    const engine::PreferencesSystem preferences(folder);
    engine::Preferences::SetInt("fuzz", 1);
    if (!engine::Preferences::Save() || engine::Preferences::GetInt("fuzz") != 1) std::abort();
}

/// The profiles' file, in platform/ of the running game's data folder, where the stand-ins keep theirs.
void ReadProfiles(std::string_view text) {
    const std::filesystem::path folder = engine::Application::DataPath() / "platform";
    Write(folder / "profiles.json", text);
    const platform::ProfileStore store;
    if (store.Profiles().empty()) std::abort();
}

void ReadSpill(engine::Engine& game, std::string_view text) {
    const std::filesystem::path folder = Folder("analytics");
    Write(folder / "1", text);
    const auto queue = std::make_shared<analytics::awx::LogQueue>(folder);
    queue->StartLoadingFromDisk();
    for (int frame = 0; frame < 4; ++frame) game.RunFrame();
    queue->Drop();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The byte that picks the file, and the largest file that any of the readers takes.
    return fuzz::MaxLength(argc, argv,
                           1 + std::max({engine::Settings::MaxFileBytes, engine::PreferencesSystem::MaxFileBytes,
                                         platform::MaxStoredFileBytes}));
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::Engine& game = fuzz::RunningGame();
    if (size < 1) return 0;
    const std::string_view text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0: ReadSettings(text); break;
        case 1: ReadPreferences(text); break;
        case 2: ReadProfiles(text); break;
        default: ReadSpill(game, text); break;
    }
    return 0;
}
