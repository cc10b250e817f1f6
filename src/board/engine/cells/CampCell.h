#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "base/Signal.h"
#include "board/engine/cells/CellItem.h"
#include "engine/tweens/Tween.h"

class CampObjectBase;
class TileMono;
class UILifeGauge;
class CampCellData;

/// One square of a camp's grid. It ties the saved record of the ground to the object standing there, and to the
/// tile, clouds and gauges that show it. A cell lives as long as its camp: store a `Handle` to outlast that.
class CampCell final : public Owner {
public:
    static constexpr int EVENT_SPECIAL_CELL_CATEGORY_1 = 12;
    static constexpr int EVENT_SPECIAL_CELL_CATEGORY_2 = 21;
    static constexpr int CC_STATUE_CELL_CATEGORY = 100;
    /// How far a sinking tile travels.
    static constexpr float CELL_DROP_Y = 1500;

    int PosX() const { return _position.x; }
    int PosY() const { return _position.y; }
    Vec2Int Pos() const { return _position; }
    /// Where its tile and occupant stand in the world, near the cell's front corner; z equals y.
    Vec3 DisplayPos() const { return _displayPos; }
    void SetPlace(Vec2Int position, Vec3 displayPos);

    /// Null while its area is not open.
    const std::shared_ptr<CampCellData>& Celldata() const { return _celldata; }
    /// False when it had a record already, which is then removed from the save.
    bool SetData(std::shared_ptr<CampCellData> record);
    /// Derives the flags below from the record again.
    void ApplyData();
    /// Sets the flags, but not the record, to those of a mission cell with no island on it.
    void MarkAsSunk();

    int Areaid() const { return _areaid; }
    /// Dead land.
    bool IsRequiredHeal() const { return _isRequiredHeal; }
    /// Dead land that only a merge heals.
    bool IsCompleteDead() const { return _isCompleteDead; }
    int RequiredHealCnt() const { return _requiredHealCnt; }
    int CurrentHealCnt() const { return _currentHealCnt; }
    /// The heal received, with that of the orbs still on their way.
    int HealRealCnt() const { return _healRealCnt; }
    void SetHealRealCnt(int count) { _healRealCnt = count; }
    /// Not part of the playable land.
    bool Isdisabled() const { return _isDisabled; }
    /// Not playable, but shown.
    bool Isdummy() const { return _isDummy; }
    /// Under the cloud of a goal area.
    bool IsDeactivated() const { return _isDeactivated; }
    /// Not usable now, for any reason.
    bool Isclosed() const { return _isClosed; }
    /// Coming up with a new mission island: closed until it has risen.
    bool IsRising() const { return _isRising; }
    /// Under a mission cloud.
    bool IsClouded() const;
    bool IsLocked() const { return _isRequiredHeal || _isDisabled || _isClosed; }
    bool IsHarvestable() const { return !IsLocked() && !_isDeactivated; }
    bool IsInventoryIslandCell() const;
    bool IsCCStatueCell() const;
    /// In any camp but the main one.
    static bool IsEventCamp();

    /// A large object is the occupant of every cell that it covers.
    const Handle<CampObjectBase>& Campobject() const { return _campobject; }
    void AttachObject(Handle<CampObjectBase> object, bool enableDiscorver);
    void DetachObject() { _campobject = nullptr; }
    /// Tells the occupant whether the land under it is dead.
    void RefreshObjectStatus(bool enableDiscorver);
    /// Terminates the occupant.
    void ClearObjects();

    bool IsEmpty() const { return !_campobject; }
    bool IsAssignable() const { return IsEmpty(); }
    bool IsEmptyAndActive() const { return IsEmpty() && !IsLocked() && !IsInventoryIslandCell(); }
    bool IsObjectMergeable() const { return !IsEmpty(); }
    /// Some cell under the occupant is locked.
    bool IsObjectHeldByAreaDeadCell() const;
    /// True for an empty cell too.
    bool IsObjectMoveable() const;
    bool IsObjectHarvestable() const;
    bool IsObjectHarvestableForDrag() const;

    /// Shows the cell for the first time. The mission cloud of a dynamic cell, which is about to rise, stays hidden.
    void InitGrid(bool isDynamicCell);
    /// Gives everything that shows the cell back to the pools.
    void Release();
    /// Single steps of `InitGrid`, for one state each.
    void InitNotYetOpenGrid();
    void InitDeadGrid();
    void InitNormalGrid();
    void InitCompleteDead();

    /// Empty without a tile.
    Handle<TileMono> TryGetTile() const;
    bool IsActiveGrid() const;
    /// Takes a tile, hidden, if there is none.
    void CreateGrid();
    /// Takes a new one: the record may ask for another kind by now.
    void RefreshGrid();
    /// Shows the land as dead or healthy, whichever it is.
    void SetStatus();
    void SetDeadGridSkin();
    void SetBaseGridSkin();
    void SetDeadObject();
    void SetCloudGridSkin();
    void SetColudAlpha(float alpha);
    /// Whether the picture of its area cloud shows at a point of the world, as over the edge of the open land beside.
    bool IsAreaCloudOver(Vec2 world) const;
    /// Thins its area cloud, so that the land under its edge shows, or shows it whole again; not while it fades out.
    void ThinAreaCloud(bool isThin);
    void SetDeadEffect(bool isActive);
    void RemoveDeadEffect() { _completeDeadEffect.Release(); }
    /// Shows the tile's cliff only where no tile lies in front.
    void CheckEnableSide();
    std::string GetTileAssetName() const;
    std::string GetCloudSkinName() const;

    /// The player taps the cell: shows for a moment what keeps it locked.
    void SetTab();
    void CloseCloudStatus();
    void CancelCompleteDeadStatusShow();
    void OnCompleteDeadStatusShowComplete();
    void ClearStatusShowing();

    /// Lifts the area's cloud.
    void SetUnlock(bool isPremiumArea);
    /// Puts a goal area's cloud in its place.
    void SetDeactivated();
    /// Lifts that. False when there is none.
    bool TryActivate();
    void UnlockBySkill();

    /// A healing orb arrives.
    void ClarifyBySkill(int amount);
    /// The orbs of a heal have all gone and left this patch still dead: the first time a player meets that, the patch
    /// says how far its gauge has come of what it needs, or the heal reads as one gone astray.
    void TellOfDepthIfLeftShort();
    /// A merge heals the cell at once, however dead it is.
    void ClarifyByMerge();

    /// False unless the record is clouded.
    bool TrySetMissionCloud();
    /// Lifts the mission cloud and gives the cell's id within its mission; nothing when it is not clouded.
    std::optional<int> TryReleaseMissionCloud();
    void RefreshMissionCellGrid(bool isBonusMission);
    void DropToBottom(float delay);
    void RaiseToTop(bool isBonusMission, float delay, bool isSfxPlay);
    void SetHide();
    /// Puts the tile back in its place.
    void RefreshPosition();

    /// A paint is six hexadecimal digits.
    void DoPaintGrid(const std::string& paintData, int decoLv);
    /// Splashes both paints, and then leaves the second.
    void DoPaintGridActive(const std::string& paintData_1, const std::string& paintData_2, int decoLv);
    void DioramaClear();
    void SetCompleteDiorama();

    Signal<CampCell&> CLARIFIED;
    Signal<CampCell&> UNLOCKED;

private:
    /// Empty while the cell has no gauge.
    Handle<UILifeGauge> Gauge() const;
    void ConstructLandStatusIndicator();
    /// Healed land has no more use for its gauge; a cell that dies again takes another.
    void ReleaseGauge();
    void ConstructCompleteDeadIndicator();
    void OnStatusShowComplete();

    void ShowUnLockEffect(Vec3 position, bool isPremiumArea);
    void FadeOutAreaCloud(bool isPremiumArea, float seconds);

    /// Derives `Isclosed` from the cell's state and its record.
    void RefreshClosed();
    void CompleteHealBySkill();
    void OnHealingComplete();
    void ShowBonePileGuide();
    void ShowPurifyEffect();
    void ShowPurifyEffectForCompleteDead();
    static void PlayHealedSound();

    void ShowMissionCloud(bool isActive);
    void DropStarted();
    void RaiseComplete(bool isSfxPlay);
    /// A quest object counts as in reach only on an open cell: the quests hear when one opens under it.
    void TellQuestsIfOpen() const;

    Vec2Int _position{0};
    Vec3 _displayPos{0};
    Handle<CampObjectBase> _campobject;
    std::shared_ptr<CampCellData> _celldata;

    int _areaid = 0;
    int _requiredHealCnt = 0;
    int _currentHealCnt = 0;
    int _healRealCnt = 0;
    bool _isRequiredHeal = false;
    bool _isCompleteDead = false;
    bool _isDisabled = true;
    bool _isDummy = false;
    bool _isDeactivated = false;
    bool _isClosed = true;
    bool _isEventCampSpecialCell = false;
    bool _isCCStatueCell = false;
    bool _isRaiseOnTop = false;
    bool _isRising = false;
    /// The gauge is filling.
    bool _bHealing = false;

    CellItem _tile;
    CellItem _areaCloud;
    CellItem _missionCloud;
    CellItem _deactivatedCloud;
    CellItem _completeDeadEffect;
    CellItem _gauge;
    CellItem _completeDeadStatus;
    CellItem _cloudedStatus;

    Tween _twStatusShowing;
    Tween _twCompleteDeadStatusShowing;
    Tween _twCloudedStatus;
    Tween _twTransparency;
};
