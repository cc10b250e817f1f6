#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/objects/behaviours/ObjectBehaviour.h"

class CampCell;
struct CreationPackBehaviourSpec;

/// Makes its host a pack of objects and creatures, handed out one at a time onto the cells nearby: on each tap, or
/// every two seconds by itself. Once empty the pack ends, and its host stays on the board without it.
class CreationPackBehaviour final : public ObjectBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;

    bool IsTapActionType() const;
    bool IsTapable() const { return IsTapActionType() && IsItemRemained(); }
    bool IsItemRemained() const;
    /// Hands out one item; true when something went out.
    bool OnTap();
    /// Ends the pack: its record goes, and the host shows its charges again.
    void Destroy();
    /// The cells of the spawn area around the host that the object's footprint fits.
    std::optional<std::vector<CampCell*>> TryGetTargetCells(int objectId) const;

private:
    std::optional<int> TryGetRandomObjectID() const;
    CampCell* FindTargetCell(int objectId) const;
    void HandOutObject(int objectId, CampCell& target);
    void HandOutCreature(int creatureId);
    void PostSpawnProcess(int handedOutId);
    Routine AutoHandOut();

    std::shared_ptr<CreationPackBehaviourSpec> _creationPackSpec;
};
