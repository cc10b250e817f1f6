#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "board/engine/BoardGeometry.h"
#include "board/objects/behaviours/ObjectBehaviour.h"

class CampCell;
struct SpawnBehaviourSpec;

/// Drops objects onto free cells around its host by itself, at random intervals, for ever or a number of times after
/// which the spawner goes. It waits while it has no cell or stands on land that needs healing.
class SpawnBehaviour final : public ObjectBehaviour {
public:
    /// Every cell within three steps along the grid, nearest ring first.
    static constexpr std::array<Vec2Int, 24> SpawnArea{{
        {1, 0}, {0, -1}, {-1, 0}, {0, 1},                                                           //
        {2, 0}, {1, -1}, {0, -2}, {-1, -1}, {-2, 0},  {-1, 1},  {0, 2},  {1, 1},                    //
        {3, 0}, {2, -1}, {1, -2}, {0, -3},  {-1, -2}, {-2, -1}, {-3, 0}, {-2, 1}, {-1, 2}, {0, 3},  //
        {1, 2}, {2, 1},
    }};

    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnCellsChanged() override;

    /// Has spent its count, which a loaded spawner should not have.
    bool IsInvalidObject() const;
    /// Gives it its full count again, and a full wait.
    void RestoreObject();

    /// A random one of the nearest free cells of the area around the host; null when there is none.
    CampCell* TryGetSpawnTargetCell() const;
    /// What is left of the wait, as of the last second of it that went by.
    float RandomWaitSec = std::numeric_limits<float>::max();

private:
    void StartSpawning();
    Routine Spawning();
    bool HasSpawnRecord() const;
    /// The wait goes on only while the host stands on cells that need no healing.
    bool CanCount() const;
    /// Keeps the record's whole seconds up to date for the save.
    void SetWait(double seconds);
    /// True when the spawner has spent its count and gone.
    bool TrySpawnOnce();
    float NewWait() const;
    void CheckShrinking();

    std::shared_ptr<SpawnBehaviourSpec> _spawnSpec;
    RoutineHandle _routine;
    /// While the wait runs on the clock: since when, and how long it was then.
    std::optional<double> _countedFrom;
    double _stretch = 0;
};
