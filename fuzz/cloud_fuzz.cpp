// Takes a reply of the cloud save's download as the game does: the envelope, then the copy under "userDataS3", which
// replaces the player's profile, statistics and settings when it reads. The first byte says whether the copy may be
// the device's own upload, which is then passed over for its age.

#include "app/net/ov_server_request.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "max_length.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/profile/local_user.h"
#include "running_game.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::Engine& game = fuzz::RunningGame();
    if (size < 1) return 0;
    const bool mayBeOurs = data[0] & 1;
    const auto onResult = [&](const core::JsonMap& result) {
        if (!result.Contains("userDataS3")) return;
        // As the download does: a copy that throws is logged and left.
        engine::Guarded("a cloud save",
                        [&] { player::CloudSaveManager::ApplyCloudObject(result["userDataS3"], mayBeOurs); });
    };
    app::OVServerRequest::ParseData({std::string(data + 1, size - 1)}, std::nullopt, onResult,
                                    [](const std::string&, std::int64_t) {});
    // What was applied must still be stored and read back.
    if (!player::LocalUser::DecodeUser(player::LocalUser::GetUserSaveData())) std::abort();
    game.RunFrame();
    return 0;
}
