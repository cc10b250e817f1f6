#pragma once

#include <memory>
#include <string>

struct Raw_CCLandUnlockData;
struct Raw_EventLandUnlockData;

/// How an area of an event camp or of the creature camp looks, and its category.
struct EventLandUnlockSpec {
    static std::shared_ptr<EventLandUnlockSpec> Parse(const Raw_EventLandUnlockData& row);
    static std::shared_ptr<EventLandUnlockSpec> Parse(const Raw_CCLandUnlockData& row);

    /// Takes the row's tile picture.
    void OverwriteSkinData(const Raw_EventLandUnlockData& row);
    std::string ToString() const;

    std::string TileImageID;
    int AreaCategory = 0;
    /// These two are the creature camp's.
    std::string LandColor;
    int LandDeco = 0;
};
