/*
 * Builds a creature from its spec, a template and a save record, and takes a despawned one of the
 * same id before it instantiates another. `Init` has to run first, since it looks up the templates
 * that `CreateCreature` chooses from. `Despawn` fills the pool that `TryGetPooledCreature`
 * empties.
 */
#include "board/engine/ModuleCreatureFactory.h"

#include <utility>

#include <fmt/format.h>

#include "board/creatures/FriendRoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/extras/floating/FloatingHighlight.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/templates/Template.h"
#include "save/DataManager.h"
#include "save/creatures/SCreatureData.h"
#include "save/player/MPUserExperienceData.h"

REGISTER_CAMP_MODULE(ModuleCreatureFactory, CreatureFactory);

namespace {

const Template* FindPrefab(const std::string& name) {
    const Template* prefab = CampEngine::Mod_BindedAssetMgr().GetAssetPrefab(name);
    if (!prefab) {
        SRLog::LogErrorFormat("[ModuleCreatureFactory] '{}' 프리팹을 에셋 컨테이너에서 찾을 수 없습니다.", name);
    }
    return prefab;
}

// Logs the reason locally and to Firebase. The null it returns converts to an empty handle, so
// each check in `CreateCreature` can leave in one statement.
template <typename... Args>
std::nullptr_t Fail(fmt::format_string<Args...> format, Args&&... args) {
    const std::string message =
        "ModuleCreatureFactory::CreateCreature => " + fmt::format(format, std::forward<Args>(args)...);
    SRLog::LogError(message);
    FirebaseWrapper::Log(message);
    return nullptr;
}

bool IsFriend(const CreatureSpec& spec) {
    return spec.ChainID == CreatureSpec::ID_CHAIN_FRIEND_NIGHT;
}

void Discover(const CreatureSpec& spec) {
    Global::DataMgr().UserExperienceData()->AddNewDiscovered(spec.CreatureID);
    // The quest event counts by chain and level, while the discovery above is stored by creature
    // id.
    EventManager::TriggerEvent(
        QuestEvent(QuestType::DISCORVER_CREATURE, {.targetId = spec.ChainID, .targetLevel = spec.Level}));
}

}  // namespace

void ModuleCreatureFactory::Init() {
    // A second call does nothing until `Release` clears the flag; the next `Init` then looks the
    // templates up again.
    if (std::exchange(_bInited, true)) return;
    _prefabCreature = FindPrefab("CreatureBase");
    _prefabFriendCreature = FindPrefab("FriendCreatureBase");
    // The highlight outlives `Release`, so a later `Init` keeps it and makes another only when the
    // handle has gone empty.
    if (_highlight) return;
    if (const Template* prefab = CampEngine::Mod_BindedAssetMgr().GetAssetPrefab("FloatingHighlight")) {
        _highlight = prefab->Instantiate<FloatingHighlight>(Object());
    }
}

Handle<RoruzeBase> ModuleCreatureFactory::CreateCreature(int creatureID, std::shared_ptr<SCreatureData> record,
                                                         bool enableDiscover) {
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureID);
    if (!spec) return Fail("크리처 스펙을 찾을 수 없습니다. {}", creatureID);
    const Template* prefab = IsFriend(*spec) ? _prefabFriendCreature : _prefabCreature;
    if (!prefab) return Fail("프리팹이 null입니다. creatureID:{} chainID:{}", creatureID, spec->ChainID);
    // Allocating adds to the save, so this waits until the spec and the template are known to
    // exist. An earlier failure thus leaves no record without a creature.
    if (!record) record = Global::DataMgr().AllocCampCreatureData(CampEngine::CurrentCampType(), *spec);
    if (!record) return Fail("크리처 데이터를 만들 수 없습니다. {}", creatureID);

    // The pool is kept by creature id, so a pooled creature has been through `Initialize` for this
    // id and needs only `OnSpawn`.
    Handle<RoruzeBase> creature = TryGetPooledCreature(spec->CreatureID);
    if (creature) {
        creature->OnSpawn();
    } else {
        creature = prefab->Instantiate<RoruzeBase>(Object());
        creature->Initialize(spec);
    }
    creature->Object().SetName(fmt::format("{}_{}", spec->SkinName, record->UID));
    // A pooled creature may still have the scale it was left with.
    creature->Pivot().SetLocalScale(1);
    // The record is moved away here, so anything that reads it, such as the name above, must come
    // earlier.
    creature->SetCreatureData(std::move(record));
    creature->SetHighlight(_highlight);

    // A visiting friend is never recorded as discovered, even with `enableDiscover` set.
    if (const auto visitor = creature.As<FriendRoruzeBase>()) {
        visitor->InitFirstTarget();
    } else if (enableDiscover) {
        Discover(*spec);
    }
    return creature;
}

Handle<RoruzeBase> ModuleCreatureFactory::TryGetPooledCreature(int creatureID) {
    for (auto& pool = _dicPool[creatureID]; !pool.empty();) {
        const Handle<RoruzeBase> creature = pool.back();
        pool.pop_back();
        // Handles whose creature is gone are dropped on the way to a live one.
        if (creature) return creature;
    }
    return nullptr;
}

void ModuleCreatureFactory::Despawn(RoruzeBase& creature) {
    // Recycling empties the handles that exist, so the pool's own handle must be made after it, as
    // the last line does.
    creature.Object().Recycle();
    creature.Object().SetParent(Object());
    _dicPool[creature.Spec()->CreatureID].emplace_back(creature);
}
