/*
 * Opens pages from the gallery in a blank game, on a 1280 by 720 screen and on a 720 by 1280 one,
 * and compares the world rectangles of named parts with their window's and with each other.
 * Layouts lists the pages, EachShape turns each entry into its two screens, and the suite at the
 * end hands each resulting Layout to the one test body. That body sets the screen and start time
 * in the options before it launches the game.
 */
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "driver/Gallery.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "support/PlayTest.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/popups/PopupManager.h"

namespace {

struct Layout {
    // Width, then height, parted by a space: the test reads them with a stream, so "720 1280"
    // gives x 720 and y 1280.
    const char* screen;
    const char* page;
    /// The parts that must stand apart inside the window, below it.
    std::vector<const char*> parts;
    /// When the game starts, for a page that shows the event running then: the gachas' pages.
    std::optional<DateTime> at = std::nullopt;
};

// GoogleTest prints a failing case through this, as in "PopupGacha at 720 1280 on 2026-01-26". The
// date tells apart the two entries that share a page and a screen.
std::ostream& operator<<(std::ostream& out, const Layout& layout) {
    return out << layout.page << " at " << layout.screen
               << (layout.at ? " on " + layout.at->ToString("yyyy-MM-dd") : "");
}

/// A wide window laid out afresh for a screen held upright is not shrunk there, and its parts keep apart inside it,
/// as they do held wide.
class UprightWindowsTest : public PlayTest, public testing::WithParamInterface<Layout> {};

TEST_P(UprightWindowsTest, APageKeepsItsPartsApartInsideItsWindow) {
    const Layout& layout = GetParam();
    std::istringstream numbers(layout.screen);
    Vec2Int size;
    numbers >> size.x >> size.y;
    options.size = size;
    if (layout.at) options.desktop.startUtc = *layout.at;
    Game().LaunchBlank();
    Gallery::Open(Game(), Gallery::AllPages().at(layout.page));

    const auto popup = PopupManager::Registered()->CurrentPopup();
    ASSERT_TRUE(popup);
    const bool isUpright = size.y > size.x;
    // A scale of 1 means the popup was laid out for the upright screen rather than scaled down to
    // it. The wide run makes no claim about scale.
    if (isUpright) EXPECT_FLOAT_EQ(popup->Object().LocalScale().x, 1) << "the window shrinks to fit";
    const Handle<SceneObject> window = popup->Object().FindDescendant("window");
    ASSERT_TRUE(window);
    const Rect room = Widget::Of(*window).WorldRect();
    std::vector<Rect> rects;
    for (const char* path : layout.parts) {
        const Handle<SceneObject> part = window->Find(path);
        // Stopping at a missing part keeps rects in step with layout.parts, whose names the loop
        // below looks up by the same index.
        ASSERT_TRUE(part) << "no " << path;
        rects.push_back(Widget::Of(*part).WorldRect());
        // Cutting a part to the window gives back the same rectangle only when no edge of it lies
        // outside.
        EXPECT_EQ(room.Intersection(rects.back()), rects.back()) << path << " leaves the window";
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        // Starting after i takes each pair once and no part against itself: eight parts make 28
        // checks.
        for (size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(rects[i].Overlaps(rects[j])) << layout.parts[i] << " lies over " << layout.parts[j];
        }
    }
}

// The paths must exist in both shapes, since the wide and the upright case share one list.
std::vector<Layout> EachShape(const char* page, const std::vector<const char*>& parts,
                              std::optional<DateTime> at = std::nullopt) {
    return {{"1280 720", page, parts, at}, {"720 1280", page, parts, at}};
}

std::vector<Layout> Layouts() {
    std::vector<Layout> all;
    const auto add = [&](const std::vector<Layout>& layouts) { all.insert(all.end(), layouts.begin(), layouts.end()); };
    add(EachShape("PopupCreatureInfo", {"body/tabView", "body/totals", "body/wallet", "body/cards", "body/buySlot"}));
    add(EachShape("AncientTemple", {"body/keys", "body/timer", "body/help", "body/step", "body/tabs",
                                    "body/mainPage/steps", "body/mainPage/final"}));
    add(EachShape("AncientTemple-Shop", {"body/tabs", "body/shopPage/packs", "body/shopPage/free"}));
    // The pages over the path keep to it, clear of the final reward's panel.
    add(EachShape("AncientTemple-Reward", {"body/mainPage/final", "body/mainPage/rewardPage"}));
    add(EachShape("AncientTemple-Guaranteed", {"body/mainPage/final", "body/mainPage/guaranteedPage"}));
    add(EachShape("AncientTemple-FinalReward", {"body/mainPage/final", "body/mainPage/finalRewardPage"}));
    add(EachShape("PopupGacha", {"body/timeLeft", "body/tutorial", "body/track", "body/finalWell", "body/tabs",
                                 "body/questPage/days/day1", "body/questPage/days/day7", "body/questPage/quests"}));
    add(EachShape("PopupGacha-Draw",
                  {"body/track", "body/finalWell", "body/tabs", "body/drawPage/rewards", "body/drawPage/draw"}));
    add(EachShape("PopupGacha-Shop",
                  {"body/track", "body/finalWell", "body/tabs", "body/shopPage/ads", "body/shopPage/packs/pack1",
                   "body/shopPage/packs/pack2", "body/shopPage/packs/pack3"}));
    // The gacha pages come again with this start, and their lists differ from those above: the
    // quest page adds body/currency, the draw page adds body/drawPage/stars, and the shop page
    // leaves out body/track.
    const DateTime newYear(2026, 1, 26, 15);
    add(EachShape("PopupGacha",
                  {"body/currency", "body/timeLeft", "body/tutorial", "body/track", "body/finalWell", "body/tabs",
                   "body/questPage/days/day1", "body/questPage/days/day7", "body/questPage/quests"},
                  newYear));
    add(EachShape("PopupGacha-Draw",
                  {"body/track", "body/finalWell", "body/tabs", "body/drawPage/rewards", "body/drawPage/stars",
                   "body/drawPage/draw"},
                  newYear));
    add(EachShape("PopupGacha-Shop",
                  {"body/finalWell", "body/tabs", "body/shopPage/ads", "body/shopPage/packs/pack1",
                   "body/shopPage/packs/pack2", "body/shopPage/packs/pack3"},
                  newYear));
    return all;
}

// Cases are numbered from 0 in the order Layouts adds them, so even numbers are wide and odd ones
// upright.
INSTANTIATE_TEST_SUITE_P(Page, UprightWindowsTest, testing::ValuesIn(Layouts()));

}  // namespace
