#pragma once

#include <cstdint>
#include <memory>

#include "base/EnumNames.h"
#include "core/StateMachine.h"
#include "engine/scene/Component.h"

class CampObjectBase;
class FloatingHighlight;
struct CreatureSpec;
struct SCreatureData;

/// A creature on the board. The factory recycles it between its lives, so `Bind` runs again for each.
class RoruzeBase : public Component {
public:
    // TODO(board/creatures)
    NAMED_ENUM(STATE, UNKNOWN, INIT_LOAD, INIT_HATCH, INIT_MERGE, INIT_IDLE, IDLE, SELECTED, DRAGING, DRAG_HARVEST,
               WAIT_MOVE_HOME, WAIT_ING, HARVEST_MOVE_TARGET, HARVEST_ING, HARVEST_MOVE_DROP, HARVEST_WAIT_DROP,
               A_HARVEST_MOVE_TARGET, A_HARVEST_ING, A_HARVEST_MOVE_DROP, ROAMING, SLEEP_MOVE_HOME, SLEEP_ING,
               MOVE_TO_ANGEL, SPEECH_BUBBLE, DESPAWN);
    NAMED_ENUM(TRANSITION, UNKNOWN, INIT_FINISH, CANCEL, SELECT, UNSELECTED, DRAG_BEGINS, DRAG_ENDS, RELEASE_ON_OBJECT,
               NO_STAMINA, CONTINUE_SLEEP, ORDER_HARVEST, ROAMING, AUTO_HARVEST, HOME_WAIT, HARVESTABLE, ARRIVED,
               WAIT_FINISH, HOME_DESTROY, HARVEST_FINISH, TARGET_GONE, DROP_SUCCESS, DROP_FAIL, DROP_ZONE_FOUND,
               SLEEP_FINISH, ON_DESPAWN, NO_CANT_DO, MOVE_TO_ANGEL, SPEECH_BUBBLE, ERROR_OCCURED, RELEASE);
    using CreatureFSM = StateMachine<STATE, TRANSITION>;
    static constexpr int NoPreviousHarvest = INT32_MIN;

    virtual void OnDragEndOverHarvestObject(CampObjectBase& /*object*/) {}
    virtual void OnWakeUp() {}
    virtual bool IsFocusedHarvestResult() const { return false; }
    virtual bool IsNeedToSleep() const { return false; }
    STATE CurrentStateID() const { return STATE::UNKNOWN; }
    int ChaindID() const { return 0; }
    int Level() const { return 0; }
    int Power() const { return 0; }
    int UID() const { return 0; }
    int GetCurrentStemina() const { return 0; }
    void RestoreStamina() {}
    Vec3 GetPosition() const { return Vec3{0}; }
    const std::shared_ptr<SCreatureData>& GetCreatureData() const { return _data; }
    void SetSoloFever(int /*seconds*/) {}
    void OrderWaiting() {}
    void AWakeByWatchAd() {}
    void StartSpeech(int /*speechId*/, int /*duration*/) {}
    void ShowSpeechBubbleEffect(int /*duration*/, int /*speechId*/) {}
    float GetSpeechStartFactor() const { return 0; }
    bool ContinueSleep(int /*remainSleepTime*/) { return false; }
    void EquipRelic(int /*relicId*/) {}
    void UnequipRelic() {}

    /// Once for each instance.
    virtual void Initialize(std::shared_ptr<CreatureSpec> spec) { _spec = std::move(spec); }
    virtual void ActivateFSM(STATE /*start*/) {}
    /// Only when idle: goes to harvest something of its own choice. False when it does not.
    virtual bool OrderAutoHarvest() { return false; }
    /// It has been taken from the pool.
    void OnSpawn() { Object().SetActive(true); }

    const std::shared_ptr<CreatureSpec>& Spec() const { return _spec; }
    SceneObject& Pivot() const { return *Require("pivot"); }
    void SetCreatureData(std::shared_ptr<SCreatureData> /*record*/) {}
    void SetHighlight(Handle<FloatingHighlight> /*highlight*/) {}
    void SetPosition(Vec3 /*position*/) {}
    void Throw(Vec3 /*to*/, float /*duration*/) {}
    /// Goes to harvest the object, as the player asked by a double tap.
    void OnOrderHarvest(CampObjectBase& /*object*/) {}  // TODO(board/creatures)
    /// Asleep in its house, or on its way there.
    bool IsSleeping() const { return false; }
    int CurrentStamina() const { return 0; }
    void SetStamina(int /*stamina*/) {}
    /// Leaves the house in which it waited.
    void OnGoOut() {}

protected:
    virtual void OnEnterInitLoad() {}
    virtual void OnHarvestSuccess() {}
    void OnRecycle() override {}
    CreatureFSM& Fsm() const { return *Require<CreatureFSM>(); }
    bool HasFsm() const { return false; }
    void Fire(TRANSITION /*transition*/) {}
    void OnHarvestTargetAssigned(CampObjectBase& /*target*/) {}
    int PrevHarvestObjectID() const { return NoPreviousHarvest; }
    void SetPrevHarvestObjectID(int /*objectID*/) {}

private:
    std::shared_ptr<CreatureSpec> _spec;
    std::shared_ptr<SCreatureData> _data;
};
