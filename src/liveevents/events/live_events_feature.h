#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/config/rows.h"
#include "app/features/feature.h"
#include "engine/base/event.h"
#include "liveevents/events/base_live_event.h"

namespace app {
struct LiveEventConfig;
}

namespace liveevents {

enum class LiveEventState { Inactive, Loading, Ready, Active, ShouldEnd };
DESCRIBE_ENUM(LiveEventState, Inactive, Loading, Ready, Active, ShouldEnd)

/// Owns every enabled event, in the order in which their rows first appeared, chooses the current one by its dates and
/// loads it, retrying a failed load a few times. The live-event manager feeds it rows and acts on its states.
class LiveEventsFeature : public app::Feature {
public:
    using EventPtr = std::shared_ptr<BaseLiveEvent>;

    Ref<BaseLiveEventGenerator> _LiveEventGenerator;
    bool _AutoRefreshOnLoadingFailed = true;
    int _MaxLoadingRetryAttempts = 3;

    IFeature* Init(app::IContext* context) override;

    /// Applies the rows in order; `predicate(event, isNew)` hears of each enabled one, and `loadCompletion` runs once
    /// at the end. A disabled row drops its event, but whoever holds that event keeps it.
    void UpdateLiveEventsConfig(const app::Rows<app::LiveEventConfig>& configs,
                                const std::function<void(const EventPtr&, bool)>& predicate,
                                const std::function<void()>& loadCompletion);

    std::vector<EventPtr> EnabledLiveEvents() const;
    EventPtr GetEventWithID(int eventId) const;
    const EventPtr& CurrentEvent() const { return _CurrentEvent; }
    /// The first enabled event that starts soon or runs now: the one that the dates name, none between events.
    EventPtr DatedEvent() const;

    /// Chooses the current event and loads it.
    void Refresh();
    LiveEventState GetThemedEventState() const { return GetLiveEventState(_CurrentEvent.get()); }
    LiveEventState GetLiveEventState(const BaseLiveEvent* liveEvent) const;

    /// These four do nothing without a current event, or without one of that id.
    void StartEvent();
    void EndEvent();
    void SetEventTo(int eventID);
    void SetLiveEventTo(const EventPtr& someEvent);
    void SetLatestPreviousEventAsCurrentEvent();

    bool ShouldRetryLoading(int retries) const;
    void OnLiveEventLoadingFailed(const EventPtr& liveEvent, int retries);

    /// The current event's load failed and its retries are spent. No `Refresh` chooses anew while an event loads,
    /// so whoever drives the choice hears of the end of a load that will never report its readiness.
    engine::Event<const EventPtr&> OnLoadingGaveUp;

private:
    void LoadWithRetries(const EventPtr& liveEvent);

    /// In the order of first appearance.
    std::vector<std::pair<int, EventPtr>> _EnabledLiveEvents;
    EventPtr _CurrentEvent;
    bool isForced = false;

    DESCRIBE(LiveEventsFeature, (app::Feature), _LiveEventGenerator, _AutoRefreshOnLoadingFailed,
             _MaxLoadingRetryAttempts)
};

}  // namespace liveevents
