#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "driver/Gallery.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "support/PlayTest.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/popups/chain/ChainInfoSlot.h"

namespace {

/// The card collection's pages and the chain popup, wide and held upright: there the windows change their shape
/// rather than shrink, and their parts move into other places.
class UprightCardsAndChainTest : public PlayTest {
protected:
    struct Part {
        std::string path;
        Rect rect;
    };

    /// Wide, upright, upright with a taller canvas, and a squarer wide window.
    static constexpr Vec2Int Shapes[] = {{1280, 720}, {720, 1280}, {960, 1280}, {1024, 768}};

    /// Opens a page of the gallery in a launch whose window has this size.
    void OpenAt(Vec2Int size, const std::string& page) {
        Game().SetLaunchSize(size);
        Gallery::Open(Game(), Gallery::AllPages().at(page));
    }

    /// The shown popup of this name, which fits the screen at its full size.
    static SceneObject& Popup(std::string_view name) {
        for (const Handle<AbstractPopup>& popup : World::Current().Scenes().FindAll<AbstractPopup>()) {
            if (popup->Object().Name() != name) continue;
            EXPECT_EQ(popup->Object().LocalScale(), Vec2(1)) << name << " is shrunk to fit";
            return popup->Object();
        }
        throw std::runtime_error(fmt::format("{} is not shown", name));
    }

    /// These parts, each made visible, as they stand once laid out.
    std::vector<Part> Shown(const std::vector<SceneObject*>& objects) {
        for (SceneObject* object : objects) object->SetActive(true);
        Drive("wait 0.1");
        std::vector<Part> parts;
        parts.reserve(objects.size());
        for (SceneObject* object : objects) parts.push_back({object->Path(), Widget::Of(*object).WorldRect()});
        return parts;
    }

    /// The parts of these names under `root`.
    static std::vector<SceneObject*> Named(SceneObject& root, std::initializer_list<std::string_view> names) {
        std::vector<SceneObject*> parts;
        for (const std::string_view name : names) parts.push_back(&Find(root, name));
        return parts;
    }

    static std::vector<SceneObject*> ChildrenOf(SceneObject& root, std::string_view name) {
        return Find(root, name).Children();
    }

    static Rect RectOf(SceneObject& root, std::string_view name) { return Widget::Of(Find(root, name)).WorldRect(); }

    static void ExpectApartWithin(const Rect& room, const std::vector<Part>& parts) {
        constexpr float Tolerance = 0.5f;
        const Rect loose{room.min - Tolerance, room.max + Tolerance};
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(loose.Intersection(parts[i].rect), parts[i].rect) << parts[i].path << " leaves its room";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(parts[i].rect.Overlaps(parts[j].rect)) << parts[i].path << " lies over " << parts[j].path;
            }
        }
    }

private:
    static SceneObject& Find(SceneObject& root, std::string_view name) {
        const Handle<SceneObject> found = root.FindDescendant(name);
        if (!found) throw std::runtime_error(fmt::format("no {}", name));
        return *found;
    }
};

std::string ShapeName(Vec2Int size) {
    return fmt::format("{}x{}", size.x, size.y);
}

// The album's head, its rewards, its sets and its tabs; upright, the rewards go into a band of one row under the
// sets, which keep three columns.
TEST_F(UprightCardsAndChainTest, TheAlbumsPartsStandApartInsideItsWindow) {
    Game().LaunchBlank();
    for (const Vec2Int shape : Shapes) {
        SCOPED_TRACE(ShapeName(shape));
        OpenAt(shape, "LumoraCollection");
        SceneObject& window = *Popup("LumoraCollection_Main").Find("window");
        ExpectApartWithin(Widget::Of(window).WorldRect(),
                          Shown(Named(window, {"seasonTitle", "timerLabel", "timer", "progress", "starBalance",
                                               "finalReward", "album", "tabAlbum", "tabStarStore", "btnTutorial"})));
        const std::vector<Part> rewards = Shown(ChildrenOf(window, "finalRewards"));
        ASSERT_EQ(rewards.size(), 4U);
        ExpectApartWithin(RectOf(window, "finalReward"), rewards);

        // The fifteen sets in three columns across the album, which scrolls down through their rows.
        const Rect album = RectOf(window, "album");
        const std::vector<Part> sets = Shown(ChildrenOf(window, "albumGrid"));
        ASSERT_EQ(sets.size(), 15U);
        ExpectApartWithin({{album.min.x, -INFINITY}, {album.max.x, INFINITY}}, sets);
        for (size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(sets[i].rect.min.x, sets[i % 3].rect.min.x) << sets[i].path;
        ExpectApartWithin(album, {sets[0], sets[1], sets[2]});
    }
}

// A set's page: its name, its nine cards, and the set itself with what it says of its prize; the star store's boxes;
// as many cards as a pack may hold, turned over, clear of the line that counts them and of the hint to go on.
TEST_F(UprightCardsAndChainTest, TheCardsAndBoxesOfAPageStandApartInsideItsRoom) {
    struct Page {
        const char* page;
        const char* popup;
        const char* room;
        /// A row or grid whose every child is one of the parts, with how many children it has.
        const char* grid;
        size_t cells;
        std::initializer_list<std::string_view> named;
    };
    const Page pages[] = {
        {"LumoraCollection-Set",
         "LumoraCollection_Main",
         "cardSet",
         "cards",
         9,
         {"setName", "btnBack", "header", "rewardStatus"}},
        {"LumoraCollection-StarStore", "LumoraCollection_Main", "starStore", "boxes", 3, {"title"}},
        {"LumoraCollection-CardOpen-Revealed",
         "LumoraCollection_CardOpen",
         "window",
         "cards",
         6,
         {"cardEarned", "tapContinue"}},
    };
    Game().LaunchBlank();
    for (const Vec2Int shape : Shapes) {
        for (const Page& page : pages) {
            SCOPED_TRACE(fmt::format("{} at {}", page.page, ShapeName(shape)));
            OpenAt(shape, page.page);
            SceneObject& room = *Popup(page.popup).FindDescendant(page.room);
            std::vector<SceneObject*> parts = ChildrenOf(room, page.grid);
            ASSERT_EQ(parts.size(), page.cells);
            std::ranges::copy(Named(room, page.named), std::back_inserter(parts));
            ExpectApartWithin(Widget::Of(room).WorldRect(), Shown(parts));
        }
    }
}

// Each level of a chain: its name, level, picture, hint and description one under the other inside it, and the
// levels inside the row, whose taller levels upright keep their descriptions at their size; the row's view shows
// each level whole or not at all.
TEST_F(UprightCardsAndChainTest, AChainsLevelsKeepTheirPartsApartInsideTheRow) {
    Game().LaunchBlank();
    for (const Vec2Int shape : Shapes) {
        for (const char* page : {"PopupChainInfo", "PopupChainInfo_Creature"}) {
            SCOPED_TRACE(fmt::format("{} at {}", page, ShapeName(shape)));
            OpenAt(shape, page);
            SceneObject& row = *Popup("PopupChainInfo").FindDescendant("slots");
            const Rect view = Widget::Of(row).WorldRect();
            int levels = 0;
            for (const Handle<ChainInfoSlot>& level : row.GetComponentsInChildren<ChainInfoSlot>()) {
                ++levels;
                const Rect slot = Widget::Of(level->Object()).WorldRect();
                EXPECT_GE(slot.min.y, view.min.y);
                EXPECT_LE(slot.max.y, view.max.y);
                // A sliver of a level at the view's edge does not read as more of the row: the view ends on an arrow.
                const float shown = slot.Intersection(view).Size().x;
                EXPECT_TRUE(shown <= 0.5f || shown >= slot.Size().x - 0.5f)
                    << level->Object().Path() << " shows " << shown << " of " << slot.Size().x;
                ExpectApartWithin(
                    slot,
                    Shown(Named(level->Object(), {"textName", "textLevel", "picture", "tapHint", "textDescription"})));
            }
            EXPECT_GE(levels, 5);
        }
    }
}

// A chain's descriptions read at one size, the largest at which all of them fit: the popup turned while open, in
// either way, the descriptions take the size that their new boxes give them.
TEST_F(UprightCardsAndChainTest, AChainsDescriptionsTakeTheirNewSizeWhenTheWindowTurns) {
    struct Turn {
        Vec2Int from;
        Vec2Int to;
    };
    Game().LaunchBlank();
    for (const Turn& turn : {Turn{Shapes[0], Shapes[1]}, Turn{Shapes[1], Shapes[0]}}) {
        SCOPED_TRACE(fmt::format("turned from {} to {}", ShapeName(turn.from), ShapeName(turn.to)));
        OpenAt(turn.from, "PopupChainInfo");
        Drive(fmt::format("resize {} {}\nwait 0.5", turn.to.x, turn.to.y));
        std::vector<float> sizes;
        for (const Handle<ChainInfoSlot>& level : Popup("PopupChainInfo").GetComponentsInChildren<ChainInfoSlot>()) {
            const Label& text = *level->Object().FindDescendant("textDescription")->GetComponent<Label>();
            if (text.Text() == "???") continue;
            sizes.push_back(text.ShownFontSize());
            EXPECT_FALSE(text.Overflows()) << text.Text();
            EXPECT_GE(WidgetSearch::ShownPixelSize(text), 12) << text.Text();
        }
        ASSERT_GE(sizes.size(), 3U);
        EXPECT_EQ(std::ranges::min(sizes), std::ranges::max(sizes));
    }
}

}  // namespace
