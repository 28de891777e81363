/*
 * Keeps an event's row, answers where the event stands in time, and loads its content. Load and
 * LoadPreviousEvent share one waiting list and one loading flag, so a second request joins the
 * load under way and its end answers everyone through ReportLoad. The source's own check comes
 * first, the event's check of the content second, and the event is ready only if both pass.
 */
#include "liveevents/events/base_live_event.h"

#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/time/game_time.h"

namespace liveevents {
namespace {

using skins::SnakeAssetLoadingResponse;

constexpr std::string_view Tag = "Live Event";
constexpr double SecondsPerDay = 86400;

}  // namespace

bool BaseLiveEvent::HasFetchedServerTime() {
    return app::GameTime::IsServerTimeAvailable();
}

std::int64_t BaseLiveEvent::CurrentTimeStamp() {
    return app::GameTime::ServerTimeStamp();
}

bool BaseLiveEvent::IsOngoing() const {
    if (!HasFetchedServerTime()) return false;
    const std::int64_t now = CurrentTimeStamp();
    return StartDate <= now && now < EndDate;
}

bool BaseLiveEvent::IsStartingSoon() const {
    if (!HasFetchedServerTime()) return false;
    const std::int64_t now = CurrentTimeStamp();
    // Fractions count: 43200 seconds to go are 0.5 days. After the start the distance is clamped
    // to 0, and the second comparison below gives the no.
    const double daysToStart = static_cast<double>(std::max<std::int64_t>(0, StartDate - now)) / SecondsPerDay;
    return daysToStart <= app::SharedAppConfig::Tuning().PreEventPopupDaysRequired && now < StartDate;
}

bool BaseLiveEvent::HasEnded() const {
    return HasFetchedServerTime() && CurrentTimeStamp() > EndDate;
}

void BaseLiveEvent::UpdateConfig(const app::LiveEventConfig& config) {
    ID = config.ID;
    LoggingID = config.LoggingID;
    Name = config.Name;
    StartDate = config.StartDate;
    EndDate = config.EndDate;
    // The number is not checked here; one that matches no type yields no source, and StartLoad
    // then reports an error.
    _AssetBundleType = static_cast<AssetBundleType>(config.AssetBundleType);
    _AssetBundle = config.AssetBundle;
    // The plain fields are filled first, so the parser can read the new ID and dates.
    ParseContent(config.Content);
    OnConfigUpdated(config);
}

void BaseLiveEvent::StartLoad(IRuntimeAssets::Completion finish) {
    _isLoading = true;
    _assets = RuntimeAssetBundles::GetAssets(_AssetBundleType, _AssetBundle);
    if (_assets) return _assets->Load(std::move(finish));
    // Runs before StartLoad returns, so both loads queue their completion first.
    finish(_AssetBundleType == AssetBundleType::None
               ? SnakeAssetLoadingResponse{true, skins::SnakeErrorType::None, ""}
               : SnakeAssetLoadingResponse{false, skins::SnakeErrorType::RuntimeAssetsError, "Runtime assets is null"});
}

void BaseLiveEvent::ReportLoad(bool isReady) {
    // The list is emptied before the calls, so a completion that asks for a load again joins a new
    // list and does not change the one being walked.
    for (const auto& completion : std::exchange(_waiting, {})) {
        if (completion) completion(isReady);
    }
    OnLoadEnded.Invoke();
}

void BaseLiveEvent::Load(std::function<void(bool)> completion) {
    if (_isLoading) return _waiting.push_back(std::move(completion));
    if (_isReady) {
        if (completion) completion(true);
        return;
    }
    _waiting.push_back(std::move(completion));
    // The load keeps the event alive, whoever lets go of it meanwhile.
    StartLoad([self = shared_from_this()](const SnakeAssetLoadingResponse& response) {
        self->_isLoading = false;
        if (!response.Success) {
            app::Log::Warning(Tag, response.Description);
            return self->ReportLoad(false);
        }
        // A success does not prove that there is content: a bundle file that could not be opened
        // ends that way, and so does the type None.
        if (!self->_assets || !self->_assets->ValidateLoad()) {
            self->_isReady = false;
            app::Log::Warning(Tag, "AssetBundle/Asset is null");
            return self->ReportLoad(false);
        }
        const auto [isValid, error] = self->ValidateLoad();
        self->_isReady = isValid;
        if (!isValid) {
            app::Log::Warning(Tag, error);
            return self->ReportLoad(false);
        }
        app::GlobalObserver::NotifyObservers(LiveEventReadyEvent{.LiveEvent = self});
        self->ReportLoad(true);
    });
}

void BaseLiveEvent::LoadPreviousEvent(std::function<void()> completion) {
    const auto waiter = [completion = std::move(completion)](bool) {
        if (completion) completion();
    };
    if (_isLoading) return _waiting.push_back(waiter);
    if (_isReady) return waiter(true);
    _waiting.push_back(waiter);
    StartLoad([self = shared_from_this()](const SnakeAssetLoadingResponse& response) {
        self->_isLoading = false;
        // After a failure _isReady is still false, since a load starts only for an event that is
        // not ready.
        if (response.Success) {
            self->_isReady = self->_assets && self->_assets->ValidateLoad() && self->ValidatePreviousEvent();
        }
        self->ReportLoad(self->_isReady);
    });
}

void BaseLiveEvent::Start() {
    _isActive = true;
    OnLiveEventStartedEvent.Invoke();
}

}  // namespace liveevents
