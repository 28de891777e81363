/*
 * Checks that the live events endpoint answers a signed form post from the event calendar, and
 * answers briefly when the caller already holds the current data. One helper signs and posts each
 * form and waits for the reply. The hash from the first reply is sent back twice, before and after
 * the back end's clock is moved, so the order of the calls matters.
 */
#include <nlohmann/json.hpp>

#include "backend/local_backend.h"
#include "backend/services/event_calendar.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/net/web_request.h"
#include "support/test_backend.h"

namespace backend {
namespace {

using engine::FormFields;
using engine::Settings;

constexpr const char* Path = "/orvaneLiveEvents/getData.php";

class LiveEventFlightsTest : public test::EngineTest {
protected:
    Json Call(FormFields fields) {
        fields.emplace_back("publicKey", Settings::Get(PublicKeySetting));
        std::string values;
        // The map puts the values in order of field name, however the caller listed them: appName,
        // flight, lastUpdateHash, publicKey, udid, version. The hash is added to the form
        // afterwards, so it takes no part in its own digest.
        for (const auto& [name, value] : std::map(fields.begin(), fields.end())) values += value;
        fields.emplace_back("hash", engine::ToHex(engine::Md5(values + Settings::Get(PrivateKeySetting))));
        const auto request = engine::WebRequest::Post(Settings::Get(UrlSetting) + Path, engine::EncodeForm(fields),
                                                      "application/x-www-form-urlencoded");
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return Json::parse(request->Text());
    }
    Json Ask(const std::string& lastUpdateHash, const std::string& appName = "com.orvane.snakehalvane.liveevents") {
        return Call({{"appName", appName},
                     {"udid", "someone"},
                     {"lastUpdateHash", lastUpdateHash},
                     {"version", "1.0.0"},
                     {"flight", "live"}});
    }

    test::TestBackend backend;
};

TEST_F(LiveEventFlightsTest, ServesTheCalendarsThreeEventsAndSkipsWhatTheGameHolds) {
    const Json first = Ask("")["result"];
    ASSERT_TRUE(first.contains("summaryData"));
    std::vector<std::string> events;
    for (const Json& row : first["summaryData"]) {
        if (row["dataType"] == "LiveEvents") events.push_back(row["dataValue"]);
    }
    ASSERT_EQ(events.size(), 3u);
    std::int64_t now = 0;
    backend.server->WithSite([&](Site& site) { now = site.Now(); });
    // Worked out from the back end's own clock, so both sides mean the same moment. The middle row
    // must be the current event.
    const EventCalendar calendar = EventCalendarAt(now, 0);
    EXPECT_THAT(events[1], testing::HasSubstr(fmt::format("ID={};", calendar.current.id)));
    EXPECT_THAT(events[1], testing::HasSubstr(fmt::format("StartDate={};", calendar.current.startDate)));
    EXPECT_THAT(events[0], testing::HasSubstr("AssetBundle=theme_"));

    EXPECT_EQ(Ask(first["lastUpdateHash"])["result"], Json({{"status", "skip"}}));
    backend.server->ShiftClock(CalendarEventLength);
    // The same hash that was just skipped is now out of date.
    const Json later = Ask(first["lastUpdateHash"])["result"];
    EXPECT_NE(later["lastUpdateHash"], first["lastUpdateHash"]) << "the calendar has moved on";

    // A refusal stands at the top of the reply, not inside "result".
    EXPECT_TRUE(Ask("", "someone.else").contains("error"));
}

}  // namespace
}  // namespace backend
