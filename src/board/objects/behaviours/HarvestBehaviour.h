#pragma once

#include "board/objects/behaviours/ObjectBehaviour.h"

class RoruzeBase;

/// Lets creatures harvest its host.
class HarvestBehaviour final : public ObjectBehaviour {
public:
    // TODO(behaviours)
    bool IsHarvestable() const { return false; }
    bool IsHarvestableForDrag() const { return false; }
    bool IsRemain() const { return true; }
    int GetHarvestAmount() const { return 0; }
    float GetHarvestTime() const { return 0; }
    void AddHarvestCreature(Handle<RoruzeBase> /*creature*/) {}
    void RemoveHarvestCreature(const Handle<RoruzeBase>& /*creature*/) {}
    Handle<CampObjectBase> TryGetHarvestObject() { return nullptr; }
};
