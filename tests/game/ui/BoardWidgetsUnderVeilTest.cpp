#include <vector>

#include <gtest/gtest.h>

#include "base/Owner.h"
#include "board/engine/CampEngine.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"
#include "support/PlayTest.h"
#include "ui/world/ReadableOnBoard.h"
#include "ui/world/UIAreaUnlock.h"

namespace {

using BoardWidgetsUnderVeilTest = PlayTest;

std::vector<Handle<UIAreaUnlock>> ShownGauges() {
    std::vector<Handle<UIAreaUnlock>> shown;
    for (const Handle<UIAreaUnlock>& gauge : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
        if (gauge->Object().IsActive()) shown.push_back(gauge);
    }
    return shown;
}

float ShadeOf(const UIAreaUnlock& gauge) {
    return WidgetTree::StyleOf(gauge.Object()).shade;
}

// The "Creature Power to open: hatch creatures" gauges are drawn over the lesson's veil, so that the orbs flying under
// them never hide their count. While the lesson's hand shows they darken with the land all the same, and light up again
// once the move is made: bright over the veil, they read as what the lesson is about. Dark, they still read: their
// plate stays nearly whole behind the words, which keep enough light to stand out from it.
TEST_F(BoardWidgetsUnderVeilTest, ThePowerGaugesDarkenWithTheLandWhileALessonsHandShows) {
    Drive(
        "resize 1280 800\nlobby\nskip-lessons\nset-value TUTORIALMISSION7 \"\"\nlook-at-cell 17 16 1100\nwait 0.3\n"
        "mission 7\nuntil conversation == Tutorial_Start_7 within 30\nwait 0.5\nclick next\nclick check\nwait 1.5");
    const std::vector<Handle<UIAreaUnlock>> gauges = ShownGauges();
    ASSERT_FALSE(gauges.empty());
    for (const Handle<UIAreaUnlock>& gauge : gauges) {
        EXPECT_LT(ShadeOf(*gauge), 0.5f) << "a gauge shows bright";
        const WidgetStyle words = WidgetTree::StyleOf(*gauge->Object().FindDescendant("caption"));
        EXPECT_GE(words.shade, 0.45f) << "its words are too dark to read";
        // As much as the bands leave of it.
        const float shown = gauge->Object().GetComponent<ReadableOnBoard>()->Alpha();
        EXPECT_GE(words.opacity, 0.8f * shown - 0.001f) << "the veiled land shows through its words";
    }
    Drive("follow-hand\nwait 0.5");
    for (const Handle<UIAreaUnlock>& gauge : gauges) EXPECT_FLOAT_EQ(ShadeOf(*gauge), 1) << "a gauge stays dark";
}

// A widget whose place is one that the veil leaves lit is part of what the player is to look at, and stays bright.
TEST_F(BoardWidgetsUnderVeilTest, AWidgetOverALitPlaceStaysBright) {
    Drive("lobby\nskip-lessons\nmission 5\nwait 4\nlook-at-cell 17 16 1100\nwait 0.5");
    const std::vector<Handle<UIAreaUnlock>> gauges = ShownGauges();
    ASSERT_GE(gauges.size(), 1u);
    const Vec2 place(gauges.front()->Object().Position());
    const Owner veil;
    ReadableOnBoard::DimWithBoard({Rect{place - Vec2(1), place + Vec2(1)}}, 0.3f, veil);
    Drive("wait 0.2");
    EXPECT_FLOAT_EQ(ShadeOf(*gauges.front()), 1);
    // Those that it darkens keep enough light for their words to read.
    for (size_t i = 1; i < gauges.size(); ++i) EXPECT_FLOAT_EQ(ShadeOf(*gauges[i]), 0.45f);
}

// What the player has just tapped is what they look at: a gauge whose place falls over it steps off it while it is
// selected, and goes back to its place once it is not.
TEST_F(BoardWidgetsUnderVeilTest, AGaugeStepsOffTheThingThePlayerHasSelected) {
    Drive(
        "lobby\nskip-lessons\nmission 5\nwait 4\nclear-cell 17 15\nput 17 15 1110101\nlook-at-cell 17 15 1100\nwait 1");
    const std::vector<Handle<UIAreaUnlock>> gauges = ShownGauges();
    ASSERT_FALSE(gauges.empty());
    SceneObject& gauge = gauges.front()->Object();
    const Widget& plate = *gauge.FindDescendant("tap")->GetComponent<Widget>();
    Drive("tap-cell 17 15\nwait 0.3");
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    ASSERT_TRUE(selected);
    ASSERT_EQ(selected->ObjectID(), 1110101);
    const Rect picture = *selected->NewSkin()->GetSpriteRenderer()->Bounds();
    // As an area's place can, on the land behind: just over the top of the thing.
    gauge.SetPosition(Vec3(picture.Centre().x, picture.max.y, gauge.Position().z));
    Drive("wait 0.3");
    EXPECT_FALSE(plate.WorldRect().Overlaps(picture)) << "the gauge hides the selected thing";

    Drive("tap-cell 17 15\nwait 0.3");
    if (CampEngine::SelectedObject()) CampEngine::DeselectCurrentObject();
    Drive("wait 0.3");
    EXPECT_TRUE(plate.WorldRect().Contains(Vec2(picture.Centre().x, picture.max.y)))
        << "the gauge left its place for good";
}

}  // namespace
