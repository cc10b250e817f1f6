#pragma once

#include <optional>

#include "base/Geometry.h"

/// The camps on the board, as the floors below it reach them. The board's camp manager provides it once it is made;
/// what needs the board's modules answers as if there were no camp while the engine has none.
class CampRoster {
public:
    virtual ~CampRoster() = default;

    /// Opens an area of the camp being played, with the snowflakes it cost; false when it was open already.
    virtual bool OpenCampArea(int areaID, int snowflakeCount) = 0;
    /// Where the camp being played shows the cell; empty when there is no camp or no such cell.
    virtual std::optional<Vec3> CellDisplayPos(int x, int y) const = 0;
    /// Whether the main camp is playing its mission-clear effect; empty outside a camp session or without a main camp.
    virtual std::optional<bool> IsMainCampClearMissionEffect() const = 0;
    /// Sends the app event of the visit to the creature camp, when there is one.
    virtual void SendCreatureCampVisit() = 0;
    /// Sends the app event of an area that the player has just opened with its ready button.
    virtual void SendAreaOpened(int areaID) = 0;
    /// Brings an area of the camp being played that has just opened into the part of the view that the HUD leaves
    /// open, so that the player sees the land they opened; nothing when there is no camp or it shows there already.
    virtual void ShowOpenedArea(int areaID) = 0;
};
