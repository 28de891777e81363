/*
 * Implements the attribution library behind a registered Java class. "init" checks the key,
 * "start" opens the way, and events go to the journal as JSON. Those sent before the start wait in
 * a list and are replayed by it.
 */
#include "platform/analytics/attribution_sdk.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/settings.h"
#include "engine/base/digest.h"

namespace platform {
namespace {

using engine::JavaArguments;

constexpr const char* DevKeySetting = "attribution.devKey";
constexpr std::size_t DevKeyLength = 22;

struct Account {
    std::string devKey;

    DESCRIBE(Account, (), devKey)
};

std::string IssuedKey() {
    Stored<Account> account("attribution_account.json");
    if (account->devKey.empty()) {
        // Each byte gives two hex digits, so 11 bytes make the 22 characters that Init demands.
        // The key is saved, and later runs find it again.
        account->devKey = engine::ToHex(engine::RandomBytes(DevKeyLength / 2));
        account.Save();
    }
    return account->devKey;
}

}  // namespace

AttributionSdk::AttributionSdk()
    : _class(engine::Java::RegisterClass("com.orvane.engineplugins.attribution.Attribution")) {
    engine::Settings::SetDefault(DevKeySetting, IssuedKey());
    _class.Define("setIsDebug", [] {})
        .Define("init", [this](const JavaArguments& call) { Init(call.Text(0)); })
        .Define("setCustomerUserId", [this](const JavaArguments& call) { _customerUserId = call.Text(0); })
        .Define("start", [this] { Start(); })
        .Define("stop", [this](const JavaArguments& call) { _isStopped = call[0].As<bool>(); })
        .Define("isStopped", [this] { return _isStopped; })
        .Define("sendEvent", [this](const JavaArguments& call) {
            // Events sent while stopped are dropped, not held back.
            if (!_isStopped) SendEvent(call.Text(0), call.Text(1));
        });
}

void AttributionSdk::Init(const std::string& devKey) {
    _hasKey = devKey.size() == DevKeyLength &&
              std::ranges::all_of(devKey, [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!_hasKey) engine::LogError("Attribution is off: {} must be {} letters and digits", DevKeySetting, DevKeyLength);
}

void AttributionSdk::Start() {
    _isStarted = true;
    // The flag is set first, or SendEvent would queue these again. The exchange empties the list,
    // so a second start replays nothing.
    for (const auto& [name, values] : std::exchange(_early, {})) SendEvent(name, values);
}

void AttributionSdk::SendEvent(const std::string& name, const std::string& values) {
    using nlohmann::ordered_json;
    if (!_isStarted) {
        _early.push_back({name, values});
    } else if (_hasKey) {
        // The user id is read now, so replayed events carry the one known at the start.
        const ordered_json event{{"customerUserId", _customerUserId},
                                 {"values", ordered_json::parse(values, nullptr, false)}};
        _journal.Record({name, event.dump(-1, ' ', false, ordered_json::error_handler_t::replace)});
    }
}

}  // namespace platform
