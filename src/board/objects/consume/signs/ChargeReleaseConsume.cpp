/*
 * Fills a saved list of items over time and hands them out by tap. OnSpawn first makes up for the
 * time since the saved charge start and then starts the routine, which waits a drawn time per item
 * and ends when the list is full or the charges are used up. A tap releases the last item and
 * starts the routine again, since a place is free. Once no item is held, the tap goes on to the
 * subclass's EndStep. Routine, taps and catching up all work on the same record, so the limits are
 * checked again after each wait.
 */
#include "board/objects/consume/signs/ChargeReleaseConsume.h"

#include "analytics/AppEventManager.h"
#include "base/Random.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "engine/scene/Time.h"
#include "save/objects/SCampObjectData.h"

void ChargeReleaseConsume::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    _chargeSpec = Global::SpecMgr().TryGetChargeBehaviourSpec(host.ObjectID());
    // Without a charge table there is nothing to charge or give, so the object is removed at once.
    if (!_chargeSpec) RemoveImmediate();
}

void ChargeReleaseConsume::OnSpawn() {
    _data = Record().ChargeData;
    if (_data) {
        HostObject()->SetConsumeCount(_data->RemainChargeableCount());
        // Must run before StartCharging: it leaves the unused seconds in _realtimeElapsed, which
        // the routine takes off its first wait.
        RealTimeCharging();
        StartCharging();
    }
    ConsumeBehaviour::OnSpawn();
}

// Needs a free place and, unless the kind is unlimited, a charge left. The NotFilledYet mark does
// not count as an item: with a maximum of 3, a list of that mark alone still has 3 places free.
bool ChargeReleaseConsume::CanCharging() const {
    if (!_data || !_chargeSpec) return false;
    const auto held =
        std::ranges::count_if(_data->ChargedItems(), [](int id) { return id != ObjectChargeDataToSave::NotFilledYet; });
    return held < _chargeSpec->MaxChargeCount && (IsUnlimitable() || _data->RemainChargeableCount() > 0);
}

// A list with only the NotFilledYet mark is as good as empty.
bool ChargeReleaseConsume::IsHolding() const {
    if (!_data || _data->ChargedItems().empty()) return false;
    return !(_data->ChargedItems().size() == 1 &&
             _data->ChargedItems().front() == ObjectChargeDataToSave::NotFilledYet);
}

bool ChargeReleaseConsume::IsTapable() const {
    return IsHolding() && _chargeSpec->SpitType == ChargeSpitType::ONE_BY_ONE;
}

bool ChargeReleaseConsume::IsReadyToDespawn() const {
    return !IsHolding() && !CanCharging();
}

bool ChargeReleaseConsume::IsUnlimitable() const {
    return _chargeSpec && _chargeSpec->Limit == -1;
}

// Charges one item per MinTime passed. With a MinTime of 60 and 150 seconds gone, two items are
// charged and 30 seconds are carried to the next wait.
void ChargeReleaseConsume::RealTimeCharging() {
    if (!IsRealTimeCharging()) return;
    auto elapsed = static_cast<std::int64_t>((DateTime::Now() - DateTime(_data->ChargeStarTime())).TotalSeconds());
    if (elapsed < 0) {
        SRLog::LogError("디바이스 시간을 돌리셨네요.");
        AppEventManager::Instance().SendChangedDeviceTime();
    }
    // A table without a charge time would never stop catching up.
    if (_chargeSpec->MinTime <= 0) return;
    while (elapsed > _chargeSpec->MinTime) {
        if (!CanCharging()) {
            // -1 means nothing to carry over: time that passed while the sign was full does not
            // shorten a later charge.
            elapsed = -1;
            break;
        }
        elapsed -= _chargeSpec->MinTime;
        ItemCharge();
    }
    _realtimeElapsed = static_cast<int>(elapsed);
}

// The flag keeps a single routine running, so this may be called after every release; DoCharging
// clears it at its end.
void ChargeReleaseConsume::StartCharging() {
    if (_bIsCharging) return;
    _bIsCharging = true;
    _charging = StartRoutine(DoCharging());
}

Routine ChargeReleaseConsume::DoCharging() {
    while (CanCharging()) {
        // The upper bound is kept at least one above the lower, so equal times of 60 and 60 are
        // drawn from 60 to 61.
        remainChargingTime = static_cast<float>(
            Random::Range(_chargeSpec->MinTime, std::max(_chargeSpec->MinTime + 1, _chargeSpec->MaxTime)));
        // Saved at the start of each wait, as the point from which RealTimeCharging measures after
        // a later spawn.
        _data->SetChargeStarTime(DateTime::Now().Ticks());
        if (_realtimeElapsed != -1) {
            // Used for one wait only: a drawn 80 with 30 carried over leaves 50 seconds.
            remainChargingTime -= static_cast<float>(_realtimeElapsed);
            _realtimeElapsed = -1;
        }
        // Waits at least one frame even if the carried time covers the whole wait, so the outer
        // loop can't run on without yielding.
        do {
            co_await NextFrame();
            remainChargingTime -= Time::Delta();
        } while (remainChargingTime > 0);
        if (!CanCharging()) break;
        ItemCharge();
        // A die without faces charges nothing, however long it runs.
        if (_chargeSpec->DiceResult.IsEmpty()) break;
    }
    _bIsCharging = false;
}

void ChargeReleaseConsume::ItemCharge() {
    std::vector<int> items = _data->ChargedItems();
    // The mark is dropped before the first real item, so the two never stand together in the list.
    if (items == std::vector{ObjectChargeDataToSave::NotFilledYet}) items.clear();
    if (const std::optional<int> id = _chargeSpec->DiceResult.TryRollDice()) {
        items.push_back(*id);
    } else {
        SRLog::LogErrorFormat("[Charge] {} rolled no charged item.", HostObject()->ObjectID());
    }
    _data->SetChargedItems(std::move(items));
    // A charge is spent even if the roll gave nothing, so a limited sign comes to its end; -1 is
    // never counted down.
    if (_chargeSpec->Limit != -1) _data->SetRemainChargeableCount(_data->RemainChargeableCount() - 1);
}

// The item leaves the saved list only after it has been released. If no cell takes it, the answer
// is false and it stays for the next tap.
bool ChargeReleaseConsume::TryItemReleaseOne() {
    if (_data->ChargedItems().empty()) return false;
    const int id = _data->ChargedItems().back();
    CampObjectBase& host = *HostObject();
    if (ModuleFloatingObjectManager::IsFloatingObject(id)) {
        CampEngine::Mod_FloatingObjectMgr().ReleaseFrom(id, host.GetPosition());
    } else if (Global::SpecMgr().TryGetObjectSpec(id)) {
        if (!CampEngine::TrySpawnAndMoveObjectToNearCellBubblingGuranteed(host.Campcell(), id,
                                                                          eAttachType::WOODSIGN_CONSUME_RELEASE)) {
            return false;
        }
    } else {
        // An item that makes nothing would keep the sign from ever emptying.
        SRLog::LogErrorFormat("[Charge] {} charged item {}, which has no record.", host.ObjectID(), id);
    }
    std::vector<int> items = _data->ChargedItems();
    items.pop_back();
    _data->SetChargedItems(std::move(items));
    return true;
}

bool ChargeReleaseConsume::TryItemRelease() {
    if (_chargeSpec->SpitType != ChargeSpitType::ONE_BY_ONE || !TryItemReleaseOne()) return false;
    StartCharging();
    return true;
}

void ChargeReleaseConsume::OnConsume(Callback<bool> onFinished) {
    CampObjectBase& host = *HostObject();
    CampBase* camp = CampEngine::GetCamp();
    // A full board stops every tap, even one that would only run the end step. This is the one
    // path that calls onFinished.
    if (!camp || camp->GetEmptyCellCount() < 1) {
        if (host.Campcell()) CampEngine::Mod_SkillMgr().AddCampNotEnoughCellEffectSkill(host.Campcell()->DisplayPos());
        return onFinished(false);
    }
    if (IsHolding() && TryItemRelease()) host.ShowSpitChargeEffect();
    // Asked again after the release: with two items the first tap ends here, and the second gives
    // the last one and runs EndStep at once.
    if (IsHolding()) return;
    EndStep();
}
