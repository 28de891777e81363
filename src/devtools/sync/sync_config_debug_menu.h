#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace app {
class FlightsInternal;
class Service;
}  // namespace app
namespace engine {
class DropdownList;
class TextField;
}  // namespace engine

namespace devtools {

enum class FlightType { Live = 0, Test = 1, SpecificFlightNumber = 2 };
enum class ConfigType { MainFlights = 0, LiveEventFlights = 1 };

/// What a request names as its flight: "live", "test", or the number as typed.
std::string ToRequestParam(FlightType type, const std::string& specificVersion);
/// The id under which the configuration service knows the configuration.
std::string FlightAppName(ConfigType type);
/// The version asked for when none is typed.
std::string DefaultAppVersion(ConfigType type);

/// Writes a fetched configuration where a launch looks for it: applied to the running game, scrambled into its cache,
/// and with the hash by which the next launch accepts that cache.
class ConfigCacheWriter {
public:
    static void TryWrite(ConfigType type, std::string configJson, std::function<void(bool)> onComplete);
    static void WriteMainFlight(std::string configJson, std::function<void(bool)> onComplete);
    static void WriteLEFlight(std::string configJson, std::function<void(bool)> onComplete);
};

/// A developer screen that fetches the main or the live-event configuration on demand, for a chosen flight and app
/// version, applies it at once, and tells how it went in an alert.
class SyncConfigDebugMenu : public engine::Component {
public:
    static constexpr std::string_view LiveEventAppNameSetting = "liveEvents.flightAppName";

    SyncConfigDebugMenu();
    ~SyncConfigDebugMenu() override;

    /// Opens the screen, from the developer menu.
    static void Open();

    const std::string& GetAppVersion() const { return _appVersion; }
    void SetAppVersion(const std::string& version) { _appVersion = version; }
    /// The typed flight, else the current configuration's.
    std::string GetFlight() const;
    void SetFlight(const std::string& flight) { _flight = flight; }
    FlightType GetFlightType() const { return _flightType; }
    void SetFlightType(FlightType type) { _flightType = type; }

    /// Ignored while a request is under way.
    void SendServerRequest(ConfigType configType);
    bool IsRequesting() const { return _requesting; }

    // The screen's controls.
    void OnFlightTypePicked(int index) { _flightType = static_cast<FlightType>(index); }
    void OnAppVersionTyped(const std::string& text) { _appVersion = text; }
    void OnFlightTyped(const std::string& text) { _flight = text; }
    void SyncMain() { SendServerRequest(ConfigType::MainFlights); }
    void SyncLiveEvent() { SendServerRequest(ConfigType::LiveEventFlights); }
    void Close();

private:
    void Start() override;
    void OnComplete(const std::string& configJson, bool isEmpty, std::size_t count, bool isNull);
    void OnFailed(const std::string& error);
    void OnSkipped();
    /// Keeps the client that is calling a handler until the next request.
    void FinishRequest();

    Ref<app::Service> _mainFlightService;
    Ref<app::Service> _sharedLEFlightService;
    Ref<engine::DropdownList> _flightTypeChoice;
    Ref<engine::TextField> _flightField;
    std::unique_ptr<app::FlightsInternal> _flightInternal;
    std::unique_ptr<app::FlightsInternal> _finishedClient;
    std::string _appVersion;
    std::string _flight;
    FlightType _flightType = FlightType::Live;
    ConfigType _configType = ConfigType::MainFlights;
    bool _requesting = false;

    DESCRIBE(SyncConfigDebugMenu, (engine::Component), _mainFlightService, _sharedLEFlightService, _flightTypeChoice,
             _flightField, OnFlightTypePicked, OnAppVersionTyped, OnFlightTyped, SyncMain, SyncLiveEvent, Close)
};

}  // namespace devtools
