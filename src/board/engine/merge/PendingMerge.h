#pragma once

#include <memory>
#include <vector>

#include "base/Handle.h"
#include "board/objects/merge/MergeResult.h"
#include "core/board/CampType.h"
#include "engine/routines/Routine.h"

class CampCell;
class CampObjectBase;
struct ObjectSpec;
struct SCampObjectData;

/// A merge whose members are in flight: when they land it puts the results on the board, and may go on to a chain
/// merge.
///
/// The members' records stay in the save until the step that makes the results, and leave it in that step. A save
/// taken at any moment therefore holds either the members or the results, never both and never neither.
class PendingMerge : public Owner {
public:
    static constexpr float FlightSeconds = 0.4f;

    PendingMerge(CampCell& origin, std::shared_ptr<ObjectSpec> merged, int count, int combo, MergeResult result);

    const MergeResult& Result() const { return _result; }
    void HoldRecord(std::shared_ptr<SCampObjectData> record) { _memberRecords.push_back(std::move(record)); }

    void Start() { _routine = StartRoutine(this, SpawnMergeResult()); }
    /// Does not wait for the flight, because the camp or the game is closing. Harmless once the results are there.
    void DeliverNow();
    bool IsOver() const { return !_routine.IsRunning(); }

private:
    Routine SpawnMergeResult();
    /// False when there was nothing left to do.
    bool Deliver();
    void RemoveMemberRecords();

    void SpawnObjects();
    /// Gives the design record of what was made, placed or not.
    std::shared_ptr<ObjectSpec> SpawnObjectType(const MergeResultItem& item, bool clearFront);
    void CheckMakeMysteriousSeal(const ObjectSpec& contents) const;

    void HatchEggs();
    void SpawnCreatures();
    void PublishEggMergeAppEvent() const;
    void CheckEggMergeTutorial() const;

    void CheckBonusClarify() const;
    void CheckBonusClarify_CreatureCampOnly() const;
    void CheckMissionIsland() const;
    void CheckLumoraMerge() const;
    void CheckEventGuide();
    void CheckCombo() const;

    Handle<CampCell> _origin;
    eCampType _campType;
    std::shared_ptr<ObjectSpec> _merged;
    int _count;
    int _combo;
    MergeResult _result;
    std::vector<std::shared_ptr<SCampObjectData>> _memberRecords;
    /// The results that found a cell, in the order of their placing.
    std::vector<Handle<CampObjectBase>> _newObjects;
    RoutineHandle _routine;
    bool _isDelivered = false;
};
