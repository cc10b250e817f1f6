#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "save/camps/SideCampData.h"

/// The progress of one diorama: a group of areas whose silhouettes the player fills with creatures.
struct SCCDioramaData : SerializeDataBase {
    SCCDioramaData() = default;
    SCCDioramaData(int dioramaID, std::int64_t startTickUTC) : DioramaID(dioramaID), StartTickUTC(startTickUTC) {}

    std::string ToString() const override { return {}; }
    void Clear() override;

    int DioramaID = 0;
    /// The areas that have been given a creature.
    OrderedSet<int> AreaIds;
    /// When the first one was.
    std::int64_t StartTickUTC = 0;

    CODEC_FIELDS(DioramaID, AreaIds, StartTickUTC)
};

/// The creature camp's board and its dioramas.
struct SSubCreatureCampData : SideCampData, Cloneable<SSubCreatureCampData> {
    std::string ToString() const override;
    void Clear() override;

    /// Both are false where there is no cell.
    bool TrySetCellPaint(int x, int y, std::string paint, int decoLv);
    bool TrySetDioramaClearCell(int x, int y);
    bool IsGoalAreaCellDeactivated(int areaID) const;

    int GetObjectCount(int objectID) const;
    /// Whether the camp's quest object stands on it.
    bool IsExistsQObject() const;
    /// Whether any silhouette asks for a creature.
    bool IsExistCCSilhouette() const;

    /// Notes and reports a creature given in an area of the diorama.
    void SetDioramaArea(int dioramaID, int areaID);
    bool IsOpenDioramaArea(int areaID) const;
    bool IsAllOpenDioramaArea(const std::vector<int>& areaIDs) const;
    /// Whether the areas hold exactly as many cleared cells as a finished diorama has.
    bool IsClearDioramaPatch(const std::vector<int>& areaIDs) const;
    /// Reports the diorama as done every time that it answers true.
    bool IsCompleteDioramaArea(int dioramaID) const;

    RecordList<SCCDioramaData> DioramaDatas;

    CODEC_FIELDS(Cells, UserUnlockAreas, Objects, UserGoalAreasActivated, DioramaDatas)
};

/// The container of the creature camp.
struct MPSubCreatureCamp : ContainerBase, Cloneable<MPSubCreatureCamp> {
    MPSubCreatureCamp();

    /// A replaced record may be none.
    void Clear() override {
        if (Data) Data->Clear();
    }

    std::shared_ptr<SSubCreatureCampData> Data = std::make_shared<SSubCreatureCampData>();

    CODEC_FIELDS(Data)
};
