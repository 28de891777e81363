#include "core/device/geo_ip.h"

#include "core/device/device_facts.h"
#include "core/io/web_requests.h"
#include "core/json/json.h"
#include "core/time/date_times.h"
#include "engine/app/settings.h"
#include "engine/net/web_request.h"
#include "engine/storage/preferences.h"

namespace core {

using engine::Preferences;
using engine::Settings;
using GeoIP = DeviceSpy::GeoIP;

namespace {

constexpr std::size_t ShortestCode = 2;
constexpr std::size_t LongestCode = 5;

std::shared_ptr<engine::WebRequest> runningRequest;
const Promise<std::string> sharedPromise;

/// Throws for a reply without a usable code.
std::string CountryIn(const std::string& reply) {
    const std::string code = Json::Parse(reply)["result"]["countryCode"].AsText();
    if (code.empty())
        throw UnanticipatedException("Either server returned funky json... or we forgot how to parse it.");
    if (code.size() < ShortestCode || code.size() > LongestCode) {
        throw UnanticipatedException(fmt::format("GeoIP: funky geo returned? \"{}\"", code));
    }
    return code;
}

void Remember(const std::string& code) {
    Preferences::SetString(GeoIP::CACHED, code);
    DateTimes::SetPrefs(DateTime::UtcNow(), GeoIP::FETCHED_AT);
    Preferences::Save();
    RunNonFatal([&] { DeviceSpy::LittleBirdie::SetCountryISOString(code); });
}

/// The reply is read before the shared promise is settled, so that a useless one is never taken for a success.
void Conclude(const Promise<std::string>& exchange) {
    sharedPromise.Maybe(exchange.Value());
    if (exchange.IsForgotten()) sharedPromise.Forget();
    exchange.Failed([](const std::exception_ptr& error) { sharedPromise.FailWith(error); });
    exchange.Succeeded([](const std::string& reply) {
        try {
            Remember(CountryIn(reply));
            sharedPromise.Complete();
        } catch (const UnanticipatedException&) {
            sharedPromise.FailWith(Exceptions::Silenced(std::current_exception()));
        }
    });
    runningRequest = nullptr;
    sharedPromise.MoveNext();
}

}  // namespace

std::optional<std::string> GeoIP::CachedValue() {
    if (!Preferences::HasKey(CACHED)) return std::nullopt;
    return Preferences::GetString(CACHED);
}

DateTime GeoIP::LastFetchedAt() {
    return DateTimes::GetPrefs(FETCHED_AT);
}

TimeInterval GeoIP::TimeSinceLastFetched() {
    return TimeInterval(DateTime::UtcNow() - LastFetchedAt()).RoundToInterval(TimeInterval::Second);
}

bool GeoIP::IsFetching() {
    return runningRequest && !sharedPromise.IsCompleted();
}

bool GeoIP::HasFetched() {
    return Preferences::HasKey(FETCHED_AT);
}

bool GeoIP::IsUsed() {
    return !CountryISOString().empty() && CountryISOString() == CachedValue();
}

Promise<std::string> GeoIP::FetchIfStale(TimeInterval staleAfter, int timeout) {
    const std::optional<std::string> code = CachedValue();
    if (IsFetching() || !code || TimeSinceLastFetched() >= staleAfter) return Fetch(timeout);
    LittleBirdie::SetCountryISOString(*code);
    sharedPromise.Reset();
    return sharedPromise.CompleteWith(*code);
}

Promise<std::string> GeoIP::Fetch(int timeout) {
    if (IsFetching()) return sharedPromise;
    sharedPromise.Reset();
    const std::string host = Settings::Get("backend.url");
    if (host.empty()) return sharedPromise.Maybe("NotReachable").Forget();

    const auto request = engine::WebRequest::PostForm(
        host + "/orvanePlatform2/getCountryWithIP.php",
        {{"appName", ""}, {"ipAddress", ""}, {"timestamp", ""}, {"hash", Settings::Get("geoip.hash")}});
    request->timeout = static_cast<float>(timeout);
    const Promise<std::string> exchange = WebRequests::PromiseText(request, "\"error\"");
    if (exchange.IsCompleted()) {
        Conclude(exchange);
    } else {
        runningRequest = request;
        request->completed.Add([exchange](const engine::WebRequest& finished) {
            if (&finished == runningRequest.get()) Conclude(exchange);
        });
    }
    return sharedPromise;
}

void GeoIP::AbortFetch() {
    if (const auto request = std::exchange(runningRequest, nullptr)) request->Abort();
    if (!sharedPromise.IsCompleted()) sharedPromise.Forget();
    // It stays forgotten until the next lookup resets it; pending, it would hold those who await it for ever.
    sharedPromise.AwaitBlocking();
}

void GeoIP::Reset() {
    AbortFetch();
    DeviceFacts::Known.country.reset();
    Preferences::DeleteKey(CACHED);
    Preferences::DeleteKey(FETCHED_AT);
    Preferences::Save();
}

void GeoIP::StaticInit() {
    runningRequest = nullptr;
    sharedPromise.Reset();
}

}  // namespace core
