#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Owner.h"
#include "engine/routines/Routine.h"

class CampCell;
struct CampMissionData;
struct LevelTemplateSpec;
struct MissionSpec;

enum class E_MISSIONISLAND_TYPE { PRESET_NORMAL = 0, PRESET_BONUS = 1, AUTO_NORMAL = 2 };

/// The island of the mission in progress: its cells on the main board, what it was made from and its saved record.
/// The main camp makes, loads and deletes it; the island itself knows when it is healed, lifts its clouds, purifies its
/// land and throws what stands on it to the main land when it is cleared.
class MissionIsland : public Owner {
public:
    /// Where a cleared island's objects land, scattered within the radius.
    static constexpr float BUBBLE_THROW_RADIUS = 200;
    static inline const Vec3 BUBBLE_THROW_POSITION{1100, 2250, 0};

    MissionIsland(int uid, std::shared_ptr<MissionSpec> spec, std::shared_ptr<CampMissionData> record);
    virtual ~MissionIsland() = default;

    /// Does nothing here; a generated island stores its template's facts in its record.
    virtual void SetAutoIslandMeta(int templateID, int rotateAngle, const std::string& flipType, int totalHeal);

    void AddCell(CampCell& cell) { Cells.push_back(&cell); }
    /// The first cell that is empty and active.
    CampCell* FindEmptyCell() const;
    /// Picks a random cell for the angel first, whatever the answer. Cleared means: not cleared before, no cell left to
    /// heal and, for the first two lessons, the tree of life of their level standing on the camp.
    bool CheckCleared(Vec3& pos, int& cellIdx) const;
    /// -1 when no cell stands there.
    int GetCellIndexByDisplayPosition(Vec3 pos) const;
    /// Every cell out in the open is healed.
    bool TryCountingCloudedCell() const;
    /// Lifts the clouds of the next wave, and brings every later wave one step nearer.
    void DecreaseCloudUnlockSequence();
    /// Lifts one cell's cloud and places the object that was designed for it.
    void ReleaseMissionCloud(CampCell& cell);
    /// Plays the purification over the cells, spreading out from the angel's cell, then calls back.
    void PurifyLand(int angelCellIdx, Callback<> onComplete);
    /// Pays the rewards, drops the saved record and lets the island sink.
    void Clear();
    /// Turns every cell back into a closed, empty mission cell; the saved record stays.
    void Delete();
    /// The same, and the saved record goes.
    void Destroy();

    /// The order in which `count` cells are purified from `start`: start, +1, -1, +2, -2, ..., the longer side last.
    static std::vector<int> PurifyOrder(int count, int start);

    bool IsAlreadyCleared() const { return _bAlreadyCleared; }
    /// How many of its things the clear sent home in bubbles.
    int BubbledHome() const { return _bubbledHome; }
    bool IsBonusMission() const;

    E_MISSIONISLAND_TYPE type = E_MISSIONISLAND_TYPE::PRESET_NORMAL;
    int UID;
    std::shared_ptr<MissionSpec> Specdata;
    std::shared_ptr<CampMissionData> Userdata;
    std::vector<CampCell*> Cells;

private:
    Routine Purify(std::vector<CampCell*> cells, int angelCellIdx, Callback<> onComplete);
    void ResetCells();

    bool _bAlreadyCleared = false;
    int _bubbledHome = 0;
    RoutineHandle _purifyRoutine;
};

/// An island generated from a level template.
class MissionIslandAuto final : public MissionIsland {
public:
    MissionIslandAuto(int uid, std::shared_ptr<LevelTemplateSpec> levelTemplate,
                      std::shared_ptr<CampMissionData> record);

    void SetAutoIslandMeta(int templateID, int rotateAngle, const std::string& flipType, int totalHeal) override;

    std::shared_ptr<LevelTemplateSpec> specTemplate;
};
