#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/events/global_observer.h"
#include "engine/base/event.h"
#include "engine/scene/asset_object.h"
#include "liveevents/content/runtime_assets.h"

namespace app {
struct LiveEventConfig;
}

namespace liveevents {

/// A time-boxed event of the configuration: its dates, and the downloadable content that it needs before it can show.
/// Its phase is never stored: each question compares the dates with the server's clock, and answers no while that
/// clock is unknown. Events are shared, so that one whose row goes away stays whole for whoever still shows it.
class BaseLiveEvent : public std::enable_shared_from_this<BaseLiveEvent> {
public:
    /// Raised by Start. Never null.
    static inline engine::Event<> OnLiveEventStartedEvent;
    /// Raised when a load of any event has ended, well or not, after its callers have heard.
    static inline engine::Event<> OnLoadEnded;

    int ID = 0;
    std::string LoggingID;
    std::string Name;
    /// Unix seconds of the server's clock.
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    virtual ~BaseLiveEvent() = default;

    static bool HasFetchedServerTime();
    static std::int64_t CurrentTimeStamp();

    bool IsOngoing() const;
    /// Within the configured days before the start.
    bool IsStartingSoon() const;
    /// Strictly after the end: at the end's second the event is neither running nor over.
    bool HasEnded() const;

    bool IsLoading() const { return _isLoading; }
    bool IsReady() const { return _isReady; }
    bool IsActive() const { return _isActive; }
    AssetBundleType BundleType() const { return _AssetBundleType; }
    const std::string& AssetBundle() const { return _AssetBundle; }
    /// Of the last load; null before one.
    const std::shared_ptr<IRuntimeAssets>& Assets() const { return _assets; }

    /// Takes over a row; the loaded content and the flags stay.
    void UpdateConfig(const app::LiveEventConfig& config);
    /// Loads and checks the content of the event that is to show. The completion hears whether it is ready; one
    /// asked for while a load runs hears the outcome of that load.
    void Load(std::function<void(bool)> completion);
    /// The same for an event that is not the one to show: it publishes nothing, and the completion always runs.
    void LoadPreviousEvent(std::function<void()> completion);

    void Start();
    void End() { _isActive = false; }

    /// The dates as calendar times, with no time zone attached.
    std::chrono::local_seconds GetStartDateTime() const { return GetEpochOfTimeTick(StartDate); }
    std::chrono::local_seconds GetEndDateTime() const { return GetEpochOfTimeTick(EndDate); }
    /// That many seconds after 1 January 1970, 00:00:00.
    static std::chrono::local_seconds GetEpochOfTimeTick(std::int64_t seconds) {
        return std::chrono::local_seconds{std::chrono::seconds{seconds}};
    }

protected:
    virtual bool ValidatePreviousEvent() = 0;
    virtual void ParseContent(const std::string& contentString) = 0;
    /// Whether the loaded content is complete, and if not, why.
    virtual std::pair<bool, std::string> ValidateLoad() = 0;
    virtual void OnConfigUpdated(const app::LiveEventConfig& /*config*/) {}

private:
    /// Without a source for the type, `finish` hears at once.
    void StartLoad(IRuntimeAssets::Completion finish);
    /// Tells every caller that waits for the load that has ended.
    void ReportLoad(bool isReady);

    AssetBundleType _AssetBundleType = AssetBundleType::None;
    std::string _AssetBundle;
    std::shared_ptr<IRuntimeAssets> _assets;
    bool _isLoading = false;
    /// The completions of the callers of the load under way.
    std::vector<std::function<void(bool)>> _waiting;
    bool _isReady = false;
    bool _isActive = false;
};

/// Published when an event's content has loaded and checked out.
struct LiveEventReadyEvent : app::Observable {
    std::shared_ptr<BaseLiveEvent> LiveEvent;
};

/// Makes the events of the concrete class, for a feature that knows only the base.
class BaseLiveEventGenerator : public engine::AssetObject {
public:
    virtual std::shared_ptr<BaseLiveEvent> Generate() const = 0;

private:
    DESCRIBE(BaseLiveEventGenerator, (engine::AssetObject))
};

}  // namespace liveevents
