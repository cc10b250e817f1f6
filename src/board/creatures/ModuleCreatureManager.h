#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "core/board/CreatureRoster.h"
#include "engine/routines/Routine.h"

class CampCell;
class CampObjectBase;
class CampPoolItemContainer;
class FriendRoruzeBase;
class RoruzeBase;
enum class eAttachType;
struct SCreatureData;

/// The creatures of the current camp: it makes and removes them, runs the drag of a creature, picks who answers a
/// harvest order, rebuilds the houses' sleep queues after a load, wakes sleepers, and keeps the day's allowance of
/// wake-ups by rewarded advertisement.
class ModuleCreatureManager final : public CampEngineModule, public CreatureRoster {
public:
    static constexpr int AD_AWAKE_MAX = 8;
    /// The count left at which the half-way wait begins.
    static constexpr int AD_AWAKE_HALF = 4;
    static constexpr int AD_CHARGE_SEC = 86400;
    static constexpr int AD_WAIT_SEC = 1800;
    static constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

    using Creatures = std::vector<Handle<RoruzeBase>>;

    void Construct() override;
    void Init() override;
    void PrepareRelease() override;
    void Release() override;
    void Destroy() override { _roster = {}; }

    // Making and removing.

    /// A new creature, granted or hatched. Empty when it cannot be made.
    Handle<RoruzeBase> MakeCreatureByID(int creatureID);
    /// The creature of a saved record; empty when it cannot be made.
    Handle<RoruzeBase> MakeCreature(std::shared_ptr<SCreatureData> record, eAttachType attachType);
    void RemoveCreatureByID(int creatureID);
    void RemoveCreature(const SCreatureData& record, eAttachType attachType);
    /// Removes it from the board and from the save.
    void DeleteRoruze(RoruzeBase& creature);
    /// Despawns them all. With `isDontSave`, their saved records stay.
    void ReleaseAllCreatures(bool isDontSave) override;

    // Queries, in the order the creatures were made.

    Handle<RoruzeBase> TryGetCreature(int uid) const;
    Handle<RoruzeBase> TryGetCreatureByCreatureID(int creatureID) const;
    /// Empty when the board has no creature of that id.
    Handle<RoruzeBase> GetRoruzeByCreatureID(int creatureID) const { return TryGetCreatureByCreatureID(creatureID); }
    /// Those of a creature chain.
    Creatures GetRoruzes(int chainID) const;
    int CountRoruze() const override { return static_cast<int>(_listRoruzes.size()); }
    Handle<RoruzeBase> GetFirstCreature() const;
    Creatures TryGetAllCreatureList() const;
    /// A thing has just been put on the board: the creatures at rest over it, or on their way there, make room.
    void GiveWayTo(const CampObjectBase& thing) const;
    /// Land has just closed to sink away: the creatures at rest on it, or on their way there, make for open land.
    void LeaveSinkingLand() const;
    /// The free ones, the visiting friend left out.
    Creatures TryGetActivateCreatureList() const;
    bool IsReachMaximumActiveCreatureCount() const;
    /// The creatures that are awake and not at work.
    int TryGetActiveCreatureCount() const;
    Creatures TryGetAwakeCreatureList() const;
    /// Asleep, or on their way to sleep.
    Creatures TryGetSleepCreatureList() const;
    /// One of the awake ones of the highest level, at random.
    Handle<RoruzeBase> TryGetHighestLevelAwakeRoruze() const;
    int GetHarvestMoveDropCreatureCount() const;
    /// The stamina of every creature when rested, added up.
    int GetTotalMaxSteminaAmount() const;
    /// True also when there is none.
    bool CheckCreatureAllSleep() const;
    bool IsAllCreatureSleep() const { return CheckCreatureAllSleep(); }
    /// The creature was found in a house's sleep list while the camp was activated.
    bool CheckAlreadySleepCreature(int uid) const;
    /// An advertisement may still wake a creature today.
    bool CheckAwakeWithAdAndDiamond() const;
    int Totalpower() const override { return _totalpower; }
    /// Of the main camp, even while another is shown.
    int TotalpowerOnMain() const { return _totalpowerOnMain; }

    // The drag of a creature.

    /// A touch has begun on a creature; `OnHovering` follows in every frame until it gives the board back.
    void OnSelect(Handle<RoruzeBase> creature);
    void OnHovering(float dt);
    /// With `isReverse`, a first tap only confirms the selection.
    void DeselectCreatureNew(bool isReverse);
    void ShowHorveringHighlight();
    void HideHorveringHighlight();
    void ClearCurrentObject();
    Handle<RoruzeBase> CurrentCreature() const { return _curCreature; }

    // Orders.

    /// Empty when no creature is free to harvest it.
    Handle<RoruzeBase> TryGetHarvestOrderTargetCreature(const CampObjectBase& harvestObject) const;
    /// A random idle creature, with stamina if asked; empty when there is none.
    Handle<RoruzeBase> TryGetIdleCreature(bool hasStamina) const;
    /// The visiting creature, when it is idle.
    Handle<RoruzeBase> TryGetIdleFriendCreature() const;
    /// The harvest switch: while it is off, no creature is sent to harvest.
    bool IsHarvestable() const { return _isHarvestable; }
    void SetHarvest(bool isHarvestable) { _isHarvestable = isHarvestable; }

    // Sleep and waking.

    /// A wake-up count that no camp's sleepers reach.
    static constexpr int WakeEveryone = 1000;

    /// Puts the loaded creatures into their houses, to sleep or to work.
    void ActivateAllCreatures();
    /// Wakes up to `wakeupCount` sleepers, house by house; night houses are left alone. Gives how many woke.
    int WakeAllRoruzeUp(int wakeupCount, bool isShowToast);
    /// How many sleep in the houses that a wake-up reaches.
    int CountNappers() const;
    /// Reports and spends `cost` diamonds, then wakes every sleeper with a toast. False, with nothing spent, when the
    /// player has fewer diamonds.
    bool TryWakeAllForDiamonds(int cost);
    /// Wakes them, and sends the free ones to gather around the mission angel. Where it woke any, words over her say
    /// so: these.
    void WakeAllRoruzeMoveToAngel();
    static constexpr int WokenByTheClearText = 511820;
    /// A creature has fallen asleep: when all sleep, the board says so.
    void CheckAndShowAllSleep();
    /// Offers one sleeper to be woken by an advertisement.
    void CheckSleepAwakeAd();
    /// An advertisement has been watched to wake this creature.
    void AwakeByWatchAd(int uid);
    void DecreaseAdAwakeCount();
    /// Hides every house's offer of an advertisement.
    void InitSleepAdFlag();
    void TryUpdateAwakeLocalNotification();
    int AdAwakeCount() const { return _adAwakeRoruzeCnt; }
    bool IsWaitAd() const { return _isWaitAd; }

    // The rest.

    void ShowAllFeverTime();
    void HideAllFreverTime();
    void RefreshAllCreatures();
    void HandlePauseTime() override {}
    void SleepAllRoruze() {}

private:
    Handle<RoruzeBase> ImplMakeCreature(int creatureID, std::shared_ptr<SCreatureData> record, bool enableDiscover);
    void CalculateTotalPower();
    /// Takes it off the board's lists and out of the houses.
    void Forget(RoruzeBase& creature);
    Creatures Where(const std::function<bool(const RoruzeBase&)>& match) const;

    void RebuildSleepQueues();
    void InitAwakeAd();
    void CheckAdAwakeHalfWaitTime();
    void CountAdAwake();
    Handle<RoruzeBase> ChooseAdCreature() const;
    Routine UpdateAwakeNotification();

    void ThrowOnRelease();
    void MarkHarvestCell(CampCell* cell);
    void ReleaseHarvestCell();

    int _totalpower = 0;
    int _totalpowerOnMain = 0;
    bool _isHarvestable = true;
    bool _isInitAwakeAd = false;
    bool _isWaitAd = false;
    int _adAwakeRoruzeCnt = AD_AWAKE_MAX;
    std::string _adAwakeRoruzeTime;
    std::string _adAwakeRoruzeWaitTime;
    Creatures _listRoruzes;
    std::vector<int> _alreadySleepCreaturesUID;
    RoutineHandle _notification;
    /// Offers the creatures to the floors below the board from `Construct` to `Destroy`.
    ServiceSlot<CreatureRoster>::Binding _roster;

    Handle<CampPoolItemContainer> _harvestArrow;
    CampCell* _hoveringHarvestCell = nullptr;
    bool _bSelectCreatureConfirmed = false;
    float _hoveringTimer = 0;
    bool _isHoveringMoved = false;
    Vec2 _originHoveringPosition{0};
    Vec3 _prevHoveringPosition{0};
    Vec2 _lastHoveringPosition{0};
    Handle<RoruzeBase> _curCreature;
};
