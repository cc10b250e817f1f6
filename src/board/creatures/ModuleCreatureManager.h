#pragma once

#include <memory>
#include <vector>

#include "board/engine/CampEngineModule.h"

class CampObjectBase;
class RoruzeBase;
enum class eAttachType;
struct SCreatureData;

/// The creatures on the board.
class ModuleCreatureManager final : public CampEngineModule {
public:
    // TODO(board/creatures)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// Despawns them all. With `isDontSave`, their saved records stay.
    void ReleaseAllCreatures(bool /*isDontSave*/) {}
    int Totalpower() const { return 0; }
    /// Of the main camp, whichever camp is on the board.
    int TotalpowerOnMain() const { return 0; }
    /// The creatures that are awake and not at work.
    int TryGetActiveCreatureCount() const { return 0; }
    /// The stamina of every creature when rested, added up.
    int GetTotalMaxSteminaAmount() const { return 0; }
    /// Wakes up to `count` sleepers.
    void WakeAllRoruzeUp(int /*count*/, bool /*isToast*/) {}
    /// Wakes that creature after a watched video, or another sleeper when it is awake already.
    void AwakeByWatchAd(int /*uid*/) {}
    /// Empty when the board has no creature of that uid.
    Handle<RoruzeBase> TryGetCreature(int /*uid*/) const { return nullptr; }
    /// Wakes them all, and sends the free ones to gather around the mission angel.
    void WakeAllRoruzeMoveToAngel() {}
    bool IsAllCreatureSleep() const { return false; }
    void CheckSleepAwakeAd() {}

    /// A touch has begun on a creature; `OnHovering` follows in every frame until it gives the board back.
    void OnSelect(Handle<RoruzeBase> /*creature*/) {}
    void OnHovering(float /*dt*/) {}
    void HideHorveringHighlight() {}
    void DeselectCreatureNew(bool /*reverse*/) {}
    /// Empty when no creature is free to harvest it.
    Handle<RoruzeBase> TryGetHarvestOrderTargetCreature(const CampObjectBase& /*target*/) const { return nullptr; }
    /// The harvest switch: while it is off, no creature is sent to harvest.
    bool IsHarvestable() const { return true; }
    /// A random idle creature, with stamina if asked; empty when there is none.
    Handle<RoruzeBase> TryGetIdleCreature(bool /*hasStamina*/) const { return nullptr; }
    /// The visiting creature, when it is idle.
    Handle<RoruzeBase> TryGetIdleFriendCreature() const { return nullptr; }

    /// Empty when it cannot be made.
    Handle<RoruzeBase> MakeCreatureByID(int /*creatureID*/) { return nullptr; }
    /// The creature of a saved record; empty when it cannot be made.
    Handle<RoruzeBase> MakeCreature(std::shared_ptr<SCreatureData> /*record*/, eAttachType /*attachType*/) {
        return nullptr;
    }
    /// Puts the loaded creatures into their houses, to sleep or to work.
    void ActivateAllCreatures() {}
    void ShowAllFeverTime() {}
    /// Empty when the board has no creature of that id.
    Handle<RoruzeBase> GetRoruzeByCreatureID(int /*creatureID*/) const { return nullptr; }
    /// Those of a creature chain.
    std::vector<Handle<RoruzeBase>> GetRoruzes(int /*chainID*/) const { return {}; }
};
