/*
 * Keeps the list of creatures at work on a host, rolls what a finished harvest yields, and holds
 * further work back while a cool-down runs. The harvests left and the seconds of cool-down left
 * are kept in the host's saved record, and `OnSpawn` takes both up from there.
 * `TryGetHarvestObject` drives the cycle: it rolls, takes one off a limited count, updates the
 * host's shrinking, makes the object, then starts the cool-down. `IsHarvestable` does not look at
 * the count left; `IsRemain` answers that.
 */
#include "board/objects/behaviours/HarvestBehaviour.h"

#include <algorithm>
#include <utility>

#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/modules/ModuleWeather.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ShrinkRule.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "save/objects/SCampObjectData.h"

REGISTER_COMPONENT(HarvestBehaviour);

namespace {

constexpr int Unlimited = -1;

}  // namespace

void HarvestBehaviour::Initialize(CampObjectBase& host) {
    ObjectBehaviour::Initialize(host);
    _harvestSpec = Global::SpecMgr().TryGetHarvestBehaviourSpec(host.ObjectID());
    if (_harvestSpec) return;
    SRLog::LogErrorFormat("HarvestBehaviourSpec is null! => hostObject.ObjectID : {}", host.ObjectID());
    RemoveImmediate();
}

void HarvestBehaviour::OnSpawn() {
    _harvestCreatures.clear();
    _latestJoinedAt.reset();
    if (_harvestSpec->Cooltime != 0) CheckTimer();
    CheckShrinking();
}

void HarvestBehaviour::OnDespawn() {
    // Taken out first: a creature that lets go may come back to RemoveHarvestCreature.
    const std::vector<Handle<RoruzeBase>> creatures = std::exchange(_harvestCreatures, {});
    CampObjectBase* host = HostObject().Get();
    if (!host) return;
    for (const Handle<RoruzeBase>& creature : creatures) {
        if (creature) creature->InteractionCancelByObject(*host);
    }
    host->UpdateShinkingScale(1, 0);
}

bool HarvestBehaviour::IsCoolingDown() const {
    // A source with a `Cooltime` of 0 is not held back, even while a count begun through
    // `StartTimer` runs.
    return _harvestSpec->Cooltime != 0 && !_isCooldownReady;
}

bool HarvestBehaviour::IsHarvestable() const {
    // With a `CurrentHarvestCount` of 2, one creature at work leaves room for another and two
    // leave none.
    return GetHarvestAmount() < _harvestSpec->CurrentHarvestCount && !IsCoolingDown();
}

bool HarvestBehaviour::IsHarvestableForDrag() const {
    return !IsCoolingDown();
}

bool HarvestBehaviour::IsRemain() const {
    const CampObjectBase* host = HostObject().Get();
    if (!host || !host->Data()) return false;
    const auto& record = host->Data()->HarvestData;
    return _harvestSpec->Limit == Unlimited || (record && record->RemainHarvestCount() > 0);
}

float HarvestBehaviour::GetHarvestTime() const {
    return _harvestSpec->HarvestTime;
}

void HarvestBehaviour::AddHarvestCreature(Handle<RoruzeBase> creature) {
    // Nothing here checks for room or for a creature already listed; one added twice takes two
    // places.
    _harvestCreatures.push_back(std::move(creature));
    _latestJoinedAt = Time::Now();
}

void HarvestBehaviour::RemoveHarvestCreature(const Handle<RoruzeBase>& creature) {
    if (const auto found = std::ranges::find(_harvestCreatures, creature); found != _harvestCreatures.end()) {
        _harvestCreatures.erase(found);
    }
}

Handle<CampObjectBase> HarvestBehaviour::TryGetHarvestObject() {
    const std::optional<int> rolled = _harvestSpec->DiceResult.TryRollDice();
    // A roll that gives nothing costs no harvest and starts no cool-down.
    if (!rolled) return nullptr;
    CampObjectBase& host = *HostObject();
    auto& record = Record().HarvestData;
    if (!record) record = std::make_shared<ObjectHarvestDataToSave>();
    if (_harvestSpec->Limit != Unlimited) record->SetRemainHarvestCount(record->RemainHarvestCount() - 1);
    CheckShrinking();

    const int id = CampEngine::Mod_Weather().GetBoostHarvest(host.ChainID(), *rolled);
    const Handle<CampObjectBase> made = CampEngine::Mod_ObjectFct().Make(id);
    if (_harvestSpec->Cooltime != 0) {
        // Written first, since `CheckTimer` takes the time to wait from the record.
        record->SetNextHarvestTime(_harvestSpec->Cooltime);
        CheckTimer();
    }
    return made;
}

void HarvestBehaviour::CheckTimer() {
    const auto& record = Record().HarvestData;
    const std::int64_t saved = record ? record->NextHarvestTime() : 0;
    // The saved time is capped by the spec: with a `Cooltime` of 60, a saved 500 waits 60 and a
    // saved 20 waits 20.
    const auto left = static_cast<float>(std::min<std::int64_t>(_harvestSpec->Cooltime, saved));
    if (left <= 0) {
        _isCooldownReady = true;
        return;
    }
    StartTimer(left);
}

void HarvestBehaviour::StartTimer(float seconds) {
    _isCooldownReady = false;
    // Two counts at once would both write the record, and the first to end would set the source
    // ready too early.
    _coolDown.Stop();
    _coolDown = StartRoutine(CoolDown(seconds));
}

Routine HarvestBehaviour::CoolDown(float seconds) {
    float left = seconds;
    // The first frame counts nothing.
    float delta = 0;
    while (left >= 0) {
        left -= delta;
        CampObjectBase* host = HostObject().Get();
        if (!host || !host->Data()) break;
        // The fraction is cut off toward zero: 2.7 is saved as 2, and a last pass at -0.01 as 0.
        if (auto& record = host->Data()->HarvestData) record->SetNextHarvestTime(static_cast<std::int64_t>(left));
        co_await NextFrame();
        delta = Time::Delta();
    }
    _isCooldownReady = true;
}

void HarvestBehaviour::CheckShrinking() {
    CampObjectBase* host = HostObject().Get();
    if (_harvestSpec->Limit == Unlimited || _harvestSpec->Limit == 0) return;
    if (!host) return SRLog::LogError("HarvestBehaviour::CheckShrinking => hostObject is null");
    if (!host->Data()) return SRLog::LogError("HarvestBehaviour::CheckShrinking => hostObject.data is null");
    const auto& record = host->Data()->HarvestData;
    if (!record) return SRLog::LogError("HarvestBehaviour::CheckShrinking => hostObject.data.HarvestData is null");
    // Both counts are cast first: 3 left of 4 gives 0.75, where whole numbers would give 0. A
    // limit of 0 has already returned above, so nothing is divided by it.
    ShrinkRule::Apply(*host,
                      static_cast<float>(record->RemainHarvestCount()) / static_cast<float>(_harvestSpec->Limit));
}
