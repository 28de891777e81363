/*
 * Keeps the list of enabled events in step with the configuration rows, picks one as current and
 * sees its load through. Rows create, update or drop events; `Refresh` then chooses by dates,
 * while the `Set` methods force a choice whatever its dates. The state is not stored but derived
 * on each request from the event's own flags, its dates and `isForced`. A failed load runs through
 * a bounded chain of retries, which ends in `OnLoadingGaveUp` if the event is still the current
 * one.
 */
#include "liveevents/events/live_events_feature.h"

#include "app/config/feature_keys.h"
#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "engine/assets/catalog.h"

namespace liveevents {

app::IFeature* LiveEventsFeature::Init(app::IContext*) {
    if (app::RamHelper::IsLowEndDevice()) {
        engine::LogInfo("LOW END DEVICE");
        SetIsEnabled(false);
    }
    return this;
}

void LiveEventsFeature::UpdateLiveEventsConfig(const app::Rows<app::LiveEventConfig>& configs,
                                               const std::function<void(const EventPtr&, bool)>& predicate,
                                               const std::function<void()>& loadCompletion) {
    for (const auto& config : configs) {
        if (!config) continue;
        auto held = std::ranges::find(_EnabledLiveEvents, config->ID, &std::pair<int, EventPtr>::first);
        if (!config->Enabled) {
            // Only the list lets go of the event: if it is also `_CurrentEvent`, it stays current
            // until another choice replaces it.
            if (held != _EnabledLiveEvents.end()) _EnabledLiveEvents.erase(held);
            // Only the downloads of this event's key go: other events and the skin packs keep theirs. Nothing waits
            // for it, and a key that the catalogue no longer lists just fails.
            if (app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::ShouldClearEventAssetCache) &&
                config->AssetBundleType == static_cast<int>(AssetBundleType::Catalog)) {
                engine::Catalog::ClearCache(config->AssetBundle);
            }
            continue;
        }
        const bool isNew = held == _EnabledLiveEvents.end();
        EventPtr event = isNew ? (_LiveEventGenerator ? _LiveEventGenerator->Generate() : nullptr) : held->second;
        // Without a generator, or when it yields nothing, the row is passed over; it counts as new
        // again at the next update.
        if (!event) continue;
        // The row is applied before the predicate runs, so the predicate sees current values. A
        // new event joins the list only afterwards, so a lookup by id from inside the predicate
        // does not find it yet.
        event->UpdateConfig(*config);
        if (predicate) predicate(event, isNew);
        if (isNew) _EnabledLiveEvents.emplace_back(config->ID, std::move(event));
    }
    if (loadCompletion) loadCompletion();
}

std::vector<LiveEventsFeature::EventPtr> LiveEventsFeature::EnabledLiveEvents() const {
    std::vector<EventPtr> events;
    for (const auto& [id, event] : _EnabledLiveEvents) events.push_back(event);
    return events;
}

LiveEventsFeature::EventPtr LiveEventsFeature::GetEventWithID(int eventId) const {
    const auto held = std::ranges::find(_EnabledLiveEvents, eventId, &std::pair<int, EventPtr>::first);
    return held != _EnabledLiveEvents.end() ? held->second : nullptr;
}

LiveEventsFeature::EventPtr LiveEventsFeature::DatedEvent() const {
    // List order decides when several events match, not the nearer start date.
    const auto dated = std::ranges::find_if(
        _EnabledLiveEvents, [](const auto& held) { return held.second->IsStartingSoon() || held.second->IsOngoing(); });
    return dated != _EnabledLiveEvents.end() ? dated->second : nullptr;
}

LiveEventState LiveEventsFeature::GetLiveEventState(const BaseLiveEvent* liveEvent) const {
    if (!liveEvent) return LiveEventState::Inactive;
    // The order of the tests matters: a loading event is Loading even when forced, and a forced
    // current event is Active even outside its dates. ShouldEnd takes what is left, such as a
    // ready event whose dates have passed or one that is not loaded.
    if (liveEvent->IsLoading()) return LiveEventState::Loading;
    if ((liveEvent->IsActive() && liveEvent->IsOngoing()) || (isForced && liveEvent == _CurrentEvent.get())) {
        return LiveEventState::Active;
    }
    if (liveEvent->IsReady() && (liveEvent->IsOngoing() || liveEvent->IsStartingSoon())) return LiveEventState::Ready;
    return LiveEventState::ShouldEnd;
}

void LiveEventsFeature::Refresh() {
    // Cleared before the state is read, so that a forced event is judged by its dates again and
    // can give way to a dated one.
    isForced = false;
    const LiveEventState state = GetThemedEventState();
    if (state == LiveEventState::Loading) return;
    if (state == LiveEventState::Active) return LoadWithRetries(_CurrentEvent);
    // Without a dated event the present choice is kept and loaded again; an ended event is looked
    // for only when there is no current one at all.
    if (EventPtr dated = DatedEvent()) _CurrentEvent = std::move(dated);
    if (!_CurrentEvent) return SetLatestPreviousEventAsCurrentEvent();
    LoadWithRetries(_CurrentEvent);
}

void LiveEventsFeature::StartEvent() {
    if (_CurrentEvent && _CurrentEvent->IsReady()) _CurrentEvent->Start();
}

void LiveEventsFeature::EndEvent() {
    if (_CurrentEvent && _CurrentEvent->IsActive()) _CurrentEvent->End();
}

void LiveEventsFeature::SetEventTo(int eventID) {
    if (EventPtr event = GetEventWithID(eventID)) SetLiveEventTo(event);
}

void LiveEventsFeature::SetLiveEventTo(const EventPtr& someEvent) {
    if (!someEvent) return;
    // The choice and the flag are set before the load starts, because the failure callback reads
    // `_CurrentEvent`.
    _CurrentEvent = someEvent;
    isForced = true;
    LoadWithRetries(someEvent);
}

void LiveEventsFeature::SetLatestPreviousEventAsCurrentEvent() {
    EventPtr latest;
    for (const auto& [id, event] : _EnabledLiveEvents) {
        // Each ended event overwrites the one before, so the last in list order wins; end dates
        // are not compared.
        if (event->HasEnded()) latest = event;
    }
    if (latest) SetLiveEventTo(latest);
}

bool LiveEventsFeature::ShouldRetryLoading(int retries) const {
    // `retries` counts the repeats already made. With a limit of 3, the values 0, 1 and 2 each
    // allow another load, so an event is loaded at most four times before giving up.
    return _AutoRefreshOnLoadingFailed && retries < _MaxLoadingRetryAttempts;
}

void LiveEventsFeature::LoadWithRetries(const EventPtr& liveEvent) {
    liveEvent->Load([this](bool isReady) {
        if (!isReady && _CurrentEvent) OnLiveEventLoadingFailed(_CurrentEvent, 0);
    });
}

void LiveEventsFeature::OnLiveEventLoadingFailed(const EventPtr& liveEvent, int retries) {
    if (!ShouldRetryLoading(retries)) {
        // An event that was replaced while it was retrying ends silently; listeners hear only
        // about the current one.
        if (liveEvent == _CurrentEvent) OnLoadingGaveUp.Invoke(liveEvent);
        return;
    }
    // The closure holds its own pointer, so the event lives through its retries even if its row is
    // dropped meanwhile.
    liveEvent->Load([this, liveEvent, retries](bool isReady) {
        if (!isReady) OnLiveEventLoadingFailed(liveEvent, retries + 1);
    });
}

}  // namespace liveevents
