/*
 * Tests scrolling in two parts: a view of twenty buttons that is dragged, flung, wheeled and moved
 * by its bar, and a looping list that reuses a few cells for its pages. Each fixture builds its
 * scene in the constructor and keeps pointers into it. Normalized position runs from 1 at the top
 * to 0 at the bottom.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/scrolling/recycling_list.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class ScrollViewTest : public test::UiTest {
protected:
    ScrollViewTest() {
        std::string rows;
        for (int row = 0; row < 20; ++row) rows += fmt::format(R"(<object name="Row{}" template="ui/button"/>)", row);
        LoadCanvas(R"(<object name="View" template="ui/scroll_view"><with name="Content">)" + rows +
                   "</with></object>");
        view = &Get<ScrollView>("View");
    }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndGlidesToRest) {
    // The drag begins on this button, so scrolling must take the press away from it.
    Get<Button>("Row2").onClick.Add([] { ADD_FAILURE() << "the drag clicked"; });
    EXPECT_EQ(view->NormalizedPosition(AxisY), 1);
    Drag(PointOn("Row2"), PointOn("Row2") + Vec2(0, 100));
    const float released = view->NormalizedPosition(AxisY);
    EXPECT_LT(released, 1);
    EXPECT_TRUE(RunUntil([&] { return view->Velocity() == Vec2(0); }));
    // Coming to rest at least 0.05 further on shows that the content kept gliding after the
    // release.
    EXPECT_LT(view->NormalizedPosition(AxisY), released - 0.05f);
}

TEST_F(ScrollViewTest, ItSpringsBackFromPastItsEnd) {
    const Vec2 rest = PointOn("Row0");
    Drag(rest, rest - Vec2(0, 200));
    // The view is already at its top, so the drag pulls it past the end; it must give way by more
    // than 20, though not necessarily by the full 200.
    EXPECT_LT(PointOn("Row0").y, rest.y - 20);
    RunSeconds(2);
    EXPECT_EQ(PointOn("Row0"), rest);
}

TEST_F(ScrollViewTest, PositionWheelAndBarMoveWhatTheMaskLetsThrough) {
    EXPECT_FALSE(FindTapTarget("Row19").point);
    view->SetNormalizedPosition(AxisY, 0);
    EXPECT_FALSE(FindTapTarget("Row0").point);

    // The wheel goes to what is under the pointer, so the pointer has to be over the view first.
    Move(PointOn("Row19"));
    SimulatedInput::Wheel({0, 100});
    RunSeconds(1);
    EXPECT_EQ(view->NormalizedPosition(AxisY), 1);

    Drag(PointOn("Thumb"), {PointOn("Thumb").x, 0});
    EXPECT_EQ(view->NormalizedPosition(AxisY), 0);
}

// Supplies pages 400 wide whose cells are taken from one prototype. The prototype must be set
// before the list asks for a cell, since it is dereferenced there.
struct Pages : Component, IListSource {
    int CellCount() override { return count; }
    float CellWidth(int) override { return 400; }
    ListCell* CellFor(RecyclingList& list, int) override { return &list.TakeCell(*page); }

    int count = 3;
    ListCell* page = nullptr;
};

class RecyclingListTest : public test::UiTest {
protected:
    RecyclingListTest() {
        LoadCanvas(R"(<object name="List" template="ui/carousel"><RecyclingList loop="true"/></object>
                      <object name="Page" template="ui/panel"><ListCell/></object>)");
        list = &Get<RecyclingList>("List");
        pages = &Spawn<Pages>();
        pages->page = &Get<ListCell>("Page");
        // The prototype is switched off so that it does not show beside the cells made from it.
        pages->page->Owner().SetActive(false);
        list->SetSource(pages);
    }

    RecyclingList* list = nullptr;
    Pages* pages = nullptr;
};

TEST_F(RecyclingListTest, SwipesLoopAndSnapWithOnlyTwoCells) {
    const Vec2 middle = PointOn("List");
    // A swipe to the right by one page width goes to the page before, and in a loop of three that
    // runs from 0 to 2, 1, 0 and 2 again.
    for (const int expected : {2, 1, 0, 2}) {
        Drag(middle, middle + Vec2(400, 0));
        RunSeconds(0.5f);
        EXPECT_NEAR(list->ScrollPosition(), list->PositionOf(expected), 0.01f);
        ASSERT_TRUE(list->CellAt(expected));
        EXPECT_NEAR(list->CellAt(expected)->Transform().ScreenBounds().Center().x, middle.x, 0.1f);
    }
    // Four swipes over three pages leave two cells, so those that moved out of sight were used
    // again.
    EXPECT_EQ(list->Owner().Children().size(), 2u);
}

TEST_F(RecyclingListTest, AJumpGoesTheWayItIsToldAndCompletesOnce) {
    using enum LoopJumpDirection;
    // From page 0 the way back to page 2 is a single step round the loop, which the closest way
    // and Up take; Down goes forward and passes page 1.
    for (const auto& [direction, passesMiddlePage] : {std::pair(Closest, false), {Up, false}, {Down, true}}) {
        list->ReloadData();
        int completions = 0;
        bool sawMiddlePage = false;
        list->JumpToDataIndex(2, {.seconds = 0.3f, .direction = direction, .onComplete = [&] { ++completions; }});
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            sawMiddlePage |= list->CellAt(1) != nullptr;
        }
        EXPECT_EQ(sawMiddlePage, passesMiddlePage);
        // Frames keep running until all thirty are done, and the callback may not come a second
        // time.
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(list->CellAt(2));
    }
}

TEST_F(RecyclingListTest, AnEmptyListIgnoresSwipesAndJumps) {
    pages->count = 0;
    list->ReloadData();
    Drag(PointOn("List"), {0, 0});
    list->JumpToDataIndex(1);
    // With no cells there is no index to report, so -1 stands for none, and neither the drag nor
    // the jump to a missing page may change that.
    EXPECT_EQ(list->IndexAt(0), -1);
    EXPECT_FALSE(list->CellAt(0));
}

}  // namespace
}  // namespace engine
