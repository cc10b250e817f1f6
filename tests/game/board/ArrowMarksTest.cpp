#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "support/PlayTest.h"

namespace {

using ArrowMarksTest = PlayTest;

constexpr int LifeSpark = 1200101;

Handle<CampObjectBase> On(int x, int y) {
    return CampEngine::GetCampCellOnCoordinate({x, y})->Campobject();
}

// Two sparks side by side both wear an arrow, their names' pills across each other. Each name stays straight over
// its own arrow: one that gave way to the other stood far from the thing that it names.
TEST_F(ArrowMarksTest, AnArrowsNameStaysOverItsArrowBesideAnotherArrow) {
    Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 15 {0}\nput 18 15 {0}\nlook-at-cell 18 15 900",
                      LifeSpark));
    const auto nameFromMark = [](const CampObjectBase& spark) {
        const Handle<SceneObject> word = spark.Pivot().FindDescendant("arrowWord");
        EXPECT_TRUE(word && spark.ShownGuidePosition());
        return word ? Widget::Of(*word).WorldRect().Centre() - Vec2(*spark.ShownGuidePosition()) : Vec2(0);
    };
    const std::vector<Handle<CampObjectBase>> sparks{On(17, 15), On(18, 15)};
    ASSERT_TRUE(sparks[0] && sparks[1]);
    // Where the name stands over a lone arrow.
    sparks[0]->ShowArrowGuid();
    Drive("wait 1");
    const Vec2 alone = nameFromMark(*sparks[0]);
    sparks[1]->ShowArrowGuid();
    Drive("wait 1");
    for (const Handle<CampObjectBase>& spark : sparks) {
        const Vec2 name = nameFromMark(*spark);
        EXPECT_NEAR(name.x, alone.x, 1);
        EXPECT_NEAR(name.y, alone.y, 1);
    }
}

// The idle hint's arrow goes to a spark that the player sees whole: not to the first one when that one lies at the
// edge of the land, beside the cloud that its drawing spills over.
TEST_F(ArrowMarksTest, TheIdleHintsArrowStandsOverASparkInTheOpen) {
    Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 16 16 {0}\nput 18 16 {0}\nlook-at-cell 18 15 700",
                      LifeSpark));
    // Putting the first one showed its discovery arrow; the hint comes when none shows.
    On(16, 16)->HideArrowGuide();
    ASSERT_FALSE(On(18, 16)->IsArrowGuideShown());
    CampEngine::Mod_CampMgr().ShowUserIdle();
    EXPECT_TRUE(On(18, 16)->IsArrowGuideShown());
    EXPECT_FALSE(On(16, 16)->IsArrowGuideShown());
}

}  // namespace
