#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/board/CampEngineModule.h"

class FloatingHighlight;
class RoruzeBase;
class Template;
struct SCreatureData;

/// Makes the board's creatures, and keeps the despawned ones for the next creature of their id.
class ModuleCreatureFactory final : public CampEngineModule {
public:
    /// Without a record it adds a new one to the current camp's save. Empty, and logged, when it cannot be made.
    Handle<RoruzeBase> CreateCreature(int creatureID, std::shared_ptr<SCreatureData> record, bool enableDiscover);
    /// The one that was despawned last.
    Handle<RoruzeBase> TryGetPooledCreature(int creatureID);
    /// Ends the creature's life: every handle to it goes empty.
    void Despawn(RoruzeBase& creature);

    void Construct() override {}
    void Init() override;
    void Release() override { _bInited = false; }
    void Destroy() override {}

private:
    const Template* _prefabCreature = nullptr;
    const Template* _prefabFriendCreature = nullptr;
    /// All creatures share it.
    Handle<FloatingHighlight> _highlight;
    std::map<int, std::vector<Handle<RoruzeBase>>> _dicPool;
};
