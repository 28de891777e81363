/*
 * Fills a journal of reports to its bound in bytes, goes one byte beyond it, and checks which
 * reports stay, both in memory and after a new launch has read the file again.
 */
#include "platform/report_journal.h"

#include "support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Field;

class ReportJournalTest : public test::EngineTest {
protected:
    static auto Names(const auto&... names) { return ElementsAre(Field(&SdkReport::name, std::string(names))...); }
};

// The reports kept stay within an eighth of the file's bound, so that the file is read again even if each of their
// bytes is written escaped.
TEST_F(ReportJournalTest, KeepsTheNewestReportsWithinItsBytesAcrossALaunch) {
    const std::size_t half = MaxStoredFileBytes / 16;
    std::optional<ReportJournal> journal(std::in_place, "journal.json");
    // Name and text count together, so a and b take half the bound each and fill it exactly. In
    // JSON a quote doubles and \x01 grows to six bytes.
    journal->Record({"a", std::string(half - 1, '"')});
    journal->Record({"b", std::string(half - 1, '\x01')});
    EXPECT_THAT(journal->Reports(), Names("a", "b"));
    journal->Record({"c", ""});
    EXPECT_THAT(journal->Reports(), Names("b", "c")) << "one byte over";

    journal.reset();
    Restart();
    EXPECT_THAT(ReportJournal("journal.json").Reports(), Names("b", "c"));
}

TEST_F(ReportJournalTest, AReportTooLargeToKeepAloneGoesWithoutTheOthers) {
    const std::size_t bound = MaxStoredFileBytes / 8;
    std::optional<ReportJournal> journal(std::in_place, "journal.json");
    journal->Record({"a", "{}"});
    journal->Record({"b", "{}"});
    journal->Record({"huge", std::string(bound, 'x')});
    EXPECT_THAT(journal->Reports(), Names("a", "b"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("The report huge takes"));
    // The name's one byte brings this to exactly the bound, so c is kept and a and b make room.
    journal->Record({"c", std::string(bound - 1, 'x')});
    EXPECT_THAT(journal->Reports(), Names("c")) << "the largest that is kept";

    journal.reset();
    Restart();
    EXPECT_THAT(ReportJournal("journal.json").Reports(), Names("c"));
}

}  // namespace
}  // namespace platform
