#pragma once

#include <limits>
#include <memory>

#include "board/objects/consume/ConsumeBehaviour.h"

struct ChargeBehaviourSpec;
class ObjectChargeDataToSave;

/// A kind that charges up items over time by its charge table and gives them out one per tap, last in first out. Once
/// it holds none, a tap runs the kind's end step. The host's ordinary charge behaviour shares the same saved record.
class ChargeReleaseConsume : public ConsumeBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnConsume(Callback<bool> onFinished) override;

    bool CanCharging() const;
    /// It holds an item that a tap can release.
    bool IsTapable() const;
    /// It holds nothing, and will charge nothing more.
    bool IsReadyToDespawn() const;
    bool IsUnlimitable() const;

protected:
    /// Nothing is left to give.
    virtual void EndStep() = 0;

    void RealTimeCharging();
    void StartCharging();
    void ItemCharge();
    bool TryItemRelease();
    bool TryItemReleaseOne();

    std::shared_ptr<ChargeBehaviourSpec> _chargeSpec;
    std::shared_ptr<ObjectChargeDataToSave> _data;

private:
    bool IsHolding() const;
    Routine DoCharging();

    RoutineHandle _charging;
    int _realtimeElapsed = -1;
    bool _bIsCharging = false;
    float remainChargingTime = std::numeric_limits<float>::max();
};
