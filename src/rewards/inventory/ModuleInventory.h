#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Signal.h"
#include "board/engine/services/InventoryIsland.h"
#include "core/board/CampEngineModule.h"
#include "engine/routines/Routine.h"
#include "engine/streams/Subject.h"
#include "engine/streams/Subscription.h"
#include "save/features/InventoryIslandData.h"

class CampCell;
class CampObjectBase;
struct QuestEvent;
struct SCampObjectData;
namespace Quillmara::Inventory {
class InventoryIsland;
}

/// The next level of the inventory and what it costs.
struct InventoryUpgradeData {
    int CurrentLevel = 0;
    int NextLevel = 0;
    int UpgradePrice = 0;
    int CurrentCapacity = 0;
    int NextCapacity = 0;
    /// The price is in diamonds, else in coins.
    bool IsJewel = false;
};

/// One kind of stored object, for the inventory's popup.
struct InventoryCellData {
    int ObjectId = 0;
    int ObjectCount = 0;
};

/// The inventory island beside the main camp: the player puts a board object away there with its whole state, takes a
/// number of one kind back onto the free cells nearest the island, and buys room level by level, first with coins and
/// from level 6 with diamonds. It opens when the creatures' power reaches 100 and its lesson has run, and works only
/// online. A stored object leaves the saved inventory only once it stands on a cell again.
class ModuleInventory final : public CampEngineModule, public InventoryIsland {
public:
    static constexpr std::array<int, 16> InventoryCapacity{0,  10, 12, 14, 16, 18, 20,  30,
                                                           40, 50, 60, 70, 80, 90, 100, 110};
    /// What reaching the next level costs; -1 at the last.
    static constexpr std::array<int, 16> InventoryPrice{0,   0,   100, 180, 300, 500, 30,  60,
                                                        110, 180, 280, 400, 550, 720, 900, -1};
    /// From this level on the next one is paid in diamonds.
    static constexpr int UseJewelLevel = 6;
    static constexpr int MaxLevel = static_cast<int>(InventoryCapacity.size()) - 1;
    static constexpr std::string_view LogHeader = "[ModuleInventory]";

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override {}

    // What the board, the selection bar and the lessons ask.
    bool IsBelowRequiredPower() const override;
    bool IsOpen() const override { return _isOpen.Value(); }
    void ClickTutorial() override;
    bool ShowInventoryTutorial(Callback<> onEnd) override;
    void ShowInventoryPopup() override;
    bool SaveObject(const std::shared_ptr<SCampObjectData>& record, bool sendAppEvent) override;
    bool IsMaxLevel() const override;
    void ShowExpandPopup() override;

    int CurrentMaxCapacity() const { return InventoryCapacity[CurrentLevel()]; }
    int CurrentCount() const { return _data ? _data->Capacity() : 0; }
    int CurrentLevel() const { return _data ? std::clamp(_data->Level, 0, MaxLevel) : 0; }
    bool CanAddItem() const;
    /// Takes `count` objects of one kind back onto the board, one a frame.
    void RetrieveObject(int objectId, int count);
    std::optional<InventoryUpgradeData> GetUpgradeData() const;
    /// Raises the level by one; the caller pays.
    /// False, and nothing changed, without data, at the last level or without a price.
    bool LevelUp(const std::optional<InventoryUpgradeData>& upgradeData);
    int GetObjectKindCount() const { return _data ? _data->ObjectCount() : 0; }
    int GetAvailableCount(const InventoryCellData& targetData) const;
    /// One row per stored kind, in storing order; none without data.
    std::optional<std::vector<InventoryCellData>> GetInventoryData() const;
    /// Free cells of the main camp less the creatures on their way to drop a harvest: how many may come back.
    int GetEmptyCellCount() const;
    void ChangeInventoryObject(int targetChainID, int parseChainID);
    Vec3 GetIslandPosition() const;
    /// The puff at every cell that an object came back onto since the last time.
    void ShowRetrieveEffect();
    void Clear();
    /// Shows the look that the inventory's fill, the connection and the creature power call for.
    void CheckAndUpdateState();
    /// The look of an inventory; `Disable` offline or below the power.
    static InventoryState GetInventoryState(const InventoryIslandData& data, bool isOnline, bool hasPower);

    /// Raised after every store, returned object and level-up.
    Signal<> IsDirty;
    const std::vector<Vec3>& RetrievePositionList() const { return _retrievePositionList; }
    /// The records of the retrieval under way, still stored until they stand on a cell.
    bool IsRetrieving() const { return !_inFlight.empty(); }
    /// The cell that the island stands at, and that retrieved objects drop nearest to; null off the main camp.
    const CampCell* IslandCell() const { return _islandCell; }

private:
    void Initialize();
    void CreateIsland();
    void OnAreaUnlocked();
    void CheckCreaturePower();
    void OnCreaturePowerChanged();
    void OnQuest(const QuestEvent& event);
    void SetInventoryOpen();
    bool IsTutorialPlayed() const;
    void StopListening();
    void SendIsDirty() { IsDirty.Emit(); }
    Routine RelocateObject(std::vector<std::shared_ptr<SCampObjectData>> records);
    /// Puts one record's object on the free cell nearest the island; false when there is no room for it.
    /// `Gone`: the record left the inventory while it waited, as when a live event's end converts what is stored.
    enum class Placed { OnCell, NoRoom, Unbuildable, Gone };
    Placed PlaceOne(const std::shared_ptr<SCampObjectData>& record);

    std::vector<Vec3> _retrievePositionList;
    ReactiveValue<bool> _isOpen{false};
    CampCell* _islandCell = nullptr;
    Handle<CampObjectBase> _objectIsland;
    Handle<Quillmara::Inventory::InventoryIsland> _island;
    std::shared_ptr<InventoryIslandData> _data;
    /// Every retrieval still dropping; the camp's end stops them all.
    std::vector<RoutineHandle> _relocations;
    /// Records that a retrieval is putting back, so that a second one leaves them alone.
    std::vector<std::shared_ptr<SCampObjectData>> _inFlight;
    Subscription _networkCheckDisposable;
    Owner _powerWatch;
    Owner _questWatch;
};
