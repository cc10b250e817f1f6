#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/text/Base64.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "save/DataManager.h"
#include "save/storage/ContainerKind.h"
#include "save/storage/SaveStorage.h"
#include "support/PlayTest.h"

namespace {

/// A save keeps the bytes of the records that did not change since the one before, and the compressed form and text of
/// the containers that came out the same; what it stores, in the preferences and in the day's file, must still be what
/// the state encoded afresh gives, after every kind of play.
class SavedBytesTest : public PlayTest {
protected:
    void SaveAndCompare(std::string_view after) {
        SCOPED_TRACE(after);
        Drive("save");
        const DataManager& data = Global::DataMgr();
        for (const ContainerKind& kind : ContainerKind::All()) {
            const ContainerKind::Pointer container = kind.operations.get(data);
            if (!container) continue;
            const Bytes afresh = kind.operations.serialize(*container, nullptr);
            const std::optional<Bytes> stored = Base64::TryDecode(PlayerPrefsManager::GetString(kind.key));
            ASSERT_TRUE(stored) << kind.key;
            EXPECT_TRUE(*stored == afresh) << kind.key;
            EXPECT_TRUE(SaveStorage::NewestFileEntry(kind.key) == afresh) << kind.key << " in the day's file";
        }
    }
};

TEST_F(SavedBytesTest, EverySaveStoresWhatTheStateEncodedAfreshGives) {
    Drive("lobby");
    SaveAndCompare("the load");
    // Merges, moves, harvests, heals, hatches and walks, as a player makes them.
    Drive("autoplay mission 6 within 3000");
    SaveAndCompare("play up to mission 6");
    Drive("store success\nstore buy quillmara_diamondpack_1\nuntil storeOpen == 0 within 5\nwait 2");
    SaveAndCompare("a purchase");
    Drive("wait 20");
    SaveAndCompare("creatures walking");
    Drive("bubble 1100101 3\nwait 2\nmagnet\nwait 2\ntap-floating\nwait 3");
    SaveAndCompare("bubbles");
    Drive("heal-island\nwait 3");
    SaveAndCompare("a healed island");
    Drive("event-points 200\ncamp EVENT\nuntil camp == EVENT within 10\nopen-area 1\nwait 3");
    SaveAndCompare("the event camp");
    Drive("camp SUB_CREATURE\nuntil camp == SUB_CREATURE within 10\nwait 3");
    SaveAndCompare("the creature camp");
    Drive("camp MAIN\nuntil camp == MAIN within 10\nwait 3");
    SaveAndCompare("back in the main camp");
    Drive("relaunch 60\nlobby");
    SaveAndCompare("a load of the save");
    Drive("autoplay mission 7 within 3000");
    SaveAndCompare("play after the load");
    // Objects put down and saved, then changed only in their behaviours' records: a nest's and a globe's eggs, the
    // snow's time to grow, a tree harvested. A chest opened leaves its cell.
    Drive("skip-lessons\nset-value consume_confirm 0\nwait 3");
    const Json::Array free = State("emptyCells").Elements();
    const int ids[] = {1300101, 1600201, 1421701, 1402401, 1100102};
    ASSERT_GE(free.size(), std::size(ids));
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        cells.push_back(fmt::format("{} {}", free[i].Elements()[0].AsInt(), free[i].Elements()[1].AsInt()));
        Drive(fmt::format("put {} {}", cells.back(), ids[i]));
    }
    Drive("wait 2");
    for (int step = 0; step < 6 && State("popup").AsString() == "Popup_Dialogue"; ++step) {
        Drive("click-if next\nclick-if check\nwait 1");
    }
    SaveAndCompare("new objects put down");
    // Each is brought into view before it is tapped, as a player would pan to it; the tree is tapped twice, as a
    // player harvests it.
    Drive(
        fmt::format("look-at-cell {chest} 500\nwait 0.5\ntap-cell {chest}\nwait 2\nexpect-cell {chest} 0\n"
                    "look-at-cell {nest} 500\nwait 0.5\ntap-cell {nest}\nwait 2\n"
                    "look-at-cell {globe} 500\nwait 0.5\ntap-cell {globe}\nwait 2\n"
                    "look-at-cell {tree} 500\nwait 0.5\ntap-cell {tree}\nwait 0.1\ntap-cell {tree}\nwait 5",
                    fmt::arg("chest", cells[0]), fmt::arg("nest", cells[1]), fmt::arg("globe", cells[2]),
                    fmt::arg("tree", cells[4])));
    SaveAndCompare("a chest, a nest and a globe opened, a tree harvested and the snow growing");
    // A creature tired out and napping, and the game started over within the process.
    Drive("stamina 1 0\nuntil sleepers > 0 within 60\nwait 5");
    SaveAndCompare("a creature's nap");
    Drive("restart\nlobby");
    SaveAndCompare("a restart within the process");
    // Seals' records are made with them, their clocks run, and their time runs out.
    Drive("fill 1100104\nwait 2");
    SaveAndCompare("seals on every free cell");
    Drive("skip 3700\nwait 2");
    SaveAndCompare("the seals' hour over");
}

}  // namespace
