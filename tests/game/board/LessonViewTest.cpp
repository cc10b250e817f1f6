#include <gtest/gtest.h>

#include "board/engine/lessons/LessonView.h"

namespace {

struct Fit {
    const char* what;
    float aspect;
    Rect area;
    LessonView expected;
};

// A lesson that looks at (1422, 2000) from size 500; the frame is 80% of the view each way.
constexpr LessonView Wanted{{1422, 2000}, 500};
constexpr float Landscape = 1280.0f / 800;
constexpr float Portrait = 720.0f / 1280;

TEST(LessonViewTest, MovesOrWidensOnlyAsFarAsTheCellsNeed) {
    const Fit fits[] = {
        {"what fits stays", Landscape, {{1300, 1900}, {1986, 2100}}, Wanted},
        // The frame reaches 225 either side in portrait: the 300 wide area moves the view 400 - 225 = 175 along.
        {"a narrow window moves the view", Portrait, {{1722, 1950}, {2022, 2050}}, {{1797, 2000}, 500}},
        // 700 across needs a frame of 350 either side: a size of 350 / 0.8 / aspect.
        {"an area wider than the frame widens it",
         Portrait,
         {{1300, 1950}, {2000, 2050}},
         {{1650, 2000}, 350 / 0.8f / Portrait}},
        {"a tall area widens it upwards", Landscape, {{1400, 1000}, {1500, 3000}}, {{1422, 2000}, 1250}},
        {"below the view it moves down", Landscape, {{1400, 1500}, {1500, 1560}}, {{1422, 1900}, 500}},
    };
    for (const Fit& fit : fits) {
        SCOPED_TRACE(fit.what);
        const LessonView view = FitLessonView(Wanted, fit.aspect, LessonFrame, fit.area);
        EXPECT_NEAR(view.centre.x, fit.expected.centre.x, 0.01);
        EXPECT_NEAR(view.centre.y, fit.expected.centre.y, 0.01);
        EXPECT_NEAR(view.size, fit.expected.size, 0.01);
        EXPECT_TRUE(ShowsWhole({view.centre, view.size + 0.01f}, fit.aspect, LessonFrame, fit.area));
    }
}

TEST(LessonViewTest, NeverComesCloserThanWanted) {
    const LessonView far{{1422, 2000}, 900};
    EXPECT_EQ(FitLessonView(far, Portrait, LessonFrame, {{1400, 1990}, {1450, 2010}}), far);
    EXPECT_EQ(FitLessonView(far, Portrait, LessonFrame, {}), far) << "no cell, no move";
}

// On a screen of the reference width and wider the frame's margins are the HUD's button columns. A window taller than
// wide has a narrower screen, 900 units across at 720 x 1280, on which the columns, 130 units each, take more than the
// frame's margin: the frame narrows with them, so that a cell at the frame's edge does not stand under the lock.
TEST(LessonViewTest, InAWindowTallerThanWideTheFrameKeepsInsideTheButtonColumns) {
    EXPECT_EQ(LessonFrameOn({1280, 800}), LessonFrame);
    EXPECT_EQ(LessonFrameOn({1280, 960}), LessonFrame);
    const Vec2 upright = LessonFrameOn({900, 1600});
    EXPECT_NEAR(upright.x, 1 - 260.0f / 900, 1e-5);
    EXPECT_EQ(upright.y, LessonFrame.y);

    // A cell 70 units in from the side of the view that the lesson wants: inside the plain frame, under the column.
    const float half = Wanted.size * Portrait;
    const Rect cell{{Wanted.centre.x - half + 70, 1950}, {Wanted.centre.x - half + 190, 2050}};
    EXPECT_TRUE(ShowsWhole(Wanted, Portrait, LessonFrame, cell));
    EXPECT_FALSE(ShowsWhole(Wanted, Portrait, upright, cell));
    const LessonView fitted = FitLessonView(Wanted, Portrait, upright, cell);
    EXPECT_TRUE(ShowsWhole({fitted.centre, fitted.size + 0.01f}, Portrait, upright, cell));
    EXPECT_EQ(fitted.size, Wanted.size);
    EXPECT_LT(fitted.centre.x, Wanted.centre.x);
}

}  // namespace
