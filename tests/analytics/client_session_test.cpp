/*
 * Runs the analytics client through launches, absences and damaged files, and checks which
 * sessions and attributes come out. Most tests launch, act and flush, and then read the back end's
 * table through Stored, where "s" is a session's start, "c" its close and "e" an event. Others
 * look at the client's own state or at its files on the disk. The expected times are exact because
 * the clock is virtual, and Launch itself already uses up one second of it.
 */
#include "client_test.h"
#include "core/device/device_spy.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"

namespace test {
namespace {

using analytics::awx::EventBuilder;
using analytics::awx::Schema;
using core::Json;
using core::JsonMap;
using engine::Application;
using testing::HasSubstr;
using testing::IsEmpty;

class ClientSessionTest : public ClientTest {
protected:
    // The time passes between losing the focus and regaining it, so the client sees it as one
    // absence.
    void StayAway(double seconds) {
        Application::SendFocus(false);
        engine::Time::PassVirtualTime(seconds);
        Application::SendFocus(true);
    }

    // The second after sending gives the request time to reach the back end before a test reads
    // the table.
    void Flush() {
        RunSeconds(1);
        Client::SendLogsNow();
        RunSeconds(1);
    }

    std::filesystem::path SessionFile() const { return dataFolder / "awx/sm"; }
};

// The first session is active for 1 + 9 seconds, pauses for 59 and is active for 5 more, which
// makes 15. It closes at the moment of leaving, 10 + 59 + 5 = 74 seconds after 08:00:00, and not
// when the app comes back 61 seconds later.
TEST_F(ClientSessionTest, AShortAbsenceGoesOnAndALongOneEndsTheSessionWhenTheAppLeft) {
    Launch();
    RunSeconds(9);
    StayAway(59);
    RunSeconds(5);
    StayAway(61);
    Flush();

    const auto starts = Stored("s");
    const auto closes = Stored("c");
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(starts[0]["first_session_today"], Json(true));
    EXPECT_FALSE(starts[0].Contains("last_session_ended"));
    EXPECT_EQ(closes[0]["session_uuid"], starts[0]["session_uuid"]);
    EXPECT_EQ(closes[0]["total_session_sec"], Json(15));
    EXPECT_EQ(closes[0]["closed_at"], Json("2027-01-15 08:01:14"));
    EXPECT_EQ(starts[1]["sec_since_last_session"], Json(61));
    EXPECT_EQ(starts[1]["first_session_today"], Json(false));
}

TEST_F(ClientSessionTest, MidnightEndsAPausedSession) {
    // StartTime is at 08:00:00, so this is 23:59:30. After the second in Launch, an absence of 40
    // seconds ends at 00:00:11; it is shorter than the 59 that a session survives above, so it is
    // the change of day that ends this one.
    engine::WallClock::Set(StartTime + 16 * 3600 - 30);
    Launch();
    StayAway(40);
    EXPECT_EQ(Client::Advanced::ThisSession().Index, 1);
}

TEST_F(ClientSessionTest, EveryLaunchIsANewSessionAndEventsKeepCounting) {
    Launch();
    LogEvents(0, 2);
    Relaunch();
    LogEvents(2, 1);
    Flush();
    const auto events = Stored("e");
    ASSERT_EQ(events.size(), 3u);
    // The count goes on from the two events of the run before, although the session is a new one.
    EXPECT_EQ(events[2]["nth"], Json(3));
    EXPECT_NE(events[2]["session_uuid"], events[0]["session_uuid"]);
    EXPECT_EQ(Stored("c").at(0)["session_uuid"], events[0]["session_uuid"]);
    // An unused slot of the session ring is written out with nulls rather than left out.
    EXPECT_THAT(*engine::ReadFile(SessionFile()),
                HasSubstr(R"({"ID":null,"PreviousID":null,"Index":0,"Starts":null,"Pauses":null,"Closed":0)"));
}

TEST_F(ClientSessionTest, AfterACrashThereIsNoTimeSinceTheLastSession) {
    // A ring of six, whose last session was never paused.
    engine::WriteFile(SessionFile(), R"({"m_SessionCount":6,"m_Index":5,"m_Sessions":[{},{},{},{},{},
        {"ID":"crashed","Index":5,"Starts":[639000000000000000],"Pauses":[],"Updated":639000000000000000}]})");
    Launch();
    EXPECT_EQ(Client::Advanced::LastSession().ID, "crashed");
    // The index goes on past the ring's size of six instead of wrapping round to 0.
    EXPECT_EQ(Client::Advanced::ThisSession().Index, 6);
    EXPECT_EQ(Stored("s").at(0)["last_session_ended"], Json(0));
    // Without a pause there is no known end to measure from, so the field is left out, and no
    // close is logged for the crashed session either.
    EXPECT_FALSE(Stored("s").at(0).Contains("sec_since_last_session"));
    EXPECT_THAT(Stored("c"), IsEmpty());
}

TEST_F(ClientSessionTest, ADamagedSessionFileMeansAFreshStart) {
    // In turn: no JSON at all, a negative index, an index into an empty list, a session without
    // its lists, and values of the wrong types.
    const char* files[] = {
        "junk",
        R"({"m_Index":-1,"m_Sessions":[{"Starts":[1],"Pauses":[]}]})",
        R"({"m_Index":0,"m_Sessions":[]})",
        R"({"m_Index":0,"m_Sessions":[{"ID":"x","Starts":null,"Pauses":null}]})",
        R"({"m_Index":"x","m_Sessions":7})",
    };
    for (const char* content : files) {
        Restart();
        // Written between the end of one run and the launch of the next, which is the one to read
        // it.
        engine::WriteFile(SessionFile(), content);
        const LogRecorder run;
        Launch();
        EXPECT_THAT(run.Text(), HasSubstr("session file")) << content;
        EXPECT_TRUE(Client::Advanced::ThisSession().IsFirst() && Client::Advanced::ThisSession()) << content;
    }
    // A damaged file is reported in the log, but not as an error.
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ClientSessionTest, TheServiceRemembersTheFirstBirthDateAndAUselessReplyChangesNothing) {
    Launch();
    // The stored preference goes here and the files go below, so that the second launch, three
    // days later, can learn the first date from the service alone.
    engine::Preferences::DeleteKey(analytics::awx::SessionMan::PREFKEY_BIRTHDAY);
    options.unixTime = StartTime + 3 * 86'400;
    Restart();
    Client::Advanced::ClearDataOnDisk();
    backend.Connect();
    Launch();
    for (const char* reply :
         {"", R"({"birth_date":"7"})", R"({"birth_date":7.5})", R"({"birth_date":9000000000000000})"}) {
        // An empty reply, a string, a fraction and a number out of range each log one error and
        // leave the known date as it was.
        Client::SessionMan().ReceiveBirthdate(reply);
    }
    EXPECT_EQ(log.Errors().size(), 4u);
    LogEvents(0, 1);
    Flush();
    EXPECT_EQ(Stored("e").at(0)["birth_date"], Json(StartTime));
    EXPECT_EQ(Stored("e").at(0)["device_new"], Json(false));
}

TEST_F(ClientSessionTest, ALogCarriesTheBaseRecordItsUsableAttributesAndTheDimensions) {
    Launch();
    core::DeviceSpy::LittleBirdie::SetCarrier("Pigeon");
    // The null attribute is dropped silently and the one that throws is dropped with an error;
    // neither keeps the event from being logged.
    EventBuilder("built")
        .Attribute("kept", 1)
        .Attribute("late", [] { return "value"; })
        .Attribute("null", nullptr)
        .Attribute("broken", []() -> int { throw std::runtime_error("no value"); })
        .Dimension("league", "gold")
        .LogNow();
    Client::LogEvent("bare");
    // This comes after both events were logged and still shows in the second, so the override
    // reaches logs that wait to be sent.
    Client::Advanced::OverrideSchemaValue(Schema::Base::language, "tlh", true);
    Flush();

    const auto events = Stored("e");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["custom"], Json(JsonMap{{"kept", 1}, {"late", "value"}}));
    EXPECT_FALSE(events[1].Contains("custom"));
    // The dimension was set while building the first event, yet the second carries it too.
    const JsonMap expected{{"custom_dimensions", JsonMap{{"league", "gold"}}},
                           {"library_ver", "1.0.0"},
                           {"bundle_id", engine::Project::Current().identifier},
                           {"country", "us"},
                           {"carrier", "Pigeon"},
                           {"language", "tlh"},
                           {"data_conn", "wifi"},
                           {"push_status", "Enabled (prominent)"},
                           {"at", "2027-01-15 08:00:01"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(events[1][key].Dump(), value.Dump()) << key;
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("no value")));
}

TEST_F(ClientSessionTest, OnlyATemplateThatHasAttributesKeepsThoseGivenLater) {
    Launch();
    Client::GetEventTemplate("full").Attribute("a", 1);
    Client::GetEventTemplate("empty");
    for (const char* name : {"full", "empty"}) Client::LogEvent(name, {{"b", 2}});
    EXPECT_EQ(Client::GetEventTemplate("full")["b"], Json(2));
    EXPECT_TRUE(Client::GetEventTemplate("empty")["b"].IsNull());
    // The last log is that of "empty": it has the attribute, though its template did not take it
    // over.
    EXPECT_EQ((*Client::LogQueue().back())["custom"]["b"], Json(2));

    // A built event works on a copy, so its 9 leaves the template's 1 alone.
    Client::BuildEvent("clone", "full").Attribute("a", 9);
    EXPECT_EQ(Client::GetEventTemplate("full")["a"], Json(1));
}

TEST_F(ClientSessionTest, ALogSpilledBeforeTheFirstFocusHasItsBaseEntries) {
    // The hook runs before the first scene, and five logs fill the queue, which goes to the disk
    // because the network is gone.
    Application::AddStartupHook(engine::StartupPhase::BeforeSceneLoad, [] {
        Application::SendReachability(engine::Reachability::NotReachable);
        LogEvents(0, 5);
    });
    Launch();
    const std::string spilled = *engine::ReadFile(SpillFiles().at(0));
    EXPECT_THAT(spilled, HasSubstr(fmt::format(R"("device_uuid":"{}")", core::DeviceSpy::UDID())));
}

TEST_F(ClientSessionTest, AfterAPanicNothingIsCollected) {
    Launch();
    // Five events fill the queue and set off a request, which is still under way when the panic
    // comes.
    LogEvents(0, 5);
    EXPECT_THAT([] { Client::Advanced::Panic(true); },
                testing::ThrowsMessage<std::exception>("AshwingCloud package error: PANIC!"));
    LogEvents(5, 5);
    RunSeconds(50);
    Restart();
    EXPECT_EQ(Stored("e").size(), 5u) << "only the request that was under way";
    EXPECT_THAT(SpillFiles(), IsEmpty());
}

}  // namespace
}  // namespace test
