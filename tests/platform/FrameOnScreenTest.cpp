#include "platform/FrameOnScreen.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect client;
    QMargins frame;
    QList<QRect> screens;
    QPoint expected;
};

class KeepFrameOnScreenTest : public testing::TestWithParam<PlacementCase> { };

TEST_P(KeepFrameOnScreenTest, PlacesTheClientArea)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(KeepFrameOnScreen(c.client, c.frame, c.screens), c.expected);
}

const QMargins kFrame(4, 24, 4, 4);  // a title bar 24 high, borders of 4
const QRect kScreen(0, 0, 1024, 768);
const QRect kRightScreen(1024, 0, 1280, 1024);
const QRect kLargeScreen(0, 0, 1280, 1024);
const QRect kHalfScreen(0, 0, 640, 512);
const QRect kPanelled(0, 32, 1280, 992);  // available area under a 32-pixel panel

INSTANTIATE_TEST_SUITE_P(Cases, KeepFrameOnScreenTest,
    testing::Values(PlacementCase {"on_screen", QRect(200, 150, 600, 400), kFrame, {kScreen}, QPoint(200, 150)},
        // Every edge counts, not only the title bar's.
        PlacementCase {"body_off_bottom", QRect(200, 700, 600, 400), kFrame, {kScreen}, QPoint(200, 364)},
        PlacementCase {"body_off_right", QRect(1000, 150, 600, 400), kFrame, {kScreen}, QPoint(420, 150)},
        // Saved on a 1280x1024 screen as Left=1000, Top=900.
        PlacementCase {"saved_near_corner", QRect(1000, 900, 520, 330), kFrame, {kLargeScreen}, QPoint(756, 690)},
        // Saved at scale 1, restored at scale 2: the same screen is 640x512.
        PlacementCase {"restored_at_scale_2", QRect(300, 200, 520, 330), kFrame, {kHalfScreen}, QPoint(116, 178)},
        PlacementCase {"below_a_top_panel", QRect(100, 10, 520, 330), kFrame, {kPanelled}, QPoint(100, 56)},
        PlacementCase {"negative", QRect(-200, -100, 520, 330), kFrame, {kLargeScreen}, QPoint(4, 24)},
        PlacementCase {"huge", QRect(2147483000, 2147483000, 520, 330), kFrame, {kLargeScreen}, QPoint(756, 690)},
        PlacementCase {
            "huge_negative", QRect(-2147483000, -2147483000, 520, 330), kFrame, {kLargeScreen}, QPoint(4, 24)},
        // Across two screens: into the one the middle of its title bar is on.
        PlacementCase {
            "across_two_screens", QRect(900, 100, 300, 200), kFrame, {kScreen, kRightScreen}, QPoint(1028, 100)},
        PlacementCase {
            "mostly_on_the_left", QRect(800, 100, 300, 200), kFrame, {kScreen, kRightScreen}, QPoint(720, 100)},
        // The client at the screen's top-left: the title bar above it is off.
        PlacementCase {"title_above_screen", QRect(0, 0, 600, 400), kFrame, {kScreen}, QPoint(4, 24)},
        PlacementCase {"far_right", QRect(5000, 150, 600, 400), kFrame, {kScreen}, QPoint(420, 150)},
        PlacementCase {"far_up_left", QRect(-3000, -900, 600, 400), kFrame, {kScreen}, QPoint(4, 24)},
        // Only a sliver of the title bar on the screen is too little to grab.
        PlacementCase {"sliver_left", QRect(-590, 150, 600, 400), kFrame, {kScreen}, QPoint(4, 150)},
        PlacementCase {
            "on_second_screen", QRect(1500, 100, 600, 400), kFrame, {kScreen, kRightScreen}, QPoint(1500, 100)},
        PlacementCase {
            "nearest_is_second", QRect(3000, 100, 600, 400), kFrame, {kScreen, kRightScreen}, QPoint(1700, 100)},
        // No window manager: no frame, the client's top strip is what counts.
        PlacementCase {"no_frame_on_screen", QRect(0, 0, 600, 400), QMargins(), {kScreen}, QPoint(0, 0)},
        PlacementCase {"no_frame_below", QRect(100, 760, 600, 400), QMargins(), {kScreen}, QPoint(100, 368)},
        PlacementCase {"larger_than_screen", QRect(-50, -50, 2000, 1000), kFrame, {kScreen}, QPoint(4, 24)},
        PlacementCase {"no_screens", QRect(-50, -50, 600, 400), kFrame, {}, QPoint(-50, -50)}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
