#include "platform/Placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect client;
    QMargins frame;
    QList<QRect> screens;
    QPoint expected;
};

class KeepTitleBarOnScreenTest : public testing::TestWithParam<PlacementCase> { };

TEST_P(KeepTitleBarOnScreenTest, PlacesTheClientArea)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(KeepTitleBarOnScreen(c.client, c.frame, c.screens), c.expected);
}

const QMargins kFrame(4, 24, 4, 4);  // a title bar 24 high, borders of 4
const QRect kScreen(0, 0, 1024, 768);
const QRect kRightScreen(1024, 0, 1280, 1024);

INSTANTIATE_TEST_SUITE_P(Cases, KeepTitleBarOnScreenTest,
    testing::Values(PlacementCase {"on_screen", QRect(200, 150, 600, 400), kFrame, {kScreen}, QPoint(200, 150)},
        // Off the bottom but the title bar is there: the user can still drag it.
        PlacementCase {"body_off_bottom", QRect(200, 700, 600, 400), kFrame, {kScreen}, QPoint(200, 700)},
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
