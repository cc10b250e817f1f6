/*
 * Builds the look and category of an area from an event camp row or a creature camp row. A skin
 * row can later replace the tile picture, while the category and the other values stay as they
 * were parsed.
 */
#include "data/specs/camps/EventLandUnlockSpec.h"

#include <fmt/format.h>

#include "data/raw/CreatureCampRows.h"
#include "data/raw/EventRows.h"

std::shared_ptr<EventLandUnlockSpec> EventLandUnlockSpec::Parse(const Raw_EventLandUnlockData& row) {
    // Leaves LandColor empty and LandDeco at 0, since only the creature camp's rows supply them.
    return std::make_shared<EventLandUnlockSpec>(OrEmpty(row.tileImageID), row.areaCategory);
}

std::shared_ptr<EventLandUnlockSpec> EventLandUnlockSpec::Parse(const Raw_CCLandUnlockData& row) {
    return std::make_shared<EventLandUnlockSpec>(OrEmpty(row.tileImageID), row.areaCategory, OrEmpty(row.landColor),
                                                 row.landDecoration);
}

void EventLandUnlockSpec::OverwriteSkinData(const Raw_EventLandUnlockData& row) {
    TileImageID = OrEmpty(row.tileImageID);
}

std::string EventLandUnlockSpec::ToString() const {
    return fmt::format("TileImageID : {}, AreaCategory : {}, LandColor : {}, LandDeco : {}", TileImageID, AreaCategory,
                       LandColor, LandDeco);
}
