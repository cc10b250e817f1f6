/*
 * Keeps the creatures of the board in one list and answers for them: making, removing, counting
 * and choosing one for an order. Creation goes through ImplMakeCreature, which has the factory
 * build the creature, then lists it and recalculates the power total. Removal takes it off the
 * list, lets go of the selection if it was the selected one, and hands it back to the factory.
 * Many queries are filters that Where runs over the list, with the creature's state deciding who
 * counts as free, awake or asleep. Release has an effect only after Init.
 */
#include "board/creatures/ModuleCreatureManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "base/Random.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/FriendRoruzeBase.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleCreatureFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEventType.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/creatures/SCreatureData.h"

REGISTER_COMPONENT(ModuleCreatureManager);
REGISTER_CAMP_MODULE(ModuleCreatureManager, CreatureManager);

namespace {

using STATE = RoruzeBase::STATE;

// Creatures of this chain are left out of the active list, the nearest-idle search for harvest
// orders and the random idle pick.
bool IsNightChain(const RoruzeBase& creature) {
    return creature.ChaindID() == CreatureSpec::ID_CHAIN_FRIEND_NIGHT;
}

/// Where most of a thing that stands on a cell is drawn, about the cell's place in the world: the small ones fill
/// the middle of the cell, a tree or a house rises above it.
constexpr float ThingHalfWidth = 60;
constexpr float ThingLow = 0;
constexpr float ThingHigh = 100;

bool IsIn(const RoruzeBase& creature, std::initializer_list<STATE> states) {
    return std::ranges::find(states, creature.CurrentStateID()) != states.end();
}

}  // namespace

void ModuleCreatureManager::Construct() {
    _listRoruzes.clear();
    _roster = ServiceSlot<CreatureRoster>::Binding(*this);
}

void ModuleCreatureManager::Init() {
    _bInited = true;
}

void ModuleCreatureManager::PrepareRelease() {
    CampEngineModule::PrepareRelease();
    // Walks a copy, so a creature that changes the list from its callback does not invalidate the
    // loop.
    for (const Handle<RoruzeBase>& creature : Creatures(_listRoruzes)) {
        if (creature) creature->OnRelease();
    }
}

void ModuleCreatureManager::Release() {
    // The flag is cleared in the same step, so a second Release, or one without Init, does
    // nothing.
    if (!std::exchange(_bInited, false)) return;
    ReleaseAllCreatures(true);
}

// Making and removing.

Handle<RoruzeBase> ModuleCreatureManager::MakeCreatureByID(int creatureID) {
    if (_isInitAwakeAd) InitSleepAdFlag();
    Handle<RoruzeBase> creature = ImplMakeCreature(creatureID, nullptr, true);
    if (!creature) return nullptr;
    creature->ShowNewCreatureEffect();
    if (CampEngine::IsCampFeverTime()) creature->ShowFeverTimeEffect();
    return creature;
}

Handle<RoruzeBase> ModuleCreatureManager::MakeCreature(std::shared_ptr<SCreatureData> record, eAttachType attachType) {
    if (!record) return nullptr;
    // Loading a camp brings back creatures that already existed, so discovery is off for the two
    // load types.
    const bool discover = attachType != eAttachType::LOAD_EVENT_CAMP && attachType != eAttachType::LOAD_MAIN_CAMP;
    // Read before the move: arguments are evaluated in no fixed order, so reading it inside the
    // call could meet an emptied pointer.
    const int creatureID = record->CreatureID;
    return ImplMakeCreature(creatureID, std::move(record), discover);
}

Handle<RoruzeBase> ModuleCreatureManager::ImplMakeCreature(int creatureID, std::shared_ptr<SCreatureData> record,
                                                           bool enableDiscover) {
    // Declared outside the try so that it can be returned after an exception; it stays null when
    // the creation itself throws, and MakeCreatureByID tests for that.
    Handle<RoruzeBase> creature;
    try {
        creature = CampEngine::Mod_CreatureFct().CreateCreature(creatureID, std::move(record), enableDiscover);
        if (!creature) {
            FirebaseWrapper::Log(
                fmt::format("ImplMakeCreature - CreateCreature returned null. creatureID:{}", creatureID));
            return nullptr;
        }
        if (const Handle<CampDisplayManager> display = CampDisplayManager::Registered()) {
            creature->Object().SetParent(display->RoruzeContainer());
        }
        if (_listRoruzes.empty() && !_isInitAwakeAd) InitAwakeAd();
        _listRoruzes.push_back(creature);
        CalculateTotalPower();
    } catch (const std::exception& error) {
        FirebaseWrapper::Log(fmt::format("ImplMakeCreature {}", creatureID));
        FirebaseWrapper::LogException(error);
    }
    return creature;
}

void ModuleCreatureManager::CalculateTotalPower() {
    // Summed anew rather than adjusted, so the total can't drift from the list. The main camp's
    // value is stored separately and survives a stay in another camp; the event goes out even when
    // the sum is unchanged.
    _totalpower = 0;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (creature) _totalpower += creature->Power();
    }
    if (CampEngine::CurrentCampType() == eCampType::MAIN) _totalpowerOnMain = _totalpower;
    EventManager::TriggerSimpleEvent(SimpleEventType::CREATUREPOWER_CHANGED);
}

void ModuleCreatureManager::RemoveCreatureByID(int creatureID) {
    if (const Handle<RoruzeBase> creature = TryGetCreatureByCreatureID(creatureID)) DeleteRoruze(*creature);
}

void ModuleCreatureManager::RemoveCreature(const SCreatureData& record, eAttachType /*attachType*/) {
    if (const Handle<RoruzeBase> creature = TryGetCreature(record.UID)) DeleteRoruze(*creature);
}

void ModuleCreatureManager::DeleteRoruze(RoruzeBase& creature) {
    // Compared by address; a creature that is not listed, or was deleted before, is left alone.
    const auto found =
        std::ranges::find_if(_listRoruzes, [&](const Handle<RoruzeBase>& listed) { return listed.Get() == &creature; });
    if (found == _listRoruzes.end()) return;
    // Off the list first, so the power total and any query made by the later steps no longer
    // include it. The factory takes it last, after OnDespawn has run.
    _listRoruzes.erase(found);
    CalculateTotalPower();
    Forget(creature);
    creature.OnDespawn(false);
    CampEngine::Mod_CreatureFct().Despawn(creature);
}

void ModuleCreatureManager::ReleaseAllCreatures(bool isDontSave) {
    // The list is emptied before the first despawn, so queries made from OnDespawn find no
    // creatures, and the loop runs over its own copy. The power totals are not recalculated here.
    for (const Handle<RoruzeBase>& creature : std::exchange(_listRoruzes, {})) {
        if (!creature) continue;
        Forget(*creature);
        creature->OnDespawn(isDontSave);
        CampEngine::Mod_CreatureFct().Despawn(*creature);
    }
}

void ModuleCreatureManager::Forget(RoruzeBase& creature) {
    // The harvest cell is released while the selection is still set; for a creature that is not
    // selected, both stay untouched.
    if (_curCreature.Get() == &creature) {
        ReleaseHarvestCell();
        _curCreature = nullptr;
    }
}

// Queries.

ModuleCreatureManager::Creatures ModuleCreatureManager::Where(
    const std::function<bool(const RoruzeBase&)>& match) const {
    // Null handles are skipped before the match runs, so predicates can take a reference. The
    // result is a snapshot in list order that does not follow later changes of the list.
    Creatures found;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (creature && match(*creature)) found.push_back(creature);
    }
    return found;
}

Handle<RoruzeBase> ModuleCreatureManager::TryGetCreature(int uid) const {
    const Creatures found = Where([uid](const RoruzeBase& creature) { return creature.UID() == uid; });
    return found.empty() ? nullptr : found.front();
}

Handle<RoruzeBase> ModuleCreatureManager::TryGetCreatureByCreatureID(int creatureID) const {
    // A creature without a record never matches. Among several with the same id the first listed
    // is taken, so RemoveCreatureByID removes one at a time.
    const Creatures found = Where([creatureID](const RoruzeBase& creature) {
        return creature.GetCreatureData() && creature.GetCreatureData()->CreatureID == creatureID;
    });
    return found.empty() ? nullptr : found.front();
}

ModuleCreatureManager::Creatures ModuleCreatureManager::GetRoruzes(int chainID) const {
    return Where([chainID](const RoruzeBase& creature) { return creature.ChaindID() == chainID; });
}

Handle<RoruzeBase> ModuleCreatureManager::GetFirstCreature() const {
    return _listRoruzes.empty() ? nullptr : _listRoruzes.front();
}

ModuleCreatureManager::Creatures ModuleCreatureManager::TryGetAllCreatureList() const {
    return _listRoruzes;
}

void ModuleCreatureManager::GiveWayTo(const CampObjectBase& thing) const {
    std::optional<Rect> area;
    for (const CampCell* cell : thing.Campcells()) {
        const Vec2 at(CampEngine::CellPositionToWorldPosition(cell->Pos()));
        const Rect drawn{at + Vec2(-ThingHalfWidth, ThingLow), at + Vec2(ThingHalfWidth, ThingHigh)};
        // The boxes of the cells grow into one: cells at (0, 0) and (100, 50) give (-60, 0) to
        // (60, 100) and (40, 50) to (160, 150), together (-60, 0) to (160, 150).
        area = area ? area->Including(drawn.min).Including(drawn.max) : drawn;
    }
    if (!area) return;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (creature) creature->GiveWayTo(*area);
    }
}

void ModuleCreatureManager::LeaveSinkingLand() const {
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (creature) creature->LeaveSinkingLand();
    }
}

ModuleCreatureManager::Creatures ModuleCreatureManager::TryGetActivateCreatureList() const {
    return Where([](const RoruzeBase& creature) { return creature.IsFreeState() && !IsNightChain(creature); });
}

bool ModuleCreatureManager::IsReachMaximumActiveCreatureCount() const {
    // Strictly greater: with a maximum of 10, ten active creatures still give false and eleven
    // give true.
    return static_cast<int>(TryGetActivateCreatureList().size()) > GameConst::MAXIMUM_ACTIVATE_CREATURE_COUNT;
}

int ModuleCreatureManager::TryGetActiveCreatureCount() const {
    // Night friends are counted here, unlike in TryGetActivateCreatureList.
    return static_cast<int>(Where(&RoruzeBase::IsFreeState).size());
}

ModuleCreatureManager::Creatures ModuleCreatureManager::TryGetAwakeCreatureList() const {
    return Where(&RoruzeBase::IsAwakeState);
}

ModuleCreatureManager::Creatures ModuleCreatureManager::TryGetSleepCreatureList() const {
    // The complement of the awake list, so a listed creature is in exactly one of the two.
    return Where([](const RoruzeBase& creature) { return !creature.IsAwakeState(); });
}

Handle<RoruzeBase> ModuleCreatureManager::TryGetHighestLevelAwakeRoruze() const {
    const Creatures awake = TryGetAwakeCreatureList();
    if (awake.empty()) return nullptr;
    const int highest = std::ranges::max(awake, {}, &RoruzeBase::Level)->Level();
    Creatures best;
    std::ranges::copy_if(awake, std::back_inserter(best), [highest](const auto& c) { return c->Level() == highest; });
    // Equals share the chance: with levels 3, 5 and 5, one of the two at level 5 is picked at
    // random.
    return Random::Pick(best);
}

int ModuleCreatureManager::GetHarvestMoveDropCreatureCount() const {
    return static_cast<int>(Where([](const RoruzeBase& creature) {
                                return IsIn(creature, {STATE::HARVEST_MOVE_DROP, STATE::A_HARVEST_MOVE_DROP});
                            }).size());
}

int ModuleCreatureManager::GetTotalMaxSteminaAmount() const {
    int total = 0;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (creature) total += creature->MaxStemina();
    }
    return total;
}

bool ModuleCreatureManager::CheckCreatureAllSleep() const {
    // Only SLEEP_ING passes, so a creature still on its way home to sleep makes this false. An
    // empty list gives true.
    return std::ranges::all_of(_listRoruzes, [](const Handle<RoruzeBase>& creature) {
        return !creature || creature->CurrentStateID() == STATE::SLEEP_ING;
    });
}

bool ModuleCreatureManager::CheckAlreadySleepCreature(int uid) const {
    return std::ranges::find(_alreadySleepCreaturesUID, uid) != _alreadySleepCreaturesUID.end();
}

bool ModuleCreatureManager::CheckAwakeWithAdAndDiamond() const {
    return _adAwakeRoruzeCnt > 0 && !_isWaitAd;
}

// Orders.

Handle<RoruzeBase> ModuleCreatureManager::TryGetHarvestOrderTargetCreature(const CampObjectBase& harvestObject) const {
    const Vec3 target = harvestObject.Object().Position();
    const auto rested = [](const RoruzeBase& creature) { return creature.GetCurrentStemina() >= 1; };

    // Idle creatures with at least 1 stamina go first, by distance; at equal distances the earlier
    // one in the list stays.
    Handle<RoruzeBase> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Handle<RoruzeBase>& creature : Where([&](const RoruzeBase& creature) {
             return IsIn(creature, {STATE::IDLE, STATE::INIT_IDLE}) && !IsNightChain(creature) && rested(creature);
         })) {
        const float distance = glm::distance(creature->Object().Position(), target);
        if (distance < nearestDistance) {
            nearest = creature;
            nearestDistance = distance;
        }
    }
    if (nearest) return nearest;

    // Without an idle candidate, waiting creatures are asked before those roaming or moving for a
    // harvest. Within a group list order decides, not distance.
    for (const auto states : {std::initializer_list<STATE>{STATE::WAIT_MOVE_HOME, STATE::WAIT_ING},
                              std::initializer_list<STATE>{STATE::ROAMING, STATE::HARVEST_MOVE_DROP,
                                                           STATE::A_HARVEST_MOVE_DROP, STATE::A_HARVEST_MOVE_TARGET}}) {
        const Creatures found =
            Where([&](const RoruzeBase& creature) { return IsIn(creature, states) && rested(creature); });
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

Handle<RoruzeBase> ModuleCreatureManager::TryGetIdleCreature(bool hasStamina) const {
    // With `hasStamina` false, even an exhausted idle creature can be picked.
    const Creatures idle = Where([hasStamina](const RoruzeBase& creature) {
        return creature.CurrentStateID() == STATE::IDLE && !IsNightChain(creature) &&
               (!hasStamina || creature.GetCurrentStemina() >= 1);
    });
    return idle.empty() ? nullptr : Random::Pick(idle);
}

Handle<RoruzeBase> ModuleCreatureManager::TryGetIdleFriendCreature() const {
    const Creatures found = Where([](const RoruzeBase& creature) {
        // Recognised by class, not by chain id, and its stamina is not asked.
        return dynamic_cast<const FriendRoruzeBase*>(&creature) && creature.CurrentStateID() == STATE::IDLE;
    });
    return found.empty() ? nullptr : found.front();
}

// The rest.

void ModuleCreatureManager::ShowAllFeverTime() {
    for (const Handle<RoruzeBase>& creature : TryGetAwakeCreatureList()) {
        // Creatures waiting, or on their way home to wait, are passed over, while
        // HideAllFreverTime reaches the whole list, sleepers included.
        if (!IsIn(*creature, {STATE::WAIT_ING, STATE::WAIT_MOVE_HOME})) creature->ShowFeverTimeEffect();
    }
}

void ModuleCreatureManager::HideAllFreverTime() {
    for (const Handle<RoruzeBase>& creature : Creatures(_listRoruzes)) {
        if (creature) creature->HideFeverTimeEffect();
    }
}

void ModuleCreatureManager::RefreshAllCreatures() {
    // Refresh runs over a copy, so it may add or remove creatures without breaking the loop.
    for (const Handle<RoruzeBase>& creature : Creatures(_listRoruzes)) {
        if (creature) creature->Refresh();
    }
}
