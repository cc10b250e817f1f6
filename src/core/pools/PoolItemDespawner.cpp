/*
 * Runs the countdown after which a pooled item is released and this component removes itself.
 */
#include "core/pools/PoolItemDespawner.h"

#include <utility>

void PoolItemDespawner::Tick(Handle<CampPoolItemContainer> container, float lifeTime) {
    _container = std::move(container);
    _timer.Stop();
    _timer = ::StartRoutine(this, DespawnAfter(lifeTime));
}

Routine PoolItemDespawner::DespawnAfter(float seconds) {
    co_await Seconds(seconds);
    Destroy();
}

void PoolItemDespawner::Destroy() {
    ReleaseItem();
    RemoveImmediate();
}

void PoolItemDespawner::ReleaseItem() {
    _timer.Stop();
    // The handle is emptied first, so a nested call through OnRecycle finds nothing to release.
    if (const auto container = std::exchange(_container, nullptr)) container->Release();
}
