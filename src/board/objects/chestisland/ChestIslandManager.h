#pragma once

#include <memory>
#include <optional>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "core/Singleton.h"
#include "engine/routines/Routine.h"

class CampCell;
class CampObjectBase;
class ChestIsland;
class ObjectSkin;
struct ChestIslandData;

/// The island beside the main camp whose chest fills with the mana of the stones that the player uses. A full chest
/// opens, and a tap on the island gives it as a board object and puts the next chest up. The next chest asks for more
/// mana when the last one filled quickly and for less when it took long; it is richer for an older player with more
/// land. Everything lives in the saved record, so the next start rebuilds the island as it was.
class ChestIslandManager : public Singleton<ChestIslandManager> {
public:
    /// `CLOSING` is never entered.
    enum class CHEST_STATE { UNKNOWN = 0, DEACTIVATED = 1, COLLECTING = 2, COMPLET = 3, OPENING = 4, CLOSING = 5 };

    /// With the main camp.
    void Initialize();
    void Release();
    /// The first meeting with the island.
    void ActivateChestIsland();
    /// Always keeps the mana, also while the chest is open.
    void OnEarnMana(int amount);
    /// The player taps the island.
    void OnClick();
    /// Whether a point of the world lies on the island's picture, while it stands on the board.
    bool IsOnIsland(Vec2 world) const;
    /// While the chest fills, says what fills it: a tap on the island, or a thing let go over it, does nothing else
    /// that shows.
    void TellWhatFillsIt() const;
    bool IsCompleted() const { return _state == CHEST_STATE::COMPLET; }
    CHEST_STATE State() const { return _state; }
    /// Where the flights of mana end; false while there is no island.
    bool GetPivotChest(Vec3& position) const;
    /// All of the island's picture in the world, while it stands on the board.
    std::optional<Rect> IslandArea() const;
    /// Where the chest's "Tap to open!" shows in the world, while it shows.
    std::optional<Rect> CollectHintArea() const;
    /// The chest's picture in the world, while it stands on the island.
    std::optional<Rect> ChestArea() const;

    /// The level of chest that a player of this age and this much land gets.
    static int GetChestLevel(int daysSinceInstall, int unlockedCells);
    /// The step of the mana sequence that follows step `current`, when the chest took `hours` to fill.
    static int NextSequenceStep(int current, double hours, int sequenceCount);

private:
    void CreateIsland();
    void CreateChest(int chestObjID);
    void ChangetoDeactivated();
    void ChangeToCollecting();
    void ChangeToOpeningState();
    void CheckAndUpdateState();
    void OnChestCollect();
    bool SelectNextChest(double& totalHours);
    int MakeSeqId(double& totalHours);
    void GiveChest(int chestObjID);
    Routine Timer(float duration);

    Handle<ChestIsland> _island;
    Handle<ObjectSkin> _chestSkin;
    CampCell* _cell = nullptr;
    CHEST_STATE _state = CHEST_STATE::UNKNOWN;
    std::shared_ptr<ChestIslandData> _data;
    Handle<CampObjectBase> _objectIsland;
    RoutineHandle _opening;
};
