/*
 * Follows pointer input from simulated mouse, fingers and virtual mouse to the handlers on
 * objects, and checks which object is hit at all. A listener component records its events as words
 * in one string, so a single comparison covers both which events came and in what order. Later
 * tests ask for tappable names and visible texts while canvases, groups and masks change.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Listener : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    std::string heard;
};

class PointerTest : public test::UiTest {
protected:
    static std::string& Listen(std::string_view name) {
        // The reference points into the component, so it holds only as long as the object lives.
        return SceneObject::Find(name)->AddComponent<Listener>().heard;
    }
};

TEST_F(PointerTest, AReleaseIsFollowedByAnExitAndClicksOnlyWhereItWasPressed) {
    // A depth scale of 0 flattens the button and leaves its transform without an inverse; it must
    // still be hit.
    LoadCanvas(R"(<object name="Go" template="ui/button" scale="1 1 0"/>)");
    std::string& heard = Listen("Go");
    Tap("Go");
    // Exchanging returns what was heard and empties the string for the next gesture.
    EXPECT_EQ(std::exchange(heard, ""), "enter down up click exit ");
    Drag(PointOn("Go"), {5, 5});
    // The pointer leaves before it is released, so the exit comes before the up and there is no
    // click.
    EXPECT_EQ(heard, "enter down exit up ");
}

TEST_F(PointerTest, APressSelectsAndAPressElsewhereClears) {
    LoadCanvas(R"(<object name="Go" template="ui/button"/>)");
    Press(PointOn("Go"));
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    Release();
    // The selection outlasts the release; it takes a press elsewhere to clear it.
    EXPECT_EQ(EventSystem::Selected(), SceneObject::Find("Go"));
    Press({5, 5});
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(PointerTest, FingersAndTheVirtualMouseWorkSideBySide) {
    LoadCanvas(R"(<object name="A" template="ui/button" arg.pos="-200 0"/><object name="B" template="ui/button"/>)");
    std::string& a = Listen("A");
    std::string& b = Listen("B");
    SimulatedInput::FingerDown(1, Screen::ToWindow(PointOn("A")));
    SimulatedInput::FingerDown(2, Screen::ToWindow(PointOn("B")));
    // The second finger goes down and up before a frame runs, and its full sequence must still
    // arrive. The first stays down, so its button hears neither an up nor an exit.
    SimulatedInput::FingerUp(2, Screen::ToWindow(PointOn("B")));
    RunFrames(3);
    EXPECT_EQ(a, "enter down ");
    EXPECT_EQ(std::exchange(b, ""), "enter down up click exit ");

    VirtualMouse::SetEnabled(true);
    VirtualMouse::SetPosition(PointOn("B"));
    VirtualMouse::SetPressed(true);
    // Press and release fall between two frames here as well and must still make a click.
    VirtualMouse::SetPressed(false);
    RunFrames(3);
    EXPECT_EQ(b, "enter down up click exit ");
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsOwnObject) {
    // The string needs the xml delimiter because the attribute holds a bracket followed by a
    // quote, which would end a plain raw string.
    LoadCanvas(R"xml(<object name="Go" template="ui/button" arg.onClick="Go:SetActive(false)"/>)xml");
    Button& button = Get<Button>("Go");
    button.onClick.Add([&button] {
        // The button has also been told to switch itself off by its markup. Destroying its object
        // and then throwing must leave the event system running, with exactly one error logged.
        Destroy(&button.Owner());
        throw std::runtime_error("broken");
    });
    Tap("Go");
    RunFrames(2);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(TappableNames(), IsEmpty());
}

TEST_F(PointerTest, OrderGroupsAndSwitchesDecideWhatIsHit) {
    LoadCanvas(
        R"(<object name="Lifted"><Canvas/><object name="Go" template="ui/button" arg.label="&lt;b>Go&lt;/b>"/></object>
                  <object name="Popup" template="ui/popup"/>)");
    EXPECT_THAT(TappableNames(), ElementsAre("Close"));
    // The error names by path what lies over the button.
    EXPECT_THAT(FindTapTarget("Go").error, HasSubstr("Popup/Panel/Background"));
    // A path matches whole names: "el" is just the end of "Panel" and finds nothing, while the
    // full name below does.
    EXPECT_THAT(FindTapTarget("el/Close").error, HasSubstr("no active object"));
    EXPECT_TRUE(FindTapTarget("Panel/Close").point);

    Canvas& lifted = Get<Canvas>("Lifted");
    // A higher order lifts the nested canvas above the popup, so both buttons can be reached.
    lifted.sortingOrder = 1;
    EXPECT_THAT(TappableNames(), ElementsAre("Close", "Go"));
    Get<CanvasGroup>("Popup").interactable = false;
    EXPECT_THAT(TappableNames(), ElementsAre("Go"));
    // Without hit testing the canvas is still drawn; disabling it hides its texts too.
    lifted.hitTesting = false;
    EXPECT_THAT(TappableNames(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), ElementsAre("Go"));
    lifted.SetEnabled(false);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(PointerTest, ATextShowsWhereItsLinesReachIntoItsWindow) {
    // Each text leans on an edge or a corner of the mask: inwards it shows, outwards only what overflows or an effect.
    LoadCanvas(R"(<object name="Window"><RectTransform size="200 100"/><RectMask/>
        <object><RectTransform anchors="0 0 1 1"/><Text text="inside" alignment="UpperLeft"/></object>
        <object><RectTransform anchors="0 1 1 1" pivot="0.5 0" size="0 40"/><Text text="above" alignment="LowerLeft"/></object>
        <object><RectTransform anchors="0 1 1 1" pivot="0.5 0" size="0 40"/>
            <Text text="shadow" alignment="LowerLeft" shadowOffset="0 -4"/></object>
        <object><RectTransform anchors="0 0 0 1" pivot="1 0.5" size="50 0"/>
            <Text text="a line that runs on into it" alignment="MiddleLeft" wrap="false"/></object>
        <object><RectTransform anchors="0 0 0 1" pivot="1 0.5" size="50 0"/><Text text="beside" alignment="MiddleLeft"/>
        </object></object>)");
    // The box of "above" rests on the mask's upper edge and stays outside, but the same box with a
    // shadow 4 lower reaches in. The unwrapped line runs out of its 50 wide box into the window,
    // which "beside" does not.
    EXPECT_THAT(VisibleTexts(), ElementsAre("inside", "shadow", "a line that runs on into it"));
}

}  // namespace
}  // namespace engine
