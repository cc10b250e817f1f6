/*
 * Connects a board object to the behaviours it carries and answers questions about them. Adopt
 * puts a behaviour into the slot for its kind, and the other methods then work through such a slot
 * or through the matching part of the saved record. Either may be missing, so it is tested before
 * use, mostly with zero, false or nothing as the answer. Spawn and consume counts come from the
 * record alone, so they can be read and set without a live behaviour.
 */
#include <algorithm>

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/behaviours/CreationPackBehaviour.h"
#include "board/objects/behaviours/GrowBehaviour.h"
#include "board/objects/behaviours/HarvestBehaviour.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/behaviours/SpawnBehaviour.h"
#include "board/objects/consume/ConsumeBehaviour.h"
#include "board/objects/merge/MergeBehaviour.h"
#include "data/specs/objects/Classification.h"
#include "save/objects/SCampObjectData.h"

namespace {

/// Stores the behaviour in the slot that is for its kind.
template <typename... Kinds>
void FillSlot(ObjectBehaviour& behaviour, Handle<Kinds>&... slots) {
    const auto fill = [&]<typename Kind>(Handle<Kind>& slot) {
        // The cast is tried on every slot, so a behaviour that fits none stays only in the list,
        // and a later one of the same kind takes the slot over.
        if (Kind* match = dynamic_cast<Kind*>(&behaviour)) slot = match;
    };
    (fill(slots), ...);
}

}  // namespace

void CampObjectBase::Adopt(ObjectBehaviour& behaviour) {
    FillSlot(behaviour, _now->merge, _now->harvest, _now->charge, _now->spawn, _now->grow, _now->quest,
             _now->creationPack, _now->consume);
    _now->behaviours.emplace_back(behaviour);
    // Slot, list and record are all set before Initialize, so a behaviour that looks at its object
    // or record there finds itself in place.
    behaviour._record = _data;
    behaviour.Initialize(*this);
}

bool CampObjectBase::HasCreationPackBehaviourForTap() const {
    return _now->creationPack && _now->creationPack->IsTapActionType();
}

bool CampObjectBase::HasChestConsumeBehaviour() const {
    return _now->consume && (ConsumeType() == eConsumeType::CHEST || Utils::IsLockedChestType(ConsumeType()));
}

MergeResult CampObjectBase::GetMergetResult(int count) {
    return _now->merge ? _now->merge->TryGetMergeResult(count) : MergeResult();
}

int CampObjectBase::GetHarvestCount() const {
    return _now->harvest ? _now->harvest->GetHarvestAmount() : 0;
}

float CampObjectBase::HarvestTime() const {
    return _now->harvest ? _now->harvest->GetHarvestTime() : 0;
}

void CampObjectBase::AssignHarvestCreature(Handle<RoruzeBase> creature) {
    if (_now->harvest) _now->harvest->AddHarvestCreature(std::move(creature));
}

void CampObjectBase::ReleaseHarvestCreature(const Handle<RoruzeBase>& creature) {
    if (_now->harvest) _now->harvest->RemoveHarvestCreature(creature);
}

Handle<CampObjectBase> CampObjectBase::TryGetHarvestedItem() {
    return _now->harvest ? _now->harvest->TryGetHarvestObject() : nullptr;
}

bool CampObjectBase::IsOpenToHarvest() const {
    // One closed cell under a large object closes all of it. On an empty cell list all_of is true,
    // so the behaviour alone decides.
    return HasHarvestBehaviour() && std::ranges::all_of(_now->cells, &CampCell::IsHarvestable);
}

bool CampObjectBase::IsHarvestable() const {
    // The slot is used untested, so HasHarvestBehaviour may be true only while it is filled.
    return IsOpenToHarvest() && _now->harvest->IsHarvestable();
}

bool CampObjectBase::IsHarvestableForDrag() const {
    return IsOpenToHarvest() && _now->harvest->IsHarvestableForDrag();
}

void CampObjectBase::OnHarvestFinish() {
    // Taken before the event goes out, so the test below asks the behaviour that finished, even if
    // a listener changes the slot.
    const Handle<HarvestBehaviour> harvest = _now->harvest;
    RaiseQuestEvent(QuestType::HARVEST, ChainID());
    if (harvest && _data && !harvest->IsRemain()) DespawnByHarvest();
}

int CampObjectBase::RemainSpawnCount() const {
    return _data && _data->SpawnData ? _data->SpawnData->RemainSpawnCount() : 0;
}

void CampObjectBase::SetRemainSpawnCount(int count) {
    if (_data && _data->SpawnData) _data->SpawnData->SetRemainSpawnCount(count);
}

void CampObjectBase::SetConsumeCount(int count) {
    if (_data && _data->ConsumeData) _data->ConsumeData->SetRemainConsumeCount(count);
}

void CampObjectBase::DecreaseConsumeCount() {
    if (_data && _data->ConsumeData) {
        // No floor is kept here: IsConsumed takes anything below 1 as used up. With 1 left, the
        // count becomes 0 and the object is spent.
        _data->ConsumeData->SetRemainConsumeCount(_data->ConsumeData->RemainConsumeCount() - 1);
    }
}

bool CampObjectBase::IsConsumed() const {
    // A missing record or consume part counts as used up, so OnConsumeResult despawns such an
    // object after one successful use.
    return !_data || !_data->ConsumeData || _data->ConsumeData->RemainConsumeCount() < 1;
}

int CampObjectBase::RemainCreationPackItemCount() const {
    return _data && _data->CreationPackData ? static_cast<int>(_data->CreationPackData->Items().size()) : 0;
}

bool CampObjectBase::IsQuestBehaviourReadyToClear() const {
    return _now->quest && _now->quest->IsCleared();
}

bool CampObjectBase::IsQuestBehaviourReadyToClearWithQuestType(QuestType type) const {
    return IsQuestBehaviourReadyToClear() && _now->quest->QType() == type;
}

void CampObjectBase::SetQuestBehaviourClear() {
    if (_now->quest) _now->quest->OnTab();
}

bool CampObjectBase::CanPauseCharge() const {
    // Also vouches for the record and its ChargeData, which the two methods below use without
    // testing again.
    return CampEngine::CurrentCampType() == eCampType::SUB_CREATURE && _objectSpec->IsChargable && _data &&
           _data->ChargeData;
}

void CampObjectBase::SetChargePause() {
    if (!CanPauseCharge() || !_now->charge) return;
    // Each call flips the stored state. The new value goes to the record, which GetChargePause
    // reads, and to the behaviour, so the two agree.
    const bool isPaused = !_data->ChargeData->IsChargePause();
    _data->ChargeData->SetChargePause(isPaused);
    _now->charge->SetChargePause(isPaused);
}

bool CampObjectBase::GetChargePause() const {
    return CanPauseCharge() && _data->ChargeData->IsChargePause();
}
