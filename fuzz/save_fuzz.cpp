// Takes one JSON text in turn for a profile, settings, statistics and a pending result, as from a file or the cloud.

#include "app/storage/xor_encryption.h"
#include "engine/net/web_request.h"
#include "max_length.h"
#include "player/cloud/conflict_resolver.h"
#include "player/pending/pending_metric_update.h"
#include "player/profile/local_user.h"
#include "player/profile/user_install_date.h"
#include "player/settings/per_profile_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "running_game.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // As much as a reply holds: the cloud's copy comes in a reply.
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace player;
    engine::Engine& game = fuzz::RunningGame();
    const std::string_view text(data, size);
    const std::string scrambled = app::XorEncryption::Default().Encode(text);
    const core::Json json = core::Json::Parse(text);

    LocalUser::DecodeUser(text);
    if (const auto update = IPendingMetricUpdate::FromJson(json)) update->TryApplyUpdate();
    const auto settings = GameSettingsDeserializer::DecryptAndDeserialize(scrambled);
    const auto user = LocalUser::DecodeUser(scrambled);
    if (!user || !GlobalGameMetricManager::Instance->CanImport(json.AsMap())) return 0;

    MergeResolution(*user).ResolveConflict(json.AsMap(), settings ? &*settings : nullptr);
    LocalUser::OverrideWithUser(*user);
    UserInstallDate::ServerEpochTimestamp();
    LocalUser::AverageBeginnerScore();
    if (!LocalUser::DecodeUser(LocalUser::GetUserSaveData())) std::abort();
    game.RunFrame();
    return 0;
}
