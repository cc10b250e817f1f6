#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/codec/Fields.h"
#include "base/codec/Stamp.h"
#include "core/config/GameConst.h"

/// One cell of a camp's ground. The board's cell holds this record; every change goes through a setter, which takes
/// a new stamp, so that a save writes again only the cells that changed.
class CampCellData {
public:
    CampCellData() = default;
    CampCellData(int areaSeq, int posX, int posY, bool needsHeal, int requiredHeal, bool disabled, bool dummy);

    bool IsCloudedCell() const { return _cloudUnlockSequence > 0; }
    std::string ToString() const;

    /// On a mission island, the mission level or the level template's id.
    int Areaid() const { return _areaid; }
    void SetAreaid(int areaid) { Set(_areaid, areaid); }
    /// A mission cell's id within its mission.
    int CellID() const { return _cellID; }
    void SetCellID(int cellID) { Set(_cellID, cellID); }
    int X() const { return _x; }
    int Y() const { return _y; }
    void SetPosition(int x, int y) {
        Set(_x, x);
        Set(_y, y);
    }
    /// Not playable land.
    bool IsDisabled() const { return _isdisabled; }
    void SetDisabled(bool isDisabled) { Set(_isdisabled, isDisabled); }
    /// Under the cloud of a goal or premium area that is not activated yet.
    bool IsDeactivated() const { return _isDeactivated; }
    void SetDeactivated(bool isDeactivated) { Set(_isDeactivated, isDeactivated); }
    bool IsDummy() const { return _isdummy; }
    void SetDummy(bool isDummy) { Set(_isdummy, isDummy); }
    /// Dead land.
    bool IsRequiredHeal() const { return _isRequiredHeal; }
    void SetRequiredHeal(bool isRequiredHeal) { Set(_isRequiredHeal, isRequiredHeal); }
    int RequiredHeal() const { return _intRequiredHeal; }
    void SetRequiredHealCount(int count) { Set(_intRequiredHeal, count); }
    int CurrentHeal() const { return _intCurrentHeal; }
    void SetCurrentHeal(int count) { Set(_intCurrentHeal, count); }
    bool IsMissionCell() const { return _isMissionCell; }
    void SetMissionCell(bool isMissionCell) { Set(_isMissionCell, isMissionCell); }
    /// Part of the mission island in progress, bonus mission or not.
    bool IsBonusMissionCell() const { return _isBonusMissionCell; }
    void SetBonusMissionCell(bool isBonusMissionCell) { Set(_isBonusMissionCell, isBonusMissionCell); }
    /// The order in which the cloud over the cell lifts; 0 for no cloud.
    int CloudUnlockSequence() const { return _cloudUnlockSequence; }
    void SetCloudUnlockSequence(int sequence) { Set(_cloudUnlockSequence, sequence); }
    const std::string& CellPaint() const { return _cellPaint; }
    void SetCellPaint(std::string paint) { Set(_cellPaint, std::move(paint)); }
    int CellDecoLV() const { return _cellDecoLV; }
    void SetCellDecoLV(int level) { Set(_cellDecoLV, level); }
    bool IsDioramaClearCell() const { return _isDioramaClearCell; }
    void SetDioramaClearCell(bool isClear) { Set(_isDioramaClearCell, isClear); }

    std::uint64_t CodecStamp() const { return _stamp.Value(); }
    void CodecAfterRead() { _stamp.Renew(); }

    CODEC_FIELDS(Codec::Named("areaid", _areaid), Codec::Named("CellID", _cellID), Codec::Named("x", _x),
                 Codec::Named("y", _y), Codec::Named("isdisabled", _isdisabled),
                 Codec::Named("isDeactivated", _isDeactivated), Codec::Named("isdummy", _isdummy),
                 Codec::Named("isRequiredHeal", _isRequiredHeal), Codec::Named("intRequiredHeal", _intRequiredHeal),
                 Codec::Named("intCurrentHeal", _intCurrentHeal), Codec::Named("isMissionCell", _isMissionCell),
                 Codec::Named("IsBonusMissionCell", _isBonusMissionCell),
                 Codec::Named("CloudUnlockSequence", _cloudUnlockSequence), Codec::Named("CellPaint", _cellPaint),
                 Codec::Named("CellDecoLV", _cellDecoLV), Codec::Named("IsDioramaClearCell", _isDioramaClearCell))

private:
    template <class T, class Value>
    void Set(T& field, Value&& value) {
        // Writing what is there already leaves the record as the last save wrote it.
        if (field == value) return;
        field = std::forward<Value>(value);
        _stamp.Renew();
    }

    int _areaid = 0;
    int _cellID = 0;
    int _x = 0;
    int _y = 0;
    bool _isdisabled = false;
    bool _isDeactivated = false;
    bool _isdummy = false;
    bool _isRequiredHeal = false;
    int _intRequiredHeal = 0;
    int _intCurrentHeal = 0;
    bool _isMissionCell = false;
    bool _isBonusMissionCell = false;
    int _cloudUnlockSequence = 0;
    std::string _cellPaint = GameConst::CREATURE_GRID_DEFAULT_COLOR;
    int _cellDecoLV = 0;
    bool _isDioramaClearCell = false;
    Codec::Stamp _stamp;
};

/// An area that the player has unlocked.
struct CampUserUnlockAreaData {
    CampUserUnlockAreaData() = default;
    explicit CampUserUnlockAreaData(int id) : areaid(id) {}

    int areaid = 0;

    CODEC_FIELDS(areaid)
};
