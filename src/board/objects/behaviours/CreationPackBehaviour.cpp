/*
 * Hands out the contents of a saved pack one at a time, on a tap or by itself every two seconds.
 * Each step draws a random id from the pack: an object id needs an empty cell nearby, and other
 * ids become creatures that are thrown out around the host. PostSpawnProcess then takes the id off
 * the list, and Destroy clears the pack once the list is empty. The host lives on after that, and
 * its charge behaviour, if it has one, shows its store again.
 */
#include "board/objects/behaviours/CreationPackBehaviour.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/behaviours/SpawnBehaviour.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/objects/SCampObjectData.h"

REGISTER_COMPONENT(CreationPackBehaviour);

namespace {

constexpr double AutoStepSeconds = 2;
constexpr float LumoraCollectSeconds = 1.5f;
constexpr float CreatureThrowRadius = 200;
constexpr float CreatureThrowSeconds = 1.5f;

}  // namespace

// The other methods read _creationPackSpec without a test, so the behaviour cannot stay on a host
// that has no such spec.
void CreationPackBehaviour::Initialize(CampObjectBase& host) {
    ObjectBehaviour::Initialize(host);
    _creationPackSpec = Global::SpecMgr().TryGetCreationPackBehaviourSpec(host.ObjectID());
    if (!_creationPackSpec) RemoveImmediate();
}

void CreationPackBehaviour::OnSpawn() {
    // An empty or absent pack is cleared at once, so neither the attention mark nor the routine
    // starts for it.
    if (!IsItemRemained()) return Destroy();
    if (const Handle<ObjectSkin> skin = HostObject()->NewSkin()) skin->ShowAttention(true);
    if (_creationPackSpec->ActionType == CreationActionType::AUTO) StartRoutine(AutoHandOut());
}

bool CreationPackBehaviour::IsTapActionType() const {
    return _creationPackSpec->ActionType == CreationActionType::TAP;
}

bool CreationPackBehaviour::IsItemRemained() const {
    const CampObjectBase* host = HostObject().Get();
    return host && host->Data() && host->Data()->CreationPackData && !host->Data()->CreationPackData->Items().empty();
}

// The id may also be a creature's, despite the name; callers tell them apart with IsObjectID. An
// id that is listed twice has two entries in the draw. The test before it keeps an empty list from
// reaching Pick.
std::optional<int> CreationPackBehaviour::TryGetRandomObjectID() const {
    if (!IsItemRemained()) return std::nullopt;
    return Random::Pick(HostObject()->Data()->CreationPackData->Items());
}

// Null has several causes: no camp, an unknown id, a host that is on no cell, or no free area of
// the object's size.
CampCell* CreationPackBehaviour::FindTargetCell(int objectId) const {
    const CampBase* camp = CampEngine::GetCamp();
    const auto spec = Global::SpecMgr().TryGetObjectSpec(objectId);
    const CampCell* origin = HostObject()->Campcell();
    if (!camp || !spec || !origin) return nullptr;
    return camp->FindNearlistEmptyCellWithSize(origin, Utils::SizeTypeToVector2(spec->SizeType), false);
}

// True only when something was handed out. The target is found before anything is made, so a lack
// of room leaves the pack as it was, and the next tap draws anew and may pick something that fits.
bool CreationPackBehaviour::OnTap() {
    if (!IsTapable()) return false;
    const std::optional<int> picked = TryGetRandomObjectID();
    if (!picked) {
        Destroy();
        return false;
    }
    const Handle<CampObjectBase> host = HostObject();
    if (Utils::IsObjectID(*picked)) {
        CampCell* target = FindTargetCell(*picked);
        if (!target) {
            if (const CampCell* cell = host->Campcell()) {
                CampEngine::Mod_SkillMgr().AddCampNotEnoughCellEffectSkill(cell->DisplayPos());
            }
            return false;
        }
        HandOutObject(*picked, *target);
    } else {
        HandOutCreature(*picked);
    }
    // Handing out may have removed the host, so the handle is tested again before the effects.
    if (host) {
        if (host->Spec()->IsLumora) {
            CampEngine::Mod_SkillMgr().AddCampFX("EffLumoraCollect", LumoraCollectSeconds, host->GetCenterPosition());
        }
        host->ShowSpitChargeEffect();
    }
    return true;
}

void CreationPackBehaviour::HandOutObject(int objectId, CampCell& target) {
    // Whether it lands on the cell or in a bubble, it is out of the pack.
    CampEngine::SpawnAndMoveObjectToTargetCell(HostObject()->Campcell(), &target, objectId,
                                               eAttachType::CREATIONPACK_BEHAVIOUR_RELEASE);
    PostSpawnProcess(objectId);
}

// An id that yields no creature is logged and still taken off the list, or the pack could never be
// emptied.
void CreationPackBehaviour::HandOutCreature(int creatureId) {
    const CampCell* cell = HostObject()->Campcell();
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(creatureId);
    if (!creature) {
        SRLog::LogErrorFormat("CreationPack: the creature {} could not be made", creatureId);
    } else if (cell) {
        creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        const Vec3 from = cell->DisplayPos();
        // A point in the unit circle times 200: (0.5, -0.3) lands the creature 100 to one side and
        // 60 down the other axis from the cell.
        const Vec2 scatter = Random::InsideUnitCircle() * CreatureThrowRadius;
        creature->SetPosition(from);
        creature->Throw(from + Vec3(scatter, 0), CreatureThrowSeconds);
    }
    PostSpawnProcess(creatureId);
}

// Runs after each hand-out, and does nothing if the host or its pack has gone in the meantime.
void CreationPackBehaviour::PostSpawnProcess(int handedOutId) {
    const Handle<CampObjectBase> host = HostObject();
    if (!host || !host->Data() || !host->Data()->CreationPackData) return;
    host->DoSpawnBehaviourTween();
    ObjectCreationPackDataToSave& pack = *host->Data()->CreationPackData;
    std::vector<int> items = pack.Items();
    // Erases a single entry, so 7, 7, 9 becomes 7, 9 after a 7 has gone out. An id that is not
    // found leaves the list unchanged.
    if (const auto found = std::ranges::find(items, handedOutId); found != items.end()) items.erase(found);
    pack.SetItems(std::move(items));
    if (!pack.Items().empty()) return;
    // Reported before Destroy, and for the main camp only. Destroy drops the pack data, so the
    // reference to it must not be used after that call.
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        AppEventManager::Instance().CreationPackEarned(host->ObjectID(), host->Spec()->IsLumora);
    }
    Destroy();
}

// Ends the pack and not the host. The data goes first, because the refreshed charge display asks
// the host how many pack items remain.
void CreationPackBehaviour::Destroy() {
    const Handle<CampObjectBase> host = HostObject();
    if (!host) return;
    if (host->Data()) host->Data()->CreationPackData = nullptr;
    if (const Handle<ObjectSkin> skin = host->NewSkin()) skin->ShowAttention(false);
    if (const auto charge = host->GetChargeBehaviour()) charge->RefreshVisibleStatus();
}

// Collects the cells of SpawnArea around the host where the object would fit. An empty result is
// returned as nullopt, so a list that is present has at least one cell.
std::optional<std::vector<CampCell*>> CreationPackBehaviour::TryGetTargetCells(int objectId) const {
    const CampBase* camp = CampEngine::GetCamp();
    const auto spec = Global::SpecMgr().TryGetObjectSpec(objectId);
    const CampCell* origin = HostObject()->Campcell();
    if (!camp || !spec || !origin) return std::nullopt;
    std::vector<CampCell*> cells;
    for (const Vec2Int offset : SpawnBehaviour::SpawnArea) {
        CampCell* cell = camp->GetCell(origin->PosX() + offset.x, origin->PosY() + offset.y);
        if (cell && camp->CheckSizeFit(*cell, Utils::SizeTypeToVector2(spec->SizeType), false)) cells.push_back(cell);
    }
    if (cells.empty()) return std::nullopt;
    return cells;
}

Routine CreationPackBehaviour::AutoHandOut() {
    // Waits before the first item too, so a pack of 5 takes at least 10 seconds. An object without
    // room stays in the pack, and a new draw follows at the next step; the routine ends at the
    // first draw that finds the pack empty.
    while (true) {
        co_await Seconds(AutoStepSeconds);
        // In a merge's flight or a throw the host has no cell to hand out from; it waits for the next step.
        if (!HostObject() || !HostObject()->Campcell()) continue;
        const std::optional<int> picked = TryGetRandomObjectID();
        if (!picked) co_return;
        if (!Utils::IsObjectID(*picked)) {
            HandOutCreature(*picked);
        } else if (CampCell* target = FindTargetCell(*picked)) {
            HandOutObject(*picked, *target);
        }
    }
}
