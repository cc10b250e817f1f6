#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "board/objects/skins/IdleBreath.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "data/specs/objects/BoardObjectLookup.h"
#include "data/specs/objects/ObjectKinds.h"

class CampObjectBase;
class Template;
struct ObjectSpec;
struct SCampObjectData;

/// Makes the board's objects, and keeps the despawned ones for the next object of their id. The pools last through
/// changes of camp.
class ModuleObjectFactory final : public CampEngineModule, public BoardObjectLookup {
public:
    /// A new object, with a new record in the current camp's save and no cell yet. Empty for an unknown id, for a
    /// relic, which joins the collection instead, and for an object that despawns as it is made.
    Handle<CampObjectBase> Make(int objectID, int fixedChestContents = 0, int fixedQuestID = 0, int targetID = 0);
    /// The object of a saved record, with no cell yet. Empty when it is unknown or despawns as it is loaded.
    Handle<CampObjectBase> Load(std::shared_ptr<SCampObjectData> record);
    /// Takes an object back, and leaves its record alone. To remove one, call its own `Despawn`.
    void Despawn(CampObjectBase& object);

    /// The islands have no record, and are not among the spawned objects.
    Handle<CampObjectBase> CreateInventoryIsland();
    Handle<CampObjectBase> CreateChestIsland();

    /// In the order of their making.
    const std::vector<Handle<CampObjectBase>>& SpawnedObjects() const { return _listSpawnedObjects; }
    /// The highest level of a chain among the spawned objects; 0 when there is none.
    int GetMaxPossessLevelByChain(int chainID) const override;
    int GetMaxPossessLevelByChainType(eChainType type) const;
    int ObjectIDOf(const CampObjectBase& object) const override;
    /// Despawns the objects that have lost their record, and bubbles those that have lost their place.
    void CheckWeiredObjects();

    /// The container of the board's objects.
    static Handle<SceneObject> ObjectParent();

    void Construct() override { _objects = ServiceSlot<BoardObjectLookup>::Binding(*this); }
    void Init() override;
    void OnModuleUpdate(float dt) override;
    void Release() override;
    void Destroy() override { _objects = {}; }

private:
    Handle<CampObjectBase> ImplSpawn(const std::shared_ptr<ObjectSpec>& spec, std::shared_ptr<SCampObjectData> record);
    Handle<CampObjectBase> Enlist(const Handle<CampObjectBase>& object);
    Handle<CampObjectBase> CreateIsland(int objectID);
    Handle<CampObjectBase> PopPooledObject(const std::shared_ptr<ObjectSpec>& spec);
    Handle<CampObjectBase> CreateCampObject(const std::shared_ptr<ObjectSpec>& spec);
    void ReturnToPool(CampObjectBase& object);

    const Template* _prefabCampObject = nullptr;
    /// By object id, the longest idle first.
    std::map<int, std::deque<Handle<CampObjectBase>>> _dicCampObjectPool;
    std::vector<Handle<CampObjectBase>> _listSpawnedObjects;
    int _objSEQ = 0;
    IdleBreath _idleBreath;
    /// Offers the objects to the floors below the board from `Construct` to `Destroy`.
    ServiceSlot<BoardObjectLookup>::Binding _objects;
};
