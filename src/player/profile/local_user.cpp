#include "player/profile/local_user.h"

#include "app/context/application_info.h"
#include "app/context/global_context.h"
#include "app/context/log.h"
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"
#include "app/storage/xor_encryption.h"
#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/storage/json.h"
#include "player/stats/global_game_metric_manager.h"
#include "sdk/identity/halvane_sdk_center.h"

namespace player {
namespace {

namespace fs = std::filesystem;
using app::ApplicationInfo;

struct ScheduledSave {
    std::shared_ptr<User> user;
    std::string fileName;
    bool shouldBackup;
};

std::optional<ScheduledSave> scheduledSave;
engine::RoutineHandle savingRoutine;
/// The profile that the current record came from. It differs from the signed-in one between a switch and the login.
std::string loadedProfileId;
/// Whether the statistics are the current record's. Until the first login they are whoever's played last on the device.
bool areStatisticsLoaded = false;

fs::path BackupOf(const fs::path& path) {
    return fs::path(path) += ".bak";
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void WarnSaveFailed(std::string_view reason) {
    engine::LogWarning("[{}] Failed to save user: {}", LocalUser::LOG_TAG, reason);
}

/// The profile whose files were found in this run and none of them could be read.
fs::path unreadableProfile;

/// The file, or else its backup. What cannot be read is set aside, so that no later write destroys it.
std::shared_ptr<User> ReadProfile(const fs::path& path) {
    std::shared_ptr<User> user;
    bool isFound = false;
    for (const fs::path& candidate : {path, BackupOf(path)}) {
        if (!Exists(candidate)) continue;
        isFound = true;
        if (LocalUser::LoadUserFromFile(candidate, user) || LocalUser::LoadUserFromFile(candidate, user)) break;
        engine::SetAside(candidate);
    }
    if (isFound && !user) unreadableProfile = path;
    return user;
}

// What a newer version wrote and this one does not read is kept as a tree beside the record: a member unknown here
// whole, a record by the members unknown inside it, and a list of records by its elements, each with the first
// member that names it (a skin's ID, an event's key) and the members unknown inside it, or null.
constexpr std::string_view NamedBy = "namedBy";
constexpr std::string_view UnknownInside = "unknown";

core::JsonMap UnknownIn(const core::JsonMap& file, const core::JsonMap& known);

core::JsonList UnknownInList(const core::JsonList& file, const core::JsonList& known) {
    core::JsonList elements;
    bool any = false;
    for (std::size_t index = 0; index < file.size() && index < known.size(); ++index) {
        const core::JsonMap* mine = known[index].If<core::JsonMap>();
        const core::JsonMap* theirs = file[index].If<core::JsonMap>();
        core::JsonMap inside = mine && theirs && !mine->empty() ? UnknownIn(*theirs, *mine) : core::JsonMap();
        if (inside.empty()) {
            elements.emplace_back();
            continue;
        }
        elements.emplace_back(core::JsonMap{{std::string(NamedBy), mine->begin()->value},
                                            {std::string(UnknownInside), std::move(inside)}});
        any = true;
    }
    if (!any) elements.clear();
    return elements;
}

/// The members of a profile's JSON that its record, written again as `known`, has lost.
core::JsonMap UnknownIn(const core::JsonMap& file, const core::JsonMap& known) {
    core::JsonMap unknown;
    for (const core::JsonMember& member : file) {
        const core::Json* mine = known.Find(member.key);
        if (!mine) {
            unknown.Set(member.key, member.value);
        } else if (mine->IsMap() && member.value.IsMap()) {
            if (core::JsonMap inside = UnknownIn(member.value.AsMap(), mine->AsMap()); !inside.empty()) {
                unknown.Set(member.key, std::move(inside));
            }
        } else if (mine->IsList() && member.value.IsList()) {
            if (core::JsonList inside = UnknownInList(member.value.AsList(), mine->AsList()); !inside.empty()) {
                unknown.Set(member.key, std::move(inside));
            }
        }
    }
    return unknown;
}

/// Puts the kept members back where they came from. An element of a list that no longer has the name it had, as
/// when the list has changed order, gets none.
void AddUnknown(core::JsonMap& json, const core::JsonMap& unknown) {
    for (const core::JsonMember& member : unknown) {
        core::Json* mine = json.Find(member.key);
        if (!mine) {
            json.Set(member.key, member.value);
        } else if (core::JsonMap* record = mine->If<core::JsonMap>(); record && member.value.IsMap()) {
            AddUnknown(*record, member.value.AsMap());
        } else if (core::JsonList* list = mine->If<core::JsonList>(); list && member.value.IsList()) {
            const core::JsonList& elements = member.value.AsList();
            for (std::size_t index = 0; index < elements.size() && index < list->size(); ++index) {
                core::JsonMap* element = (*list)[index].If<core::JsonMap>();
                if (!element || !elements[index].IsMap() || element->empty()) continue;
                if (element->begin()->value != elements[index][NamedBy]) continue;
                AddUnknown(*element, elements[index][UnknownInside].AsMap());
            }
        }
    }
}

/// The profile JSON of `user`, with the members that it does not know put back.
std::string ProfileJson(const User& user) {
    std::string json = engine::ToJson(user);
    if (user.UnknownMembers.empty()) return json;
    core::JsonMap members = core::Json::Parse(json).AsMap();
    AddUnknown(members, user.UnknownMembers);
    return core::Json(std::move(members)).Dump();
}

std::string Scrambled(const User& user) {
    return app::XorEncryption::Default().Encode(ProfileJson(user));
}

}  // namespace

void LocalUser::Update(const std::function<void()>& action, UpdateOptions options) {
    if (action) action();
    if (options.save) {
        app::Log::Verbose(LOG_TAG, "LocalUser: Saving User...");
        Save(options.shouldBackup);
    }
    if (options.notifyObservers) NotifyObservers();
    ChangedProperties.clear();
}

void LocalUser::Save(bool shouldBackup) {
    OverrideUser(USER, shouldBackup, loadedProfileId, false);
}

void LocalUser::OverrideUser(std::shared_ptr<User> user, bool shouldBackup, const std::string& fileName, bool forced) {
    if (!user) return;
    if (forced || !scheduledSave) scheduledSave = {std::move(user), fileName, shouldBackup};
    if (savingRoutine.IsRunning()) return;

    app::IContext* host = app::GlobalContext::Get();
    if (host && !engine::Application::IsPaused()) {
        savingRoutine = host->StartRoutine(SaveAtEndOfFrame());
    } else {
        FlushSave();
    }
}

Routine LocalUser::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    FlushSave();
    savingRoutine = {};
    InvokePendingActions();
}

void LocalUser::FlushSave() {
    if (const auto save = std::exchange(scheduledSave, std::nullopt)) {
        WriteUserToFile(save->user, save->fileName, save->shouldBackup);
    }
}

Routine LocalUser::OverrideUserWithCallback(std::shared_ptr<User> user, bool shouldBackup, std::string fileName,
                                            std::function<void()> onComplete) {
    SetUser(nullptr);
    co_await engine::EndOfFrame();
    scheduledSave.reset();  // it holds the record that is being replaced
    WriteUserToFile(user, fileName, shouldBackup);
    InvokePendingActions();
    if (onComplete) onComplete();
}

void LocalUser::NotifyObservers() {
    UserUpdatedEvent event;
    event.Properties = ChangedProperties;
    app::GlobalObserver::NotifyObservers(event);
}

void LocalUser::InvokePendingActions() {
    std::exchange(PendingActions(), {}).InvokeGuarded("a pending profile action");
}

bool LocalUser::WasProfileUnreadable() {
    return !unreadableProfile.empty() && unreadableProfile == PathToProfile(GetHalvaneProfileId());
}

bool LocalUser::IsSignedInProfileLoaded() {
    return areStatisticsLoaded && loadedProfileId == GetHalvaneProfileId();
}

std::string LocalUser::GetHalvaneProfileId() {
    const sdk::HalvaneSdkCenter* center = sdk::HalvaneSdkCenter::Current;
    return center ? center->GetCachedProfileId().value_or("") : "";
}

fs::path LocalUser::PathToProfile(const std::string& profileId) {
    return app::Paths::GetPathToSaveFile(profileId.empty() ? "defaultSave" : profileId);
}

bool LocalUser::LoadUser() {
    // A login can come in the middle of a match, when the network returns. Memory is then ahead of the file.
    if (IsSignedInProfileLoaded()) return true;

    if (areStatisticsLoaded) Save();
    FlushSave();
    const std::string profileId = GetHalvaneProfileId();
    std::shared_ptr<User> user = ReadProfile(PathToProfile(profileId));
    if (!user) return false;

    TurnTo(profileId);
    Install(std::move(user));
    Migrate();
    if (GlobalGameMetricManager* metrics = GlobalGameMetricManager::Instance) {
        metrics->OverrideGlobalGameMetrics(core::Json::Parse(USER->GameMetricsJson).AsMap());
    }
    return true;
}

void LocalUser::SetUser(std::shared_ptr<User> user) {
    const bool isFirst = !IsLoaded();
    if (user) {
        Install(std::move(user));
        areStatisticsLoaded = false;
    }
    if (!LoadUser()) WriteUserToFile(std::make_shared<User>(), GetHalvaneProfileId(), true);
    if (isFirst) InvokePendingActions();
}

void LocalUser::Unload() {
    FlushSave();
    USER.reset();
    loadedProfileId.clear();
    areStatisticsLoaded = false;
    ChangedProperties.clear();
    PendingActions().Clear();
}

bool LocalUser::LoadUserFromFile(const fs::path& pathToFile, std::shared_ptr<User>& loadedUser) {
    loadedUser.reset();
    const std::string text = app::ObjectDeserializer::ReadFile(pathToFile);
    if (text.empty()) {
        engine::LogInfo("[LocalUser] load failed empty data!");
        return false;
    }
    std::string error;
    std::optional<User> user = DecodeUser(text, &error);
    if (!user) {
        engine::LogWarning("[{}] Failed to load user: {}", LOG_TAG, error);
        return false;
    }
    if (user->VersionCode == 0) {
        engine::LogInfo("[LocalUser] load failed versionCode = 0!");
        return false;
    }
    app::Log::Verbose(LOG_TAG, "[LocalUser] loaduser Success!");
    loadedUser = std::make_shared<User>(std::move(*user));
    return true;
}

std::optional<User> LocalUser::DecodeUser(std::string_view scrambled, std::string* error) {
    const std::optional<std::string> json = app::XorEncryption::Default().TryDecode(scrambled);
    if (!json) {
        if (error) *error = "the text is not Base64";
        return std::nullopt;
    }
    std::optional<User> user = engine::FromJson<User>(*json, error);
    if (user) {
        user->UnknownMembers =
            UnknownIn(core::Json::Parse(*json).AsMap(), core::Json::Parse(engine::ToJson(*user)).AsMap());
    }
    return user;
}

void LocalUser::WriteUserToFile(const std::shared_ptr<User>& user, const std::string& fileName, bool shouldBackup) {
    // The record takes over even if the disk refuses it, so that the game goes on and the next save tries again.
    if (user != USER) {
        TurnTo(fileName);
        Install(user);
    }

    if (user->Version != ApplicationInfo::Version) User::ChangedVersion.Yes();
    if (user->VersionCode != ApplicationInfo::VersionCode) User::ChangedVersionCode.Yes();
    if (const GlobalGameMetricManager* metrics = GlobalGameMetricManager::Instance; metrics && areStatisticsLoaded) {
        user->GameMetricsJson = core::Json(metrics->ExportGlobalGameMetrics()).Dump();
    }

    const fs::path path = PathToProfile(fileName);
    if (!app::ObjectSerializer::WriteText(path, GetUserSaveData())) {
        return WarnSaveFailed(fmt::format("{} cannot be written", path.string()));
    }
    if (std::shared_ptr<User> readBack; shouldBackup && LoadUserFromFile(path, readBack)) {
        app::ObjectSerializer::CreateBackup(path);
    }
}

void LocalUser::DeleteAllSaveFiles() {
    // The record goes too, or the next save would bring its file back.
    scheduledSave.reset();
    TurnTo("");
    Install(std::make_shared<User>());

    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(app::Paths::GetSaveDirectory(), error)) {
        if (entry.is_directory(error) || fs::remove(entry, error)) continue;
        engine::LogError("[LocalUser] cannot delete, file not found with exception: {}", error.message());
    }
}

std::string LocalUser::GetUserSaveData() {
    Editable().Version = ApplicationInfo::Version;
    Editable().VersionCode = ApplicationInfo::VersionCode;
    return Scrambled(Current());
}

void LocalUser::MergeWithUser(const User& other) {
    Editable().Merge(other);
    InvokePendingActions();
}

void LocalUser::OverrideWithUser(const User& other) {
    Editable().Override(other);
    InvokePendingActions();
}

const User& LocalUser::Current() {
    static const User newPlayer;
    return USER ? *USER : newPlayer;
}

User& LocalUser::Editable() {
    // Apart from the one that getters read, so that a reference a getter gave never sees a change.
    static User blank;
    return USER ? *USER : blank = User();
}

engine::Event<>& LocalUser::PendingActions() {
    // Never destroyed: static objects may still take theirs back while the process exits.
    static auto& actions = *new engine::Event<>;
    return actions;
}

void LocalUser::Install(std::shared_ptr<User> user) {
    if (USER) USER->PropertyChanged.Clear();
    USER = std::move(user);
    USER->PropertyChanged.Add([](std::string_view name) { ChangedProperties.emplace_back(name); });
}

// The statistics are kept once for the whole device, so the previous player's must go before another's file is touched.
void LocalUser::TurnTo(const std::string& profileId) {
    if (std::exchange(loadedProfileId, profileId) == profileId && areStatisticsLoaded) return;
    GlobalGameMetricManager* metrics = GlobalGameMetricManager::Instance;
    areStatisticsLoaded = metrics != nullptr;
    if (metrics) metrics->ResetForAnotherProfile();
}

void LocalUser::Migrate() {
    USER->VersionCode = std::max(USER->VersionCode, ApplicationInfo::VersionCode);
    if (USER->Version != User().Version && USER->Version != ApplicationInfo::Version) USER->IsUpdatedVersion = true;
}

}  // namespace player
