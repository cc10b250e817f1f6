/*
 * Makes the board's objects, from a new record or a saved one, and pools them by object id when
 * they go. `Make` and `Load` both pass through `ImplSpawn`, which takes or builds the object, and
 * `Enlist`, which starts it and adds it to the spawned list. That list drives the idle animation,
 * the level queries, the check for broken objects and `Release`. `Init` has to run first, because
 * without the template no new object can be built.
 */
#include "board/engine/ModuleObjectFactory.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/ObjectComposition.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/consume/containers/ChestConsume.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/Classification.h"
#include "engine/templates/Template.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"

REGISTER_CAMP_MODULE(ModuleObjectFactory, ObjectFactory);

namespace {

constexpr int NeverLoadedID = 999999;
constexpr int FirstMission = 1;
constexpr float LostObjectBubbleRadius = 100;

std::shared_ptr<ObjectSpec> FindSpec(int objectID) {
    auto spec = Global::SpecMgr().TryGetObjectSpec(objectID);
    if (!spec) SRLog::LogErrorFormat("[ObjectFactory] 오브젝트 스펙을 찾을 수 없습니다. {}", objectID);
    return spec;
}

void StampCreation(SCampObjectData& record) {
    // Only a missing time is filled in, so a loaded object keeps the one it was first given.
    if (record.CreatedDateTicks == 0) record.CreatedDateTicks = Ambient<Clock>::Get().UtcNow().Ticks();
}

template <typename Match>
int HighestLevel(const std::vector<Handle<CampObjectBase>>& objects, Match match) {
    // The result is 0 when nothing matches. Bubbled objects do not count: with matches of level 3,
    // 4 and a bubbled 5, the answer is 4.
    int highest = 0;
    for (const auto& object : objects) {
        if (object && !object->IsInBubble() && match(*object)) highest = std::max(highest, object->Level());
    }
    return highest;
}

}  // namespace

void ModuleObjectFactory::Init() {
    if (std::exchange(_bInited, true)) return;
    _prefabCampObject = CampEngine::Mod_BindedAssetMgr().GetAssetPrefab("NewCampObject");
}

void ModuleObjectFactory::Release() {
    if (!std::exchange(_bInited, false)) return;
    // The list is emptied before the loop, so an object's `Release` may reach back into this
    // factory without disturbing the iteration.
    for (const auto& object : std::exchange(_listSpawnedObjects, {})) {
        if (!object) continue;
        object->Release();
        ReturnToPool(*object);
    }
}

void ModuleObjectFactory::OnModuleUpdate(float dt) {
    _idleBreath.Update(dt, _listSpawnedObjects);
}

Handle<SceneObject> ModuleObjectFactory::ObjectParent() {
    return CampDisplayManager::Instance().ObjectContainer();
}

Handle<CampObjectBase> ModuleObjectFactory::Make(int objectID, int fixedChestContents, int fixedQuestID, int targetID) {
    const auto spec = FindSpec(objectID);
    if (!spec) return nullptr;
    if (Utils::IsRelic(objectID)) {
        // A relic never becomes a board object. It is handed over before a record is allocated,
        // and the empty handle returned here does not mean failure.
        CampEngine::Mod_Relic().AddRelic(objectID);
        return nullptr;
    }
    const auto record = Global::DataMgr().AllocCampObjectData(CampEngine::CurrentCampType(), *spec);
    if (!record) return nullptr;
    StampCreation(*record);

    const Handle<CampObjectBase> object = ImplSpawn(spec, record);
    if (!object) return nullptr;
    // A 0 means that nothing is fixed, here and for the quest values below. They are set before
    // `OnCreated` and `OnSpawn`, so both can already rely on them.
    if (const auto chest = object->GetConsumeBehaviour().As<ChestConsume>(); chest && fixedChestContents != 0) {
        chest->SetFixedContents(fixedChestContents);
    }
    if (const auto quest = object->GetQuestBehaviour()) {
        if (fixedQuestID != 0) quest->SetFixedQuestID(fixedQuestID);
        if (targetID != 0) quest->SetTargetID(targetID);
    }
    // Only new objects get this call; loaded ones go straight to `OnSpawn`.
    object->OnCreated();
    return Enlist(object);
}

Handle<CampObjectBase> ModuleObjectFactory::Load(std::shared_ptr<SCampObjectData> record) {
    // A record with this id is passed over silently, whereas an id without a spec is logged.
    if (!record || record->ObjectID == NeverLoadedID) return nullptr;
    const auto spec = FindSpec(record->ObjectID);
    if (!spec) return nullptr;
    StampCreation(*record);
    return Enlist(ImplSpawn(spec, std::move(record)));
}

Handle<CampObjectBase> ModuleObjectFactory::Enlist(const Handle<CampObjectBase>& object) {
    if (object) object->OnSpawn();
    // One that has expired or found no quest has despawned by now.
    if (object) _listSpawnedObjects.push_back(object);
    // When `OnSpawn` has ended the object's life, this handle is empty too, so callers must test
    // the result.
    return object;
}

Handle<CampObjectBase> ModuleObjectFactory::CreateInventoryIsland() {
    return CreateIsland(GameConst::INVENTORY_ISLAND_OBJ_ID);
}

Handle<CampObjectBase> ModuleObjectFactory::CreateChestIsland() {
    return CreateIsland(GameConst::CHEST_ISLAND_OBJ_ID);
}

Handle<CampObjectBase> ModuleObjectFactory::CreateIsland(int objectID) {
    const auto spec = FindSpec(objectID);
    // An island has no save record and skips `Enlist`: it gets no `OnSpawn` and stays out of the
    // spawned list. That also keeps `CheckWeiredObjects` from despawning it for its missing
    // record.
    return spec ? ImplSpawn(spec, nullptr) : nullptr;
}

Handle<CampObjectBase> ModuleObjectFactory::ImplSpawn(const std::shared_ptr<ObjectSpec>& spec,
                                                      std::shared_ptr<SCampObjectData> record) {
    Handle<CampObjectBase> object = PopPooledObject(spec);
    if (!object) return nullptr;
    object->Object().SetParent(ObjectParent());
    // The running number tells objects of one id apart: with the counter at 7, two of id 1203
    // become 1203_7 and 1203_8.
    object->Object().SetName(fmt::format("{}_{}", spec->ObjectID, _objSEQ++));
    object->BeginLife();
    ObjectComposition::AssignBehaviours(*object);
    if (record) object->Initialize(std::move(record));
    // Activation comes after the behaviours and the record are in place, so a newly built object
    // never runs half made.
    object->Object().SetActive(true);

    // Both `Make` and `Load` come through here, so an egg from the save raises the event as a new
    // one does. At the first mission level none is raised.
    if (spec->ChainType == eChainType::EGG && Global::DataMgr().MissionLevel() != FirstMission) {
        EventManager::TriggerSimpleEvent(SimpleEventType::EGG_MADE);
    }
    return object;
}

Handle<CampObjectBase> ModuleObjectFactory::PopPooledObject(const std::shared_ptr<ObjectSpec>& spec) {
    // The object that has been pooled longest is taken first.
    for (auto& pool = _dicCampObjectPool[spec->ObjectID]; !pool.empty();) {
        const Handle<CampObjectBase> object = pool.front();
        pool.pop_front();
        // Specs are compared by identity, not by content, so a reloaded spec with equal values
        // still counts as another one.
        if (!object) continue;
        // The design data has been loaded again since, and a later event may use this id for something else.
        if (object->Spec() == spec) return object;
        object->Object().Destroy();
    }
    return CreateCampObject(spec);
}

Handle<CampObjectBase> ModuleObjectFactory::CreateCampObject(const std::shared_ptr<ObjectSpec>& spec) {
    if (!_prefabCampObject) {
        SRLog::LogError("The object factory has no template");
        return nullptr;
    }
    // The copy starts inactive, which leaves time to add the main component that suits the spec
    // and to set the spec before anything runs.
    CampObjectBase& object =
        ObjectComposition::AddMainComponent(_prefabCampObject->InstantiateInactive(Object()), *spec);
    object.SetSpec(spec);
    return object;
}

void ModuleObjectFactory::Despawn(CampObjectBase& object) {
    const Handle<CampObjectBase> handle = object;
    const auto& pool = _dicCampObjectPool[object.ObjectID()];
    // An object pooled twice would later be handed out as two objects at once.
    if (std::ranges::find(pool, handle) != pool.end()) {
        return SRLog::LogError("Despawn - 이미 풀에 있는 오브젝트이다.");
    }
    // This must come before the recycling, after which the handles in the list are empty and no
    // longer match. It also means that `OnDespawn` sees a list without this object.
    std::erase(_listSpawnedObjects, handle);
    object.OnDespawn();
    ReturnToPool(object);
}

void ModuleObjectFactory::ReturnToPool(CampObjectBase& object) {
    // Recycling ends the old handles, so the one for the pool is made afterwards.
    object.Object().Recycle();
    object.Object().SetParent(Object());
    _dicCampObjectPool[object.ObjectID()].emplace_back(object);
}

int ModuleObjectFactory::GetMaxPossessLevelByChain(int chainID) const {
    return HighestLevel(_listSpawnedObjects, [=](const CampObjectBase& object) { return object.ChainID() == chainID; });
}

int ModuleObjectFactory::ObjectIDOf(const CampObjectBase& object) const {
    return object.ObjectID();
}

int ModuleObjectFactory::GetMaxPossessLevelByChainType(eChainType type) const {
    return HighestLevel(_listSpawnedObjects, [=](const CampObjectBase& object) { return object.ChainType() == type; });
}

void ModuleObjectFactory::CheckWeiredObjects() {
    // Works on a copy, because `Despawn` erases from the list during the loop. An object that goes
    // while an earlier one is handled leaves an empty handle, which is skipped.
    for (const auto& object : std::vector(_listSpawnedObjects)) {
        if (!object) continue;
        const std::string name = (object->NewSkin() ? object->NewSkin()->Object() : object->Object()).Name();
        const auto record = object->Data();
        if (!record) {
            SRLog::LogErrorFormat("[WeiredObj] {}'s data is null", name);
            // Without a record there is nothing to restore the object from, so it is taken off the
            // board.
            object->Despawn();
        } else if (record->PosX == SCampObjectData::NoCell && record->PosY == SCampObjectData::NoCell &&
                   !object->IsInBubble()) {
            SRLog::LogErrorFormat("[WeiredObj] {}'s position is missing.. warp by bubble!", name);
            // An object in a bubble rightly has no cell, so only one outside a bubble gets here.
            // Its record is still there, so it is put in a bubble rather than despawned.
            CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(*object, LostObjectBubbleRadius, std::nullopt);
        }
    }
}
