#pragma once

#include "board/engine/CampEngineModule.h"

class CampObjectBase;
class RoruzeBase;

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
    /// The creatures that are awake and not at work.
    int TryGetActiveCreatureCount() const { return 0; }
    bool IsAllCreatureSleep() const { return false; }
    void CheckSleepAwakeAd() {}

    /// A touch has begun on a creature; `OnHovering` follows in every frame until it gives the board back.
    void OnSelect(Handle<RoruzeBase> /*creature*/) {}
    void OnHovering(float /*dt*/) {}
    void HideHorveringHighlight() {}
    void DeselectCreatureNew(bool /*reverse*/) {}
    /// Empty when no creature is free to harvest it.
    Handle<RoruzeBase> TryGetHarvestOrderTargetCreature(const CampObjectBase& /*target*/) const { return nullptr; }

    /// Empty when it cannot be made.
    Handle<RoruzeBase> MakeCreatureByID(int /*creatureID*/) { return nullptr; }
};
