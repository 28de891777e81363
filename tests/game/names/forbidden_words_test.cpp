/*
 * Checks which names the word filter rejects, with lists fed in through the same configuration
 * update that the app uses. A word can be forbidden anywhere or as an entire word, and both are
 * matched despite signs, spaces, repeats and digits used as disguise.
 */
#include "game/names/forbidden_words_manager.h"
#include "support/app_test.h"

namespace game {
namespace {

class ForbiddenWordsTest : public test::AppTest {
protected:
    void SetUp() override {
        StartApp();
        Spawn<ForbiddenWordsManager>();
    }

    static void Forbid(std::string_view rows) { UpdateConfig(fmt::format(R"({{"ForbiddenWords": [{}]}})", rows)); }
    static bool IsForbidden(std::string_view name) { return ForbiddenWordsManager::current->hasForbiddenWord(name); }
};

TEST_F(ForbiddenWordsTest, SeesThroughDisguises) {
    // Without isEntireWord a word counts anywhere in the name, with 1 only when it stands alone.
    // With 2 it matches nothing here: "ugly" itself passes below.
    Forbid(R"({"word": "bad"}, {"word": "imp", "isEntireWord": 1}, {"word": "ugly", "isEntireWord": 2})");
    for (const char* name :
         {"BAD", "Sinbad", "b a d", "baa ad", "b-a+d", "b«a»d", "b4d", "b　ad", "an imp", "!mp", "i.m.p."}) {
        EXPECT_TRUE(IsForbidden(name)) << name;
    }
    // An accented letter is a letter, so "éimp" is not the word alone, and "£" is no filler
    // between letters. The last name is not valid UTF-8 and must be survived.
    for (const char* name : {"", "bard", "b£ad", "simple", "imps", "éimp", "ugly", "\xFF\xFE"}) {
        EXPECT_FALSE(IsForbidden(name)) << name;
    }
}

TEST_F(ForbiddenWordsTest, OneGroupIsEnoughAndAnEmptyListChangesNothing) {
    Forbid(R"({"word": "imp", "isEntireWord": 1})");
    EXPECT_TRUE(IsForbidden("imp"));
    Forbid(R"({"word": "bad"})");
    // An empty list leaves the previous one in force, so "bad" stays forbidden, while "imp" went
    // when that list replaced the first.
    Forbid("");
    EXPECT_TRUE(IsForbidden("bad"));
    EXPECT_FALSE(IsForbidden("imp"));
}

TEST_F(ForbiddenWordsTest, NeitherWordsNorNamesCanUpsetTheMatcher) {
    // An empty word could match everything, and "x.*(" would be a broken pattern if not taken
    // literally. The last word tempts a backtracking matcher into endless retries on a long run of
    // "a".
    Forbid(R"({"word": ""}, {"word": "x.*("}, {"word": "Big Foot"}, {"word": "aaaab"})");
    EXPECT_FALSE(IsForbidden("xylophone"));
    EXPECT_TRUE(IsForbidden("bigfoot"));
    EXPECT_FALSE(IsForbidden(std::string(20'000, 'a')));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ForbiddenWordsTest, TheShippedListLetsInnocentNamesPass) {
    for (const char* name : {"Classic", "Grape", "Peacock", "Sussex", "Player 455123"}) {
        EXPECT_FALSE(IsForbidden(name)) << name;
    }
    // Without these two, a shipped list that failed to load would pass the test.
    EXPECT_TRUE(IsForbidden("$h!t"));
    EXPECT_TRUE(IsForbidden("big @55"));
}

}  // namespace
}  // namespace game
