#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "board/objects/behaviours/ObjectBehaviour.h"

class BnWSpriteRenderer;
class ObjectSkin;
struct ChargeBehaviourSpec;
class ObjectChargeDataToSave;

/// Turns its host into a generator: it charges items from its table into a small store on top of it, and a tap
/// releases them onto the cells nearby. A limited generator makes a fixed number of items in its life.
///
/// Charging counts the time of play. In the creature camp, and for ancient statues, it also counts the time that the
/// game was closed or in the background, at the rate of the shortest charge.
class ChargeBehaviourNew final : public ObjectBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnDespawn() override;
    void SetSkinColor(SkinColorType type) override;

    /// Tells whether anything was released.
    void OnTap(Callback<bool> onFinished);
    bool IsTapable() const;
    /// Limited, and has made and released all that it ever will.
    bool IsReadyToDespawn() const;
    bool IsUnlimitable() const;
    /// Shows the store again, as when the host's pack has been used up.
    void RefreshVisibleStatus() { UpdateChargedItemDisplay(); }
    /// The host has switched its saved pause.
    void SetChargePause(bool isChargePause);
    /// Releases one item after another, until one finds no room. True if any went out.
    bool TryItemReleaseAll();
    bool CanCharging() const;

    /// The charge under way: seconds left.
    float RemainChargingTime() const { return _remainChargingTime; }

private:
    void OnPause(bool paused) override;

    ObjectChargeDataToSave& Saved() const;
    void ItemCharge();
    void CheckDataCompromised();
    void CheckNeedToFullCharge();
    void RealTimeCharging();
    void StartCharging();
    Routine DoCharging();
    void StopCharging();
    float NewChargeDuration() const;
    bool TryItemRelease();
    bool TryItemReleaseOne();
    void UpdateChargedItemDisplay();
    bool IsTypeShowingChargeEffect() const;
    bool IsChargeTabBlockedByOthers() const;
    void CheckShrinking();
    void CheckBonusMissionTutorial() const;

    std::shared_ptr<ChargeBehaviourSpec> _chargeSpec;
    std::vector<Handle<SceneObject>> _itemPivots;
    std::vector<Handle<ObjectSkin>> _itemSkins;
    Handle<BnWSpriteRenderer> _upperSkin;
    RoutineHandle _chargeRoutine;
    float _remainChargingTime = std::numeric_limits<float>::max();
    bool _isCharging = false;
    /// Whole seconds of the time away that are left over for the next charge; -1 for none.
    int _realtimeElapsed = -1;
    double _pauseStart = 0;
};
