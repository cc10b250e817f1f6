#pragma once

#include <vector>

#include "board/engine/camps/CampBase.h"

/// The grid of the creature camp, where the player paints tiles and fills dioramas with statues.
class CreatureCamp final : public CampBase {
public:
    CreatureCamp();

    void InitGrid() override;
    void Release() override;

    /// Paintings and flips are counted, and reported together.
    void AddPaintingEventCount() { ++_paintingCount; }
    void AddRotatingEventCount() { ++_rotatingCount; }
    void SendAccumulatedAppEvent();

    /// The silhouettes on an area's statue cells.
    int GetShilhouetteCount(int areaID) const;
    CellList GetForgottenStatueCell() const;
    /// Of the silhouettes that open an area.
    CellList GetDioramaSilhouetteStatueCell() const;
    CellList GetDioramaStatueCell() const;
    /// Decorates the front edge of the areas.
    void DioramaClear(const std::vector<int>& areaIDs);
    /// Where the first quest that waits to be collected is; zero when there is none.
    Vec3 FindCleardQuest() const;

private:
    int _paintingCount = 0;
    int _rotatingCount = 0;
};
