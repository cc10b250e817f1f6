#include <memory>

#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/objects/SCampObjectData.h"
#include "scenes/Lobby.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"

namespace {

using HudGivesWayTest = PlayTest;

// A bubble may come to rest under the buttons of the left column, as one that a cleared island throws home may: while
// it lies there the button over it lets touches through to it, as the top bars do, and takes them again once it has
// gone.
TEST_F(HudGivesWayTest, ALeftColumnButtonOverABubbleLetsTouchesThrough) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 0.5");
    for (const char* part : {"navigateLock", "questButton"}) {
        SCOPED_TRACE(part);
        SceneObject& button = *Lobby::Registered()->Object().FindDescendant(part);
        button.SetActive(true);
        Drive("wait 0.2");
        const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(button));
        EXPECT_TRUE(WidgetSystem::Current().HitTest(centre));

        // The bubble's glass stands a little above its place.
        const Vec2 place = CampEngine::WorldCamera().ScreenToWorld(centre) - Vec2(0, 10);
        const auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
        auto& floating = CampEngine::Mod_FloatingObjectMgr();
        const auto bubble =
            floating.AddObject(eFloatingObjType::BUBBLE, Vec3(place, -10), SFloatingData::Objects{record});
        ASSERT_TRUE(bubble);
        Drive("wait 0.5");
        EXPECT_FALSE(WidgetSystem::Current().HitTest(centre));

        floating.RemoveFloatingObject(*bubble);
        Drive("wait 0.5");
        EXPECT_TRUE(WidgetSystem::Current().HitTest(centre));
    }
}

}  // namespace
