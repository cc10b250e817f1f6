/*
 * Runs a generator whose lasting state is its saved charge record: the items in the store, the
 * number still to be made and the time left of the current charge. OnSpawn checks and fills that
 * record, adds what real time has earned and starts the DoCharging routine, which makes one item
 * per charge and ends when CanCharging refuses. A tap takes items from the back of the store, and
 * starts the routine again if it had ended. The flag _isCharging tells the tap which of the two is
 * the case.
 */
#include "board/objects/behaviours/ChargeBehaviourNew.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/Random.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/TutorialType.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/modules/ModuleWeather.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ShrinkRule.h"
#include "board/objects/skins/BnWSpriteRenderer.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(ChargeBehaviourNew);

namespace {

// Means no limit in the spec's Limit, and so in the saved remaining count too, which is copied
// from it.
constexpr int Unlimited = -1;
constexpr float LumoraCollectSeconds = 1.5f;
// A tick is 100 nanoseconds. A 32-bit count would overflow after about 214 seconds, hence the
// 64-bit type.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// This is the device's clock, which the player can set, so a saved start time may lie in the
// future.
std::int64_t LocalTicks() {
    return DateTime::Now().Ticks();
}

}  // namespace

// Without a charge spec the behaviour removes itself here, which is why the other methods use
// _chargeSpec without a null test. A skin without pivotCharge leaves no slots, and the store is
// then kept but not drawn.
void ChargeBehaviourNew::Initialize(CampObjectBase& host) {
    ObjectBehaviour::Initialize(host);
    _chargeSpec = Global::SpecMgr().TryGetChargeBehaviourSpec(host.ObjectID());
    if (!_chargeSpec) return RemoveImmediate();

    _upperSkin = SkinPart<BnWSpriteRenderer>("imgUpper");
    if (const Handle<SceneObject> slots = SkinPart("pivotCharge")) {
        int index = 0;
        for (SceneObject* slot : slots->Children()) {
            Vec3 position = slot->LocalPosition();
            // Gives the slots depths of -0.01, -0.02, -0.03 and so on, so that no two share one.
            position.z = -(0.01f * static_cast<float>(index++) + 0.01f);
            slot->SetLocalPosition(position);
            // Both lists must stay the same length, as UpdateChargedItemDisplay uses one index for
            // the two.
            _itemPivots.emplace_back(*slot);
            _itemSkins.emplace_back();
        }
    }
}

// Creates the record on first use, even though it is const, so callers can write without a null
// test. IsTapable and IsReadyToDespawn read Record() instead, so that merely asking creates
// nothing.
ObjectChargeDataToSave& ChargeBehaviourNew::Saved() const {
    auto& record = Record().ChargeData;
    if (!record) record = std::make_shared<ObjectChargeDataToSave>();
    return *record;
}

// The order matters. A broken record is refilled before anything counts its items, and
// RealTimeCharging must read the saved start time before DoCharging overwrites it.
void ChargeBehaviourNew::OnSpawn() {
    CheckDataCompromised();
    CheckNeedToFullCharge();
    CheckShrinking();
    if (IsRealTimeCharging()) RealTimeCharging();
    UpdateChargedItemDisplay();
    _isCharging = true;
    StartCharging();
}

void ChargeBehaviourNew::OnDespawn() {
    StopCharging();
    // Undoes the scale that CheckShrinking may have set.
    if (HostObject()) HostObject()->UpdateShinkingScale(1, 0);
}

void ChargeBehaviourNew::SetSkinColor(SkinColorType type) {
    if (_upperSkin) _upperSkin->SetBnW(SkinColorOf(type));
    for (const auto& skin : _itemSkins) {
        if (skin) skin->SetSkinColor(type);
    }
}

bool ChargeBehaviourNew::IsTapable() const {
    const auto& record = Record().ChargeData;
    return record && !record->ChargedItems().empty() && record->ChargedItems() != std::vector{Unlimited};
}

// A limited generator without a record is not ready: it has not been filled yet.
bool ChargeBehaviourNew::IsReadyToDespawn() const {
    const auto& record = Record().ChargeData;
    return _chargeSpec->Limit != Unlimited && record && record->RemainChargeableCount() < 1 &&
           record->ChargedItems().empty();
}

bool ChargeBehaviourNew::IsUnlimitable() const {
    return _chargeSpec->Limit == Unlimited;
}

// The store must have room, no pause may hold, and a limited generator must have items left to
// make. With MaxChargeCount 3 and Limit 10, a store of 3 refuses although 7 remain; after one
// release it accepts again. The saved pause counts in SUB_CREATURE alone.
bool ChargeBehaviourNew::CanCharging() const {
    const ObjectChargeDataToSave& record = Saved();
    if (static_cast<int>(record.ChargedItems().size()) >= _chargeSpec->MaxChargeCount) return false;
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE && record.IsChargePause()) return false;
    return _chargeSpec->Limit == Unlimited || record.RemainChargeableCount() > 0;
}

// Does not test for room itself. Callers ask CanCharging first, except the AT_ONCE fill, which may
// go beyond MaxChargeCount.
void ChargeBehaviourNew::ItemCharge() {
    ObjectChargeDataToSave& record = Saved();
    if (_chargeSpec->Limit != Unlimited) record.SetRemainChargeableCount(record.RemainChargeableCount() - 1);
    // A table that yields nothing is broken design data: the charge is spent, and no item waits that no tap could
    // ever make.
    const std::optional<int> item = _chargeSpec->DiceResult.TryRollDice();
    if (!item)
        return SRLog::LogErrorFormat("ChargeBehaviourNew: the table of {} yields nothing", _chargeSpec->ObjectID);
    std::vector<int> items = record.ChargedItems();
    items.push_back(*item);
    record.SetChargedItems(std::move(items));
}

// Resets a record whose numbers contradict the spec, by putting back the mark for an unfilled
// store and filling it anew. A record that already bears the mark has nothing to check.
void ChargeBehaviourNew::CheckDataCompromised() {
    ObjectChargeDataToSave& record = Saved();
    if (record.ChargedItems() == std::vector{ObjectChargeDataToSave::NotFilledYet}) return;
    const auto name = [&] { return Utils::GetLocalString(HostObject()->Spec()->StrIdObjName); };
    const int limit = _chargeSpec->Limit;
    bool isSound = true;
    // Only a limited one holds all its items at once; an unlimited one keeps -1 as its count and fills over time.
    if (_chargeSpec->SpitType == ChargeSpitType::AT_ONCE && limit != Unlimited &&
        (record.RemainChargeableCount() != 0 || record.ChargedItems().empty())) {
        SRLog::LogErrorFormat("데이터 오류 발견[한뱉, remain 오류] OBJECT NAME = {}", name());
        isSound = false;
    }
    // Made and unmade items together may not exceed the limit. With Limit 10, 7 remaining and 3
    // stored is fine, 7 and 4 is not; a smaller sum is normal once items have been released.
    if (limit != Unlimited && limit < record.RemainChargeableCount() + static_cast<int>(record.ChargedItems().size())) {
        SRLog::LogErrorFormat("데이터 오류 발견[총수치오류] OBJECT NAME = {}", name());
        isSound = false;
    }
    if (isSound) return;
    record.SetChargedItems({ObjectChargeDataToSave::NotFilledYet});
    CheckNeedToFullCharge();
}

void ChargeBehaviourNew::CheckNeedToFullCharge() {
    ObjectChargeDataToSave& record = Saved();
    if (record.ChargedItems() != std::vector{ObjectChargeDataToSave::NotFilledYet}) return;
    // The count is set before the fill because ItemCharge takes from it, and the list is emptied
    // so that the mark does not stay behind as an item.
    record.SetRemainChargeableCount(_chargeSpec->Limit);
    record.SetChargedItems({});
    record.SetChargeStarTime(LocalTicks());
    // With Limit 10 and MaxChargeCount 3, AT_ONCE stores 10 and leaves 0 to make, while the other
    // branch stores 3 and leaves 7. With Limit 2 the other branch stops at 2, as CanCharging then
    // refuses.
    if (_chargeSpec->SpitType == ChargeSpitType::AT_ONCE) {
        for (int i = 0; i < _chargeSpec->Limit; ++i) ItemCharge();
    } else {
        for (int i = 0; i < _chargeSpec->MaxChargeCount && CanCharging(); ++i) ItemCharge();
    }
}

void ChargeBehaviourNew::RealTimeCharging() {
    const std::int64_t elapsed = LocalTicks() - Saved().ChargeStarTime();
    if (elapsed < 0) {
        SRLog::LogError("디바이스 시간을 돌리셨네요.");
        AppEventManager::Instance().SendChangedDeviceTime();
    }
    _realtimeElapsed = static_cast<int>(elapsed / TicksPerSecond);
    // With a step of 60, 130 seconds make two items and leave 10 over. Exactly 60 make none here,
    // and all 60 come off the next charge. A step of 0 skips the loop, which would otherwise never
    // use up the time.
    const int step = _chargeSpec->MinTime;
    // Time away is charged at the shortest charge time; what is left over shortens the next charge.
    while (step > 0 && _realtimeElapsed > step) {
        // The store takes no more, so the rest of the time is dropped and the next charge runs its
        // full length.
        if (!CanCharging()) {
            _realtimeElapsed = -1;
            return;
        }
        _realtimeElapsed -= step;
        ItemCharge();
    }
}

float ChargeBehaviourNew::NewChargeDuration() const {
    const int min = _chargeSpec->MinTime;
    const int max = _chargeSpec->MaxTime;
    return static_cast<float>(max > min ? Random::Range(min, max) : min);
}

// Stops the old routine first; two at once would both count down the same _remainChargingTime.
void ChargeBehaviourNew::StartCharging() {
    _chargeRoutine.Stop();
    _chargeRoutine = StartRoutine(DoCharging());
}

void ChargeBehaviourNew::StopCharging() {
    _chargeRoutine.Stop();
    _chargeRoutine = {};
}

Routine ChargeBehaviourNew::DoCharging() {
    while (HostObject() && HostObject()->Data()) {
        if (!CanCharging()) break;
        ObjectChargeDataToSave& record = Saved();
        record.SetChargeStarTime(LocalTicks());
        // With MaxTime 60, a saved 25 goes on from 25, while 0 or 90 is ignored and a new duration
        // is drawn.
        const bool isResumable = record.NextChargeTime() > 0 && record.NextChargeTime() <= _chargeSpec->MaxTime;
        _remainChargingTime = isResumable ? static_cast<float>(record.NextChargeTime()) : NewChargeDuration();
        // The exchange uses the leftover once: 25 seconds less 10 leaves 15, and the charge after
        // that is not shortened. A result below zero ends the charge after one frame.
        if (IsRealTimeCharging() && _realtimeElapsed != -1) {
            _remainChargingTime -= static_cast<float>(std::exchange(_realtimeElapsed, -1));
        }

        // A charge of no time still waits a frame, so that broken design data cannot hold the frame for ever.
        do {
            co_await NextFrame();
            if (!HostObject() || !HostObject()->Data()) co_return;
            _remainChargingTime -= Time::Delta();
            Saved().SetNextChargeTime(static_cast<std::int64_t>(_remainChargingTime));
        } while (_remainChargingTime > 0);
        _remainChargingTime = 0;
        // Cleared so that the next round draws a new duration instead of resuming this one.
        Saved().SetNextChargeTime(0);
        // Asked again because the store can fill up during the wait, as when OnPause adds items.
        if (!CanCharging()) break;
        ItemCharge();
        UpdateChargedItemDisplay();
    }
    // From here on, a release has to start the routine again.
    _isCharging = false;
    _chargeRoutine = {};
}

// Pausing saves the time left in whole seconds, 12.7 as 12, and resuming lets DoCharging pick it
// up from the record.
void ChargeBehaviourNew::SetChargePause(bool isChargePause) {
    if (isChargePause) {
        if (_chargeRoutine.IsRunning()) {
            StopCharging();
            Saved().SetNextChargeTime(static_cast<std::int64_t>(_remainChargingTime));
        }
        return;
    }
    _isCharging = true;
    StartCharging();
}

// Covers time in the background while the object stays alive; RealTimeCharging covers the time
// before a spawn.
void ChargeBehaviourNew::OnPause(bool paused) {
    if (!IsRealTimeCharging() || !HostObject() || !HostObject()->Data()) return;
    if (paused) {
        _pauseStart = Time::RealNow();
        return;
    }
    if (!_isCharging) return;
    float remaining = _remainChargingTime - static_cast<float>(Time::RealNow() - _pauseStart);
    // With 20 seconds left and 50 away, the rest is -30. One item and a new charge of 25 give -5,
    // a second item and another 25 give 20, which the waiting routine then counts down. A duration
    // of 0 would make no headway, so it ends the loop.
    while (remaining < 0 && CanCharging()) {
        ItemCharge();
        const float next = NewChargeDuration();
        if (next <= 0) break;
        remaining += next;
    }
    _remainChargingTime = remaining;
    UpdateChargedItemDisplay();
}

// Calls onFinished once on each path. Room is checked before the store, so a full board shows its
// effect even if there is nothing to release.
void ChargeBehaviourNew::OnTap(Callback<bool> onFinished) {
    CampObjectBase& host = *HostObject();
    CampBase* camp = CampEngine::GetCamp();
    if (!camp || camp->GetEmptyCellCount() == 0) {
        if (const CampCell* cell = host.Campcell()) {
            CampEngine::Mod_SkillMgr().AddCampNotEnoughCellEffectSkill(cell->DisplayPos());
        }
        return onFinished(false);
    }
    if (!IsTapable()) return onFinished(false);

    CheckBonusMissionTutorial();
    // Releasing can end this object's life, so the host is not touched afterwards until the token
    // has been checked.
    const Lifetime life = Life();
    if (!TryItemRelease()) return onFinished(false);
    if (life.IsAlive() && HostObject()) {
        if (host.Spec()->IsLumora) {
            CampEngine::Mod_SkillMgr().AddCampFX("EffLumoraCollect", LumoraCollectSeconds, host.GetCenterPosition());
        }
        host.ShowSpitChargeEffect();
    }
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelObjectExtensionUI();
    onFinished(true);
}

void ChargeBehaviourNew::CheckBonusMissionTutorial() const {
    static constexpr eTutorialType Tutorials[] = {eTutorialType::TUTO_28, eTutorialType::TUTO_29,
                                                  eTutorialType::TUTO_30};
    const int level = Global::DataMgr().CurUserData()->BonusMissionLevel;
    // Levels 1 to 3 map to TUTO_28 to TUTO_30; the range test keeps the index within the array.
    if (level >= 1 && level <= 3) BoardTutorial::Running().CheckAndSetDone(Tutorials[level - 1]);
}

bool ChargeBehaviourNew::TryItemRelease() {
    const Lifetime life = Life();
    const bool isReleased =
        _chargeSpec->SpitType == ChargeSpitType::ONE_BY_ONE ? TryItemReleaseOne() : TryItemReleaseAll();
    if (!isReleased) return false;
    // The items that went out may have ended the generator's life on the way.
    if (!life.IsAlive() || !HostObject()) return true;
    CheckShrinking();
    UpdateChargedItemDisplay();
    // The routine ended for want of room or items; the release may have made room, and DoCharging
    // checks that itself.
    if (!_isCharging) {
        _isCharging = true;
        StartCharging();
    }
    return true;
}

bool ChargeBehaviourNew::TryItemReleaseAll() {
    bool isReleased = false;
    while (TryItemReleaseOne()) isReleased = true;
    return isReleased;
}

// The item leaves the store only after it has been handed out, so one that finds no room stays for
// the next tap. Floating objects need no cell and skip that test.
bool ChargeBehaviourNew::TryItemReleaseOne() {
    if (!IsTapable()) return false;
    CampObjectBase& host = *HostObject();
    // The id that goes out is the one the weather module returns, which need not be the stored
    // one.
    const int id = CampEngine::Mod_Weather().GetBoostTab(host.ChainID(), Saved().ChargedItems().back());
    if (ModuleFloatingObjectManager::IsFloatingObject(id)) {
        CampEngine::Mod_FloatingObjectMgr().ReleaseFrom(id, host.GetPosition());
    } else {
        const Lifetime life = Life();
        const ePlacement placed =
            CampEngine::SpawnAndMoveObjectToNearCell(host.Campcell(), id, eAttachType::CHARGE_BEHAVIOUR_RELEASE_ONE);
        if (!life.IsAlive()) return false;
        if (!IsHandedOut(placed)) return false;
    }
    ObjectChargeDataToSave& record = Saved();
    std::vector<int> items = record.ChargedItems();
    items.pop_back();
    record.SetChargedItems(std::move(items));
    return true;
}

// Slot i shows item i. Releases take from the back, so the remaining items keep their slots and a
// slot that already has a skin can be left alone. Items beyond the last slot are not drawn.
void ChargeBehaviourNew::UpdateChargedItemDisplay() {
    if (!HostObject()) return;
    CampObjectBase& host = *HostObject();
    const auto& record = host.Data() ? host.Data()->ChargeData : nullptr;
    const bool hasItems = record && !record->ChargedItems().empty();
    if (hasItems && IsTypeShowingChargeEffect() && !IsChargeTabBlockedByOthers()) {
        host.ShowChargedEffect();
    } else {
        host.HideChargedEffect();
    }

    const size_t count = record ? record->ChargedItems().size() : 0;
    for (size_t i = 0; i < _itemPivots.size(); ++i) {
        Handle<ObjectSkin>& skin = _itemSkins[i];
        if (i >= count) {
            // The pivot has to be empty again, because a slot with a child is skipped when the
            // next item comes.
            if (skin) skin->Object().DestroyImmediate();
            skin = nullptr;
            continue;
        }
        if (!_itemPivots[i] || !_itemPivots[i]->Children().empty()) continue;
        const int itemID = record->ChargedItems()[i];
        const auto spec = Global::SpecMgr().TryGetObjectSpec(itemID);
        if (!spec) {
            SRLog::LogErrorFormat("차지된 아이템의 스펙 가져오기 실패 {}", itemID);
            continue;
        }
        skin = CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec->SkinName, spec->Level,
                                                                             spec->IsUsingCommonRss);
        if (!skin) continue;
        skin->Object().SetParent(*_itemPivots[i]);
        skin->Object().SetLocalPosition(Vec3(0));
        skin->Object().SetLocalScale(1);
        skin->Show(true);
    }
}

bool ChargeBehaviourNew::IsTypeShowingChargeEffect() const {
    return HostObject()->ChainType() == eChainType::SUPER_EGG || _chargeSpec->Limit == Unlimited;
}

bool ChargeBehaviourNew::IsChargeTabBlockedByOthers() const {
    // A pack that still holds items takes the tap first.
    return HostObject()->RemainCreationPackItemCount() > 0;
}

void ChargeBehaviourNew::CheckShrinking() {
    CampObjectBase& host = *HostObject();
    if (host.ConsumeType() == eConsumeType::WOODSIGN || _chargeSpec->Limit == Unlimited ||
        _chargeSpec->SpitType == ChargeSpitType::AT_ONCE || _chargeSpec->MaxChargeCount <= 0) {
        return;
    }
    // With 2 items of 5 the ratio is 0.4. The test above has ruled out a division by zero.
    const float ratio =
        static_cast<float>(Saved().ChargedItems().size()) / static_cast<float>(_chargeSpec->MaxChargeCount);
    ShrinkRule::Apply(host, ratio);
}
