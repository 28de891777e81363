/*
 * Checks where rectangles end up on the canvas, first from anchors, pivots and offsets alone, then
 * from canvas scaling, rows, columns and grids. Tests load markup, change a transform or a child,
 * let a frame or a flush lay it out again, and compare the resulting boxes. Boxes are x, y, width
 * and height with y upwards.
 */
#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class LayoutTest : public test::UiTest {
protected:
    /// In canvas units from the lower left of the screen, to a tenth.
    static Vec4 Area(const RectTransform& rect) {
        const Rect2 bounds = rect.ScreenBounds();
        const Vec4 pixels(bounds.x, bounds.y, bounds.width, bounds.height);
        // Dividing by the scale factor makes the result independent of the window's pixels;
        // rounding takes out float noise, so boxes can be compared exactly.
        return glm::round(pixels / Get<Canvas>("Canvas").ScaleFactor() * 10.f) / 10.f;
    }
    static std::array<float, 4> Area(std::string_view name) {
        const Vec4 area = Area(Get<RectTransform>(name));
        return {area.x, area.y, area.z, area.w};
    }
    using Box = std::array<float, 4>;
};

TEST_F(LayoutTest, ShortFormsHoldInAnyOrder) {
    // The canvas is 800 by 450. The first box is centred at 400 and 450 - 40 = 410, so it starts
    // at 300, 380. The pinned one has its upper right corner 10 inside the canvas's: 800 - 10 - 50
    // = 740. Stretching leaves 800 - 10 - 30 = 760 by 450 - 20 - 40 = 390, whichever attribute
    // comes first.
    const std::pair<std::string, Box> cases[] = {
        {R"(anchor="0.5 1" pos="0 -40" size="200 60")", {300, 380, 200, 60}},
        {R"(size="50 20" pos="-10 -10" pin="1 1")", {740, 420, 50, 20}},
        {R"(stretch="10 20 30 40" pivot="0 1")", {10, 20, 760, 390}},
        {R"(pivot="0 1" stretch="10 20 30 40")", {10, 20, 760, 390}},
        {R"(insets="10 0 30 0" size="0 40" pos="0 -20" anchors="0 1 1 1")", {10, 410, 760, 40}},
    };
    for (const auto& [attributes, expected] : cases) {
        LoadCanvas(R"(<object name="Group"><object name="Box"><RectTransform )" + attributes + "/></object></object>");
        EXPECT_EQ(Area("Box"), expected) << attributes;
        // The box is switched off before the next case loads another of the same name.
        Get<RectTransform>("Box").Owner().SetActive(false);
    }
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleAndCopiesKeepIt) {
    LoadCanvas(R"(<object name="Frame"><RectTransform pin="0" size="200 100"/>
                    <object name="Box"><RectTransform pin="1 0" pos="-10 0" size="20"/></object></object>)");
    RectTransform& box = Get<RectTransform>("Box");
    box.Owner().SetLocalPosition(box.Owner().LocalPosition() + Vec3(-5, 7, 0));
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-15, 7));
    EXPECT_EQ(Instantiate(box, box.Owner().Parent()).AnchoredPosition(), Vec2(-15, 7));

    Get<RectTransform>("Frame").SetSizeDelta({300, 100});
    // The box hangs on the frame's lower right corner: its right edge is 300 - 15 = 285, and 20
    // less gives 265.
    EXPECT_EQ(Area("Box"), (Box{265, 7, 20, 20}));
    box.SetOffsetMin({-55, 0});
    // Moving the lower left offset keeps the upper right corner at 285, 27, so the box grows: 300
    // - 55 = 245, 40 wide and 27 high.
    EXPECT_EQ(Area("Box"), (Box{245, 0, 40, 27}));

    // A new parent must not move the box on screen, so its anchored position has to be worked out
    // afresh.
    box.Owner().SetParent(SceneObject::Find("Canvas"));
    EXPECT_EQ(Area(box), Vec4(245, 0, 40, 27));
}

TEST_F(LayoutTest, TheScalerExpandsOrMatches) {
    options.windowSize = {1000, 750};
    Restart();
    LoadCanvas("");
    // Expanding takes the smaller scale, 1000 / 800 = 1.25 against 750 / 450, so the canvas gains
    // height: 750 / 1.25 = 600.
    EXPECT_EQ(Get<RectTransform>("Canvas").Size(), Vec2(800, 600));
    Get<CanvasScaler>("Canvas").SetMatch(1);
    // Matching the height scales by 750 / 450, which leaves 1000 / (5 / 3) = 600 units of width.
    EXPECT_EQ(Area("Canvas"), (Box{0, 0, 600, 450}));
}

TEST_F(LayoutTest, ARowFollowsItsChildrenAndAllowsNegativeSpacing) {
    LoadCanvas(R"(<object name="Row"><RectTransform pin="0" size="0 50"/>
                    <HorizontalLayout spacing="-10" padding="5 0 5 0"/><SizeFitter width="true"/>
                    <object name="A"><RectTransform size="40 20"/></object>
                    <object name="B"><RectTransform size="60 30"/></object>
                    <object name="Free"><RectTransform size="9"/><LayoutElement ignoreLayout="true"/></object>
                  </object>)");
    // The width is 5 + 40 - 10 + 60 + 5 = 100, without the child that ignores the layout. B starts
    // at 5 + 40 - 10 = 35 and is centred in height: (50 - 30) / 2 = 10.
    EXPECT_EQ(Area("Row"), (Box{0, 0, 100, 50}));
    EXPECT_EQ(Area("B"), (Box{35, 10, 60, 30}));

    SceneObject::Find("B")->SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(Area("A"), (Box{55, 15, 40, 20}));
    SceneObject::Find("B")->SetActive(false);
    // Flushing lays out at once, without a frame; the inactive child gives up its room and its
    // spacing, leaving 5 + 40 + 5.
    Layout::Flush();
    EXPECT_EQ(Area("Row"), (Box{0, 0, 50, 50}));
}

TEST_F(LayoutTest, ControlledChildrenShareSpareRoomAndShrinkToTheirMinimum) {
    LoadCanvas(R"(<object name="Row"><RectTransform pin="0" size="400 10"/><HorizontalLayout controlWidth="true"/>
                    <object name="A"><RectTransform/><LayoutElement min="50 0" preferred="100 0"/></object>
                    <object name="B"><RectTransform/><LayoutElement preferred="100 0" flexible="1"/></object></object>)");
    // Both get their preferred 100, and the spare 200 goes to B, the flexible one.
    EXPECT_EQ(Area("B"), (Box{100, 5, 300, 0}));
    Get<RectTransform>("Row").SetLength(AxisX, 125);
    RunFrames();
    // At 125 the row lies halfway between the minimum sum of 50 and the preferred sum of 200.
    // Children shrink by the same share: A to 75, B to 50.
    EXPECT_EQ(Area("B"), (Box{75, 5, 50, 0}));
}

TEST_F(LayoutTest, AGridWrapsAndATextGrowsItsColumn) {
    LoadCanvas(R"(<object name="Column"><RectTransform pin="0" size="100 0"/><SizeFitter height="true"/>
                    <VerticalLayout controlWidth="true" controlHeight="true" expandWidth="true"/>
                    <object name="Note"><Text text="One"/></object>
                    <object name="Grid"><RectTransform/><GridLayout cellSize="45 20" spacing="10"/>
                      <object><RectTransform/></object><object><RectTransform/></object>
                      <object name="Third"><RectTransform/></object></object></object>)");
    // Two cells and a gap, 45 + 10 + 45, just fill the 100, so the third wraps and the height is
    // 20 + 10 + 20.
    EXPECT_EQ(Area("Grid"), (Box{0, 0, 100, 50}));
    EXPECT_EQ(Area("Third"), (Box{0, 0, 45, 20}));

    const float oneLine = Area("Note")[3];
    Get<Text>("Note").text = "Enough words for several lines";
    RunFrames();
    // The grid keeps its 50, so the note must have grown beyond two lines.
    EXPECT_GT(Area("Column")[3], 50 + 2 * oneLine);
}

TEST_F(LayoutTest, ASteadyFrameLaysOutNothing) {
    // Counts the calls to Arrange and passes them on, so the layout itself behaves as usual.
    struct CountingLayout : VerticalLayout {
        void Arrange(Axis axis) override {
            ++count;
            VerticalLayout::Arrange(axis);
        }
        int count = 0;
    };
    LoadCanvas(
        R"(<object name="Column"><object template="ui/button" arg.label="A"/><object template="ui/scroll_view"/></object>)");
    const auto& layout = SceneObject::Find("Column")->AddComponent<CountingLayout>();
    RunFrames(2);
    const int settled = layout.count;
    // Without this a counter that was never reached would pass the comparison below.
    EXPECT_GT(settled, 0);
    RunFrames(10);
    EXPECT_EQ(layout.count, settled);
}

}  // namespace
}  // namespace engine
