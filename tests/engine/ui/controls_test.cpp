/*
 * Drives toggles, sliders, text fields, dropdowns and alerts as a user would, through simulated
 * taps, drags and keys on objects found by name. Tests load a small canvas from markup, act on it,
 * and then compare the control's value, the visible texts or what its listeners heard.
 */
#include "engine/scene/scene.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

using ControlsTest = test::UiTest;

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    LoadCanvas(R"(<object name="Tabs"><ToggleGroup/>
                    <object name="A" template="ui/tab" arg.group="Tabs" arg.on="true" arg.pos="-100 0"/>
                    <object name="B" template="ui/tab" arg.group="Tabs" arg.pos="100 0"/></object>)");
    std::vector<bool> changesOfA;
    Get<Toggle>("A").onValueChanged.Add([&](bool isOn) { changesOfA.push_back(isOn); });
    Tap("B");
    // A second tap on the toggle that is on must not switch it off, or the group would have none.
    Tap("B");
    EXPECT_EQ(Get<ToggleGroup>("Tabs").ActiveToggle(), &Get<Toggle>("B"));
    Get<Toggle>("A").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Get<Toggle>("B").IsOn());
    // The one entry comes from the tap on B that turned A off. Setting A silently still switches B
    // off but adds nothing here.
    EXPECT_THAT(changesOfA, ElementsAre(false));
}

TEST_F(ControlsTest, ASliderFollowsThePointerUnlessItIsOutOfUse) {
    LoadCanvas(R"(<object name="Volume" template="ui/slider"><Slider maxValue="10" wholeNumbers="true"/></object>)");
    Slider& slider = Get<Slider>("Volume");
    Tap("Volume");
    EXPECT_EQ(slider.Value(), 5);
    // The pointer ends far right of the slider, so the value stops at the maximum of 10.
    Drag(PointOn("Volume"), {1270, 10});
    EXPECT_EQ(Get<Image>("Fill").fillAmount, 1);
    slider.SetInteractable(false);
    // This tap in the middle would give 5, so a value still at 10 shows that it was ignored.
    Tap("Volume");
    EXPECT_EQ(slider.Value(), 10);

    // A handle taken out of its area travels across the whole slider.
    slider.SetInteractable(true);
    Get<RectTransform>("Handle").Owner().SetParent(nullptr);
    Tap("Volume");
    EXPECT_EQ(slider.Value(), 5);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    LoadCanvas(R"(<object name="Name" template="ui/text_field" arg.limit="5"><TextField text="old"/></object>)");
    TextField& field = Get<TextField>("Name");
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    Tap("Name");
    // Typing replaces the old text, which the tap selected. The limit counts an emoji as two: é😀a
    // makes 1 + 2 + 1 = 4, a second emoji would make 6 of 5, and it is refused whole.
    Type("é😀a😀");
    EXPECT_EQ(field.Value(), "é😀a");
    HitKey("Left");
    HitKey("Backspace");
    // Text being composed is shown at the caret but is not part of the value yet.
    SimulatedInput::Compose("に");
    RunFrames();
    EXPECT_THAT(VisibleTexts(), ElementsAre("éにa"));
    EXPECT_EQ(field.Value(), "éa");
    // The typed tag is shown as plain characters and fills the limit exactly: 1 + 3 + 1 = 5.
    Type("<b>");
    EXPECT_THAT(VisibleTexts(), ElementsAre("é<b>a"));
    Press({5, 5});
    Release();

    Tap("Name");
    Type("x");
    // Escape drops the x and ends the edit, so listeners hear the earlier text a second time.
    HitKey("Escape");
    EXPECT_THAT(ended, ElementsAre("é<b>a", "é<b>a"));
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(ControlsTest, SettingAFieldFiltersAndTellsListenersWhoMaySetItAgain) {
    LoadCanvas(R"(<object name="Amount" template="ui/text_field"><TextField content="Decimal"/></object>)");
    TextField& field = Get<TextField>("Amount");
    std::vector<std::string> heard;
    field.onValueChanged.Add([&](const std::string& text) {
        heard.push_back(text);
        // Setting the text from inside the listener calls it again with "-1.2". That call sets the
        // same four characters, which is no change, so the recursion ends after two entries.
        field.SetText(text.substr(0, 4));
    });
    field.SetText("-1x.2-.5\n");
    EXPECT_THAT(heard, ElementsAre("-1.25", "-1.2"));
}

TEST_F(ControlsTest, ADropdownOpensOverItsMaskAndClosesOnAnyTap) {
    LoadCanvas(R"(<object><RectTransform pos="0 -200" size="200 42"/><RectMask/>
                    <object name="Kind" template="ui/dropdown" arg.options="Skin, Score, Other"/></object>)");
    DropdownList& list = Get<DropdownList>("Kind");
    Tap("Kind");
    // The mask is as high as the closed control, so this option can be tapped only if the open
    // list escapes the clipping.
    Tap("Other");
    EXPECT_EQ(list.Value(), 2);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Other"));
    Tap("Kind");
    Tap("Outside");
    EXPECT_FALSE(list.IsOpen());
}

TEST_F(ControlsTest, ALongAlertKeepsItsButtonOnScreen) {
    // One unbroken word of 20,000 letters would push the button far off the screen if the alert
    // grew with its text.
    Alert::Show({"Terms", std::string(20'000, 'w')});
    Tap("AlertAccept");
    EXPECT_FALSE(Alert::IsShowing());
}

TEST_F(ControlsTest, AlertsAreModalQueueAndOutlastScenes) {
    LoadCanvas(R"(<object name="Go" template="ui/button"/>)");
    std::string heard;
    // The callbacks hold a reference to the string, so it must outlive both alerts.
    const auto note = [&heard](const char* word) { return [&heard, word] { heard += word; }; };
    Alert::Show({"First", "Sure?", {{"Yes", note("yes ")}, {"No", note("no ")}}, note("gone ")});
    Alert::Show({.message = "Second", .onDismiss = note("done")});
    EXPECT_THAT(TappableNames(), ElementsAre("AlertCancel", "AlertAccept"));

    WriteAsset("scenes/empty.xml", "<scene/>");
    Scenes::LoadNow("empty");
    RunFrames();
    // Escape answers with the cancelling button: "no " is heard, then the dismissal's "gone ", and
    // the queued alert takes the first one's place. Having no buttons of its own, it shows a
    // single OK.
    HitKey("Escape");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Second", "OK"));
    Tap("AlertAccept");
    EXPECT_EQ(heard, "no gone done");
    EXPECT_FALSE(Alert::IsShowing());
}

}  // namespace
}  // namespace engine
