#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/drawing/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Canvas.h"
#include "support/GameTest.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

using BoardWidgetsOverFlightTest = GameTest;

using DrawPlace = std::tuple<SortingLayer, int>;

DrawPlace PlaceOf(const Renderer& renderer) {
    return {renderer.GetSortingLayer(), renderer.SortingOrder()};
}

}  // namespace

// What flies over the board (the orbs that fill a dead cell's gauge, the star over a merge's bonus thing) passes under
// every widget that the board keeps readable: a count, a time or a button it flies across stays whole on top, so
// that the player reads it as it changes.
TEST_F(BoardWidgetsOverFlightTest, EveryReadableWidgetOnTheBoardIsDrawnOverWhatFliesAcrossIt) {
    const std::vector<std::string> widgets{"PotionGauge",        "UIRemainTimer", "UIAreaUnlock", "TabToUnlcokArea",
                                           "TabToUnlcokPremium", "HarvestGauge",  "ChestIsland",  "FloatingObj",
                                           "BlackHole",          "ObjectArrow"};
    const std::vector<std::string> flights{"EffPurifyTrail", "EffPurifyTrail_Event", "EffBonusObject"};
    std::vector<Handle<SceneObject>> made;
    for (const std::string& flight : flights) {
        const Handle<SceneObject> flying = Template::Get(flight).InstantiateInactive();
        made.push_back(flying);
        const auto flyingParts = flying->GetComponentsInChildren<Renderer>(Search::All);
        ASSERT_FALSE(flyingParts.empty()) << flight;
        for (const std::string& name : widgets) {
            const Handle<SceneObject> widget = Template::Get(name).InstantiateInactive();
            made.push_back(widget);
            int readables = 0;
            for (const Handle<ReadableOnBoard>& readable :
                 widget->GetComponentsInChildren<ReadableOnBoard>(Search::All)) {
                const Handle<Canvas> canvas = readable->Object().GetComponent<Canvas>();
                ASSERT_TRUE(canvas) << name;
                ++readables;
                for (const Handle<Renderer>& part : flyingParts) {
                    EXPECT_LT(PlaceOf(*part), PlaceOf(*canvas))
                        << part->Object().Name() << " of " << flight << " is drawn over " << name;
                }
            }
            EXPECT_GT(readables, 0) << name;
        }
    }
    for (const Handle<SceneObject>& each : made) each->Destroy();
}
