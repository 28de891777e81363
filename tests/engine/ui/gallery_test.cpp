/*
 * Draws a gallery scene at two window heights and samples one pixel of a plain red image to see
 * whether the screen behind is dimmed. Typing and an open dropdown must leave the red untouched,
 * while a popup and an alert must darken it. The steps build on one another in a single scene, so
 * each overlay has to be closed before the next control is tapped.
 */
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/layout/rect_transform.h"
#include "support/ui_test.h"

namespace engine {
namespace {

/// To look at the kit, name a folder for the pictures in GALLERY_PICTURES.
class GalleryTest : public test::UiTest, public testing::WithParamInterface<int> {
protected:
    GalleryTest() {
        // Multiplying first matters in whole numbers: 720 * 16 / 9 is 1280, while 16 / 9 alone
        // would be 1. The options are set before Restart so that the new window has this size.
        options.windowSize = {GetParam() * 16 / 9, GetParam()};
        Restart();
        WriteAsset("scenes/gallery.xml", ReadFile(test::SourcePath() / "tests/engine/ui/gallery.xml").value());
        Scenes::LoadNow("gallery");
        RunFrames();
    }

    /// The colour in the middle of the plain red image.
    static Rgba32 Picture(std::string_view name) {
        if (const char* folder = std::getenv("GALLERY_PICTURES")) {
            Screen::Screenshot(fmt::format("{}/{}_{}.png", folder, name, GetParam()));
        }
        const Vec2i point = Screen::ToWindow(Get<RectTransform>("Plain").ScreenBounds().Center());
        return Screen::Capture().At(point.x, point.y);
    }
};

TEST_P(GalleryTest, DrawsTheKitAndDimsItBehindPopups) {
    constexpr Rgba32 Red{255, 0, 0, 255};
    EXPECT_EQ(Picture("widgets"), Red);

    Tap("Name");
    Type("A name too long for its field to show");
    EXPECT_EQ(Picture("typing"), Red);
    Tap("Kind");
    EXPECT_EQ(Picture("dropdown"), Red);
    Tap("Hard");

    Tap("OpenPopup");
    // Full red is 255, so the popup must take away about half of the brightness or more.
    EXPECT_LT(Picture("popup").r, 128);
    Tap("Close");
    Alert::Show({"No connection",
                 "The scores could not be fetched. Check your connection and try again.",
                 {{"Retry"}, {"Cancel"}}});
    EXPECT_LT(Picture("alert").r, 128);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Heights, GalleryTest, testing::Values(720, 1440));

}  // namespace
}  // namespace engine
