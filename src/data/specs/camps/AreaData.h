#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "data/specs/camps/AreaWidget.h"
#include "data/specs/camps/CellData.h"

struct Raw_CCLandData;
struct Raw_EventLandData;
struct Raw_LandData;

/// A group of cells that opens as a whole, in any of the camps.
///
/// While it is locked it shows a gauge of the creature power that it needs, and then a button that opens it. The board
/// decides when; an area without cells shows neither.
class AreaData : public Owner {
public:
    explicit AreaData(int id) : ID(id) {}
    virtual ~AreaData() = default;

    void AddCell(const Raw_LandData& row);
    void AddCell(const Raw_EventLandData& row);
    void AddCell(const Raw_CCLandData& row);
    bool HasCellAt(Vec2Int position) const;
    /// The cell nearest to the middle, found once. Throws for an area without cells.
    const CellData& GetPositionCellForUI();

    virtual int GetOpenConditionCount() { return Unlockrequirment; }
    /// Shows or updates the gauge.
    void ShowCondition(int current);
    /// Shows the button in the place of the gauge.
    void ShowReady();
    virtual void OnReadyButton();

    bool IsShowReady() const { return _readyItem.IsVisible(); }
    /// The button that opens it, while it shows.
    const AreaWidget& ReadyItem() const { return _readyItem; }
    bool IsShowStatus() const { return _statusItem.IsHeld(); }
    void ResetReady();
    void ResetStatus();
    /// Both give back the gauge and the button.
    void Clear();
    void Release() { Clear(); }

    int ID;
    std::vector<CellData> Cells;
    /// The creature power that opens it.
    int Unlockrequirment = 0;
    int SnowflakeCount = 0;
    /// The land category in an event camp.
    int AreaCategory = 0;

protected:
    virtual std::string ReadyButtonTemplate() const { return "TabToUnlcokArea"; }

    AreaWidget _readyItem;

private:
    AreaWidget _statusItem;
    std::optional<std::size_t> _middleCell;
};
