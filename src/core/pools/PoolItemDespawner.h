#pragma once

#include "core/pools/CampPoolItemContainer.h"

/// Added to a pooled object, it releases that after a time and then removes itself. Removing it sooner releases the
/// item at once.
class PoolItemDespawner final : public Component {
public:
    /// `lifeTime` is in seconds of game time, and runs on while the object is hidden.
    void Tick(Handle<CampPoolItemContainer> container, float lifeTime);
    /// Does not wait any longer.
    void Destroy();

private:
    void OnRecycle() override { Destroy(); }
    void OnDestroy() override { ReleaseItem(); }

    Routine DespawnAfter(float seconds);
    void ReleaseItem();

    Handle<CampPoolItemContainer> _container;
    RoutineHandle _timer;
};
