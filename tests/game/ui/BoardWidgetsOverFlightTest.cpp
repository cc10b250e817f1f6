#include <algorithm>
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

const std::vector<std::string> BoardWidgets{"PotionGauge",        "UIRemainTimer", "UIAreaUnlock", "TabToUnlcokArea",
                                            "TabToUnlcokPremium", "HarvestGauge",  "ChestIsland",  "FloatingObj",
                                            "BlackHole",          "ObjectArrow"};

/// The canvases of the board's widgets that are kept readable, as their templates make them.
class ReadableCanvases {
public:
    ReadableCanvases() {
        for (const std::string& name : BoardWidgets) {
            const Handle<SceneObject> widget = Made(name);
            int readables = 0;
            for (const Handle<ReadableOnBoard>& readable :
                 widget->GetComponentsInChildren<ReadableOnBoard>(Search::All)) {
                const Handle<Canvas> canvas = readable->Object().GetComponent<Canvas>();
                EXPECT_TRUE(canvas) << name;
                if (canvas) _canvases.push_back({name, canvas});
                ++readables;
            }
            EXPECT_GT(readables, 0) << name;
        }
    }
    ~ReadableCanvases() {
        for (const Handle<SceneObject>& each : _made) each->Destroy();
    }

    Handle<SceneObject> Made(const std::string& name) {
        return _made.emplace_back(Template::Get(name).InstantiateInactive());
    }
    /// The parts drawn under `path` of template `name`, which must draw something.
    std::vector<Handle<Renderer>> PartsOf(const std::string& name, const std::string& path = {}) {
        const Handle<SceneObject> made = Made(name);
        const Handle<SceneObject> root = path.empty() ? made : made->FindDescendant(path);
        EXPECT_TRUE(root) << name << "/" << path;
        if (!root) return {};
        auto parts = root->GetComponentsInChildren<Renderer>(Search::All);
        EXPECT_FALSE(parts.empty()) << name << "/" << path;
        return parts;
    }

    struct Named {
        std::string name;
        Handle<Canvas> canvas;
    };
    const std::vector<Named>& Canvases() const { return _canvases; }

private:
    std::vector<Handle<SceneObject>> _made;
    std::vector<Named> _canvases;
};

}  // namespace

// What flies over the board (the orbs that fill a dead cell's gauge, the star over a merge's bonus thing) passes under
// every widget that the board keeps readable: a count, a time or a button it flies across stays whole on top, so
// that the player reads it as it changes.
TEST_F(BoardWidgetsOverFlightTest, EveryReadableWidgetOnTheBoardIsDrawnOverWhatFliesAcrossIt) {
    ReadableCanvases widgets;
    for (const std::string& flight : {"EffPurifyTrail", "EffPurifyTrail_Event", "EffBonusObject"}) {
        for (const Handle<Renderer>& part : widgets.PartsOf(flight)) {
            for (const auto& [name, canvas] : widgets.Canvases()) {
                EXPECT_LT(PlaceOf(*part), PlaceOf(*canvas))
                    << part->Object().Name() << " of " << flight << " is drawn over " << name;
            }
        }
    }
}

// What points the player at the board (a lesson's hand and the thing it carries, the arrows over things and at the
// view's edge, the hand that asks for a double tap) is drawn over the widgets: a plate or a gauge on its way never
// hides the pointer that the player is to follow. The name over an arrow or a bubble is that mark's own words, and
// stays over it.
TEST_F(BoardWidgetsOverFlightTest, TheMarksThatPointAtTheBoardAreDrawnOverItsWidgetsAndUnderTheirOwnNames) {
    ReadableCanvases widgets;
    const std::vector<std::string> namesOfMarks{"ObjectArrow", "FloatingObj"};
    const std::vector<std::tuple<std::string, std::string>> marks{{"TutorialAnimation_1", "hand"},
                                                                  {"TutorialDim", "hand"},
                                                                  {"EffectArrow", ""},
                                                                  {"EffectEdgeArrow", ""},
                                                                  {"EffectDoubleTab", ""}};
    for (const auto& [mark, path] : marks) {
        for (const Handle<Renderer>& part : widgets.PartsOf(mark, path)) {
            for (const auto& [name, canvas] : widgets.Canvases()) {
                if (std::ranges::count(namesOfMarks, name) > 0) {
                    EXPECT_LT(PlaceOf(*part), PlaceOf(*canvas))
                        << part->Object().Name() << " of " << mark << " is drawn over the words of " << name;
                } else {
                    EXPECT_GT(PlaceOf(*part), PlaceOf(*canvas))
                        << part->Object().Name() << " of " << mark << " is drawn under " << name;
                }
            }
        }
    }
}
