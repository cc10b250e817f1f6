// How a creature harvests: it walks to its target, works on it, and carries the result to a free cell beside others
// of its kind. Every way out of the chain releases the target or puts the result down, so no object stays claimed.

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "base/text/Format.h"
#include "base/time/DateTime.h"
#include "board/creatures/FriendRoruzeBase.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/CreatureHarvestGauge.h"
#include "board/objects/skins/CreatureSkin.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "core/resources/E_Resource.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/RandomPicks.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"

namespace {

using STATE = RoruzeBase::STATE;
using TRANSITION = RoruzeBase::TRANSITION;

constexpr float OrderedChaseFactor = 600;
constexpr float AutoChaseSpeed = 150;
constexpr float CarryFactor = 150;
constexpr float BubbleRadius = 0.5f;
constexpr int SamePreviousTargetPercent = 80;
/// A chase ends this close to its goal (the square of the distance).
constexpr float ChaseArrivalSquared = 6625;
constexpr Vec2 ChaseOffset{30, 50};
constexpr float DropSearchSeconds = 1;
constexpr int HarvestTutorialMission = 3;
/// "{0} is tiring: one more fetch, then a nap at home."
constexpr int OneFetchLeftText = 511871;
/// "{0} is worn out: off home for a nap."
constexpr int OffToNapText = 511872;
/// Words about a creature stand this far over its feet, clear of its head.
constexpr float OverTheHead = 220;

/// Once the naps of a kind of creature have been spoken of, its name keeps quiet this long: a board with several of a
/// kind, each napping in turn, would say the same line about the same name again and again, and so after a restart.
constexpr TimeSpan NapWordsQuiet = TimeSpan::FromMinutes(20);

std::string NapWordsKey(int nameId) {
    return "nap_words_" + std::to_string(nameId);
}

/// Whether the naps of the creatures of this name were spoken of a short while ago; a clock put back says them again.
bool AreNapWordsQuiet(int nameId) {
    const std::string said = PlayerPrefsManager::GetString(NapWordsKey(nameId));
    std::int64_t ticks = 0;
    if (std::from_chars(said.data(), said.data() + said.size(), ticks).ec != std::errc()) return false;
    const DateTime now = DateTime::Now();
    const DateTime saidAt(ticks);
    return saidAt <= now && now - saidAt < NapWordsQuiet;
}

int NameOf(const RoruzeBase& creature) {
    return creature.Spec() ? creature.Spec()->StrIdName : 0;
}

/// A creature spends a stamina on each fetch and goes home to nap once all is spent, on its own errands too: the
/// player hears of it one fetch ahead, rather than find it asleep, and only where those words were not seen, as it
/// goes; one line for each nap, and none for a while about a name just spoken of, as a board of many creatures would
/// otherwise speak of naps all the time. The night visitor goes home when its visit is over instead, so it says
/// nothing. The words wait their turn: behind words being read, and under any window, which they would hide; the
/// board they speak of is out of play there. Once the creature naps, its nap clock says the rest.
void WarnOfComingNap(RoruzeBase& creature) {
    const int stamina = creature.GetCurrentStemina();
    if (stamina > 1 || dynamic_cast<const FriendRoruzeBase*>(&creature)) return;
    if (stamina <= 0 && creature.IsToldOfComingNap()) {
        creature.SetToldOfComingNap(false);
        return;
    }
    creature.SetToldOfComingNap(false);
    if (AreNapWordsQuiet(NameOf(creature))) return;
    const Handle<RoruzeBase> speaker(&creature);
    ToastMessage::ShowWordsToReadOverInTurn(
        // Two creatures may work side by side: the words say which of them will nap.
        [speaker, stamina] {
            const std::string name =
                speaker && speaker->Spec() ? Utils::GetLocalString(speaker->Spec()->StrIdName) : std::string();
            return Text::Format(Utils::GetLocalString(stamina == 1 ? OneFetchLeftText : OffToNapText), name);
        },
        [speaker]() -> std::optional<Vec3> {
            const Popups* popups = ServiceSlot<Popups>::Get();
            if (popups && popups->IsShowingPopup()) return std::nullopt;
            return speaker->GetPosition() + Vec3(0, OverTheHead, 0);
        },
        // Held back, they would lie once another fetch has been done, or once the nap has begun.
        [speaker, stamina] {
            // Another of its name may have spoken of its nap while they waited.
            return speaker && speaker->GetCurrentStemina() == stamina &&
                   speaker->CurrentStateID() != RoruzeBase::STATE::SLEEP_ING && !AreNapWordsQuiet(NameOf(*speaker));
        },
        [speaker, stamina] {
            if (!speaker) return;
            if (stamina == 1) speaker->SetToldOfComingNap(true);
            PlayerPrefsManager::SetString(NapWordsKey(NameOf(*speaker)), std::to_string(DateTime::Now().Ticks()));
        });
}

bool EndsHarvest(EVT_OBJECT evt) {
    switch (evt) {
        case EVT_OBJECT::DRAG_BEGIN:
        case EVT_OBJECT::MERGED:
        case EVT_OBJECT::SOLD:
        case EVT_OBJECT::BUBBLED:
        case EVT_OBJECT::TERMINATED:
        case EVT_OBJECT::MOVED:
        // A trashed object shrinks away before it is removed; a harvest must not outlast it.
        case EVT_OBJECT::DISCARD: return true;
        default: return false;
    }
}

bool IsEventFever() {
    if (CampEngine::CurrentCampType() != eCampType::EVENT) return false;
    const auto event = Global::DataMgr().CurUserEventData();
    return event && event->IsFeverTime();
}

}  // namespace

void RoruzeBase::AddHarvestStates() {
    const auto approach = [this] { EnterApproach(); };
    const auto exitApproach = [this](TRANSITION t) { ExitApproach(t); };
    const auto harvest = [this] { EnterHarvest(); };
    const auto exitHarvest = [this](TRANSITION t) { ExitHarvest(t); };
    const auto carry = [this] { return CarryToDrop(); };
    const auto exitCarry = [this](TRANSITION t) { ExitCarry(t); };

    AddState(
        STATE::HARVEST_MOVE_TARGET,
        {{TRANSITION::ARRIVED, STATE::HARVEST_ING},
         {TRANSITION::SELECT, STATE::SELECTED},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::TARGET_GONE, STATE::IDLE},
         {TRANSITION::NO_CANT_DO, STATE::IDLE},
         {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE},
         {TRANSITION::CANCEL, STATE::IDLE}},
        approach, [this] { return ChaseTarget(true); }, exitApproach);
    AddState(
        STATE::A_HARVEST_MOVE_TARGET,
        {{TRANSITION::ARRIVED, STATE::A_HARVEST_ING},
         {TRANSITION::SELECT, STATE::SELECTED},
         {TRANSITION::ORDER_HARVEST, STATE::HARVEST_MOVE_TARGET},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::TARGET_GONE, STATE::IDLE},
         {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE},
         {TRANSITION::NO_CANT_DO, STATE::IDLE},
         {TRANSITION::CANCEL, STATE::IDLE}},
        approach, [this] { return ChaseTarget(false); }, exitApproach);
    for (const auto& [id, next] : {std::pair(STATE::HARVEST_ING, STATE::HARVEST_MOVE_DROP),
                                   std::pair(STATE::A_HARVEST_ING, STATE::A_HARVEST_MOVE_DROP)}) {
        AddState(
            id,
            {{TRANSITION::HARVEST_FINISH, next},
             {TRANSITION::TARGET_GONE, STATE::IDLE},
             {TRANSITION::SELECT, STATE::SELECTED},
             {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
             {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE},
             {TRANSITION::CANCEL, STATE::IDLE}},
            harvest, [this] { return Harvest(); }, exitHarvest);
    }
    for (const STATE id : {STATE::HARVEST_MOVE_DROP, STATE::A_HARVEST_MOVE_DROP}) {
        AddState(id,
                 {{TRANSITION::DROP_SUCCESS, STATE::IDLE},
                  {TRANSITION::DROP_FAIL, STATE::HARVEST_WAIT_DROP},
                  {TRANSITION::SELECT, STATE::SELECTED},
                  {TRANSITION::ORDER_HARVEST, STATE::HARVEST_MOVE_TARGET},
                  {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
                  {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE},
                  {TRANSITION::RELEASE, STATE::IDLE},
                  {TRANSITION::CANCEL, STATE::IDLE}},
                 {}, carry, exitCarry);
    }
    AddState(
        STATE::HARVEST_WAIT_DROP,
        {{TRANSITION::DROP_ZONE_FOUND, STATE::HARVEST_MOVE_DROP},
         {TRANSITION::SELECT, STATE::SELECTED},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE},
         {TRANSITION::ERROR_OCCURED, STATE::IDLE},
         {TRANSITION::RELEASE, STATE::IDLE},
         {TRANSITION::CANCEL, STATE::IDLE}},
        {}, [this] { return WaitForDropCell(); }, [this](TRANSITION t) { ExitWaitDrop(t); });
    AddState(STATE::DRAG_HARVEST,
             {{TRANSITION::HARVESTABLE, STATE::HARVEST_ING},
              {TRANSITION::NO_STAMINA, STATE::IDLE},
              {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
              {TRANSITION::CANCEL, STATE::IDLE}},
             {}, [this] { return DragHarvest(); }, {});
}

// Orders.

void RoruzeBase::OnOrderHarvest(CampObjectBase& target) {
    const Handle<CampObjectBase> kept(&target);
    Fire(TRANSITION::CANCEL);
    if (!kept) return;
    OnHarvestTargetAssigned(*kept);
    Fire(TRANSITION::ORDER_HARVEST);
}

bool RoruzeBase::OrderAutoHarvest() {
    if (CurrentStateID() != STATE::IDLE) return false;
    Handle<CampObjectBase> target;
    if (!TryGetAutoHarvestTarget(target)) return false;
    OnHarvestTargetAssigned(*target);
    Fire(TRANSITION::AUTO_HARVEST);
    return true;
}

bool RoruzeBase::TryGetAutoHarvestTarget(Handle<CampObjectBase>& target) {
    CampBase* camp = CampEngine::GetCamp();
    if (!camp) return false;
    const CellList cells = TUtils::CreateShuffleList(camp->TryGetAllHarvestableObject());
    if (cells.empty()) return false;
    CampCell* chosen = nullptr;
    if (_prevHarvestObjectID != NoPreviousHarvest) {
        const bool wantSame = Random::Range(0, 100) >= 100 - SamePreviousTargetPercent;
        for (CampCell* cell : cells) {
            const Handle<CampObjectBase>& object = cell->Campobject();
            if (object && (object->ObjectID() == _prevHarvestObjectID) == wantSame) {
                chosen = cell;
                break;
            }
        }
    }
    if (!chosen) chosen = cells.front();
    target = chosen->Campobject();
    return static_cast<bool>(target);
}

void RoruzeBase::OnHarvestTargetAssigned(CampObjectBase& target) {
    const Handle<CampObjectBase> kept(&target);
    OnHarvestCanceled();
    _harvestTarget = kept;
    _prevHarvestObjectID = kept->ObjectID();
}

void RoruzeBase::OnHarvestCanceled() {
    if (_skin) _skin->GaugeController().SetHide();
    const Handle<CampObjectBase> target = std::exchange(_harvestTarget, nullptr);
    if (!target) return;
    target->HideTabHarvestEffect();
    target->ReleaseHarvestCreature(Handle<RoruzeBase>(this));
}

void RoruzeBase::OnHarvestSuccess() {
    if (_skin) _skin->GaugeController().SetHide();
    const Handle<CampObjectBase> target = _harvestTarget;
    if (target) {
        target->HideTabHarvestEffect();
        target->ReleaseHarvestCreature(Handle<RoruzeBase>(this));
        target->OnHarvestFinish();
    }
    _harvestTarget = nullptr;
}

float RoruzeBase::CalcHarvestTime(float objectHarvestTime, float totalBoostRate) const {
    return objectHarvestTime / ((totalBoostRate + 1) * _spec->HarvestSpeed);
}

float RoruzeBase::FeverSpeedFactor() const {
    return _isSoloFever || IsEventFever() ? 2.0f : 1.0f;
}

// Watching the target.

void RoruzeBase::ListenToTarget(bool isApproach) {
    if (!_harvestTarget) return;
    _harvestTarget->NotificationObjectEvt.Add(_targetWatch, [this, isApproach](CampObjectBase& object, EVT_OBJECT evt) {
        OnTargetEvent(object, static_cast<int>(evt), isApproach);
    });
}

void RoruzeBase::StopListeningToTarget() {
    _targetWatch.RenewLife();
}

void RoruzeBase::OnTargetEvent(CampObjectBase& object, int evt, bool isApproach) {
    const auto event = static_cast<EVT_OBJECT>(evt);
    try {
        if (!_harvestTarget) {
            if (isApproach) {
                SRLog::LogErrorFormat("_harvestTarget is null, instanceID: {}, evt: {}", object.Object().Name(), event);
            }
            Fire(TRANSITION::TARGET_GONE);
        } else if (&object == &*_harvestTarget && EndsHarvest(event)) {
            Fire(TRANSITION::TARGET_GONE);
        }
    } catch (const std::exception& error) {
        if (isApproach) throw;
        SRLog::LogException(error);
    }
}

// Approach.

void RoruzeBase::EnterApproach() {
    PutDownCarriedResult(eAttachType::CREATURE_FSM_ENTER_MOVE_TO_HARVESTTARGET);
    ShowSkin(true);
    ListenToTarget(true);
    if (_skin) {
        _skin->SetAnimBool("idle", true);
        _skin->PlayAnimation("Idle");
    }
}

Routine RoruzeBase::ChaseTarget(bool isOrdered) {
    const float speed = (isOrdered ? OrderedChaseFactor * _spec->MoveSpeed : AutoChaseSpeed) * FeverSpeedFactor();
    ShowHurry(speed);
    co_await NextFrame();
    while (_harvestTarget) {
        const Vec3 position = GetPosition();
        const Vec3 targetPosition = _harvestTarget->Object().Position();
        const float side = position.x > targetPosition.x ? ChaseOffset.x : -ChaseOffset.x;
        const Vec2 goal(targetPosition.x + side, targetPosition.y + ChaseOffset.y);
        const Vec2 toGoal = goal - Vec2(position);
        if (glm::dot(toGoal, toGoal) <= ChaseArrivalSquared) break;
        if (glm::length(toGoal) > 0.00001f) {
            const Vec2 direction = glm::normalize(toGoal);
            SetLookDir(direction.x > 0);
            const Vec2 step = Vec2(position) + direction * speed * Time::Delta();
            SetPosition(Vec3(step, 0));
        }
        co_await NextFrame();
    }
    StopListeningToTarget();
    if (!_harvestTarget || _harvestTarget->IsTerminated()) {
        Fire(TRANSITION::TARGET_GONE);
    } else if (_harvestTarget->IsHarvestable()) {
        Fire(TRANSITION::ARRIVED);
    } else {
        Fire(TRANSITION::NO_CANT_DO);
    }
}

void RoruzeBase::ExitApproach(TRANSITION transition) {
    if (transition != TRANSITION::ARRIVED) {
        StopListeningToTarget();
        if (transition != TRANSITION::ORDER_HARVEST) OnHarvestCanceled();
    }
    StopMoving();
}

// Harvest.

void RoruzeBase::EnterHarvest() {
    if (_skin) {
        _skin->SetAnimBool("harvesting", true);
        _skin->SetAnimBool("idle", false);
    }
    Global::SoundMgr().Sfx().PlayLoop(E_SFX::tovo_sfx_object_extracting);
    if (_harvestTarget) {
        _harvestTarget->AssignHarvestCreature(Handle<RoruzeBase>(this));
        _harvestTarget->ShowTabHarvestEffect();
    }
    if (_skin) {
        CreatureHarvestGauge& gauge = _skin->GaugeController();
        gauge.SetShow();
        gauge.SetDirection(Pivot().LocalScale().x);
    }
    ListenToTarget(false);
}

Routine RoruzeBase::Harvest() {
    if (!_harvestTarget) {
        Fire(TRANSITION::TARGET_GONE);
        co_return;
    }
    const float boost = _isSoloFever || CampEngine::IsCampFeverTime() ? 1.0f : 0.0f;
    const float total = CalcHarvestTime(_harvestTarget->HarvestTime(), boost);
    float elapsed = 0;
    while (total > elapsed) {
        if (!CampEngine::Mod_CreatureMgr().IsHarvestable() || !_harvestTarget) {
            Fire(TRANSITION::TARGET_GONE);
            co_return;
        }
        co_await NextFrame();
        elapsed += Time::Delta();
        if (_skin) {
            _skin->GaugeController().SetProgress(elapsed / total);
            _skin->GaugeController().GiveWayToAngel();
        }
    }
    if (!_harvestTarget) {
        Fire(TRANSITION::TARGET_GONE);
        co_return;
    }
    StopListeningToTarget();
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        DecreaseStamina();
        WarnOfComingNap(*this);
        if (Global::DataMgr().MissionLevel() == HarvestTutorialMission) {
            BoardTutorial::Running().StartFirstHarvestOnMission3();
        }
    }
    _harvestResultItem = _harvestTarget->TryGetHarvestedItem();
    if (CampEngine::CurrentCampType() == eCampType::EVENT) {
        if (const auto event = Global::DataMgr().CurUserEventData()) event->AddHavestCnt(1);
    }
    OnHarvestSuccess();
    Fire(TRANSITION::HARVEST_FINISH);
}

void RoruzeBase::ExitHarvest(TRANSITION transition) {
    if (_skin) {
        _skin->SetAnimBool("harvesting", false);
        _skin->PlayAnimation("Idle");
    }
    Global::SoundMgr().Sfx().StopLoop(E_SFX::tovo_sfx_object_extracting);
    if (transition != TRANSITION::HARVEST_FINISH) {
        StopListeningToTarget();
        OnHarvestCanceled();
    }
}

Routine RoruzeBase::DragHarvest() {
    co_await NextFrame();
    if (GetCurrentStemina() <= 0 && _spec->CreatureID != CreatureSpec::ID_CREATURE_FRIEND_NIGHT) {
        CampEngine::Mod_SkillMgr().AddCampTooTiredEffectSkill(*this);
        OnHarvestCanceled();
        Fire(TRANSITION::NO_STAMINA);
    } else {
        Fire(TRANSITION::HARVESTABLE);
    }
}

// Drop-off.

Routine RoruzeBase::CarryToDrop() {
    if (!_harvestResultItem) {
        SRLog::LogError("_harvestResult is null");
        Fire(TRANSITION::DROP_FAIL);
        co_return;
    }
    SceneObject& pivot = _skin ? _skin->GetItemPivot() : Object();
    _harvestResultItem->Object().SetParent(pivot);
    _harvestResultItem->Object().SetLocalPosition(Vec3(0));
    // The drop cell is looked for from the pivot, where the thing is held.
    if (!_dropTargetCell) {
        if (CampBase* camp = CampEngine::GetCamp()) {
            _dropTargetCell = camp->FindHarvestObjectDropZone(*_harvestResultItem);
        }
    }
    // Its picture, though, stands on its ground, away from its own place at a cell's corner: the ground is what sits
    // on the pivot over the head, or the thing would float far above the creature, as if it lay on the land behind.
    const Handle<SceneObject> ground = _harvestResultItem->Object().Find("ground");
    const Vec3 groundAt = ground ? ground->LocalPosition() : Vec3(0);
    _harvestResultItem->Object().SetLocalPosition(Vec3(-groundAt.x, -groundAt.y, 0));
    if (CampCell* cell = _dropTargetCell) {
        co_await MoveTo(cell->DisplayPos(), CarryFactor);
        // The result may have gone while the creature walked.
        if (_harvestResultItem && TryDropItem(*cell)) {
            Fire(TRANSITION::DROP_SUCCESS);
        } else if (_harvestResultItem && IsFocusedHarvestResult()) {
            FloatAsFocusedBubble();
            Fire(TRANSITION::DROP_SUCCESS);
        } else {
            Fire(TRANSITION::DROP_FAIL);
        }
        co_return;
    }
    if (IsFocusedHarvestResult()) {
        FloatAsFocusedBubble();
    } else {
        WrapAndReleaseObject(*_harvestResultItem, GetPosition(), BubbleRadius);
    }
    ResetHarvestResultItem();
    Fire(TRANSITION::DROP_SUCCESS);
}

void RoruzeBase::ExitCarry(TRANSITION transition) {
    _dropTargetCell = nullptr;
    if (transition != TRANSITION::DROP_FAIL && transition != TRANSITION::DROP_SUCCESS) {
        PutDownCarriedResult(eAttachType::CREATURE_FSM_EXIT_MOVE_TO_DROP_HARVEST);
    }
    if (transition != TRANSITION::DROP_FAIL) ResetHarvestResultItem();
    StopMoving();
    Tweens::Kill(Object());
}

Routine RoruzeBase::WaitForDropCell() {
    while (true) {
        co_await Seconds(DropSearchSeconds);
        // A result that went away while the creature waited leaves nothing to put down.
        if (!_harvestResultItem) {
            Fire(TRANSITION::ERROR_OCCURED);
            co_return;
        }
        CampBase* camp = CampEngine::GetCamp();
        if (CampCell* cell = camp ? camp->FindHarvestObjectDropZone(*_harvestResultItem) : nullptr) {
            _dropTargetCell = cell;
            Fire(TRANSITION::DROP_ZONE_FOUND);
            co_return;
        }
    }
}

void RoruzeBase::ExitWaitDrop(TRANSITION transition) {
    if (transition != TRANSITION::DROP_ZONE_FOUND) {
        PutDownCarriedResult(eAttachType::CREATURE_FSM_EXIT_WAIT_TO_DROP_HARVEST);
    }
    StopMoving();
}

bool RoruzeBase::TryDropItem(CampCell& cell) {
    CampObjectBase& item = *_harvestResultItem;
    const auto refuse = [&](std::string_view reason) {
        // Every refusal says why; a creature that keeps its result looks for room again.
        Log::Info("[Roruze] UID:{} cannot put object {} down at ({}, {}): {}", UID(), item.ObjectID(), cell.PosX(),
                  cell.PosY(), reason);
        return false;
    };
    const std::vector<CampCell*> footprint = Utils::TryGetCellsWithSize(cell, item.ObjSize());
    if (footprint.empty()) return refuse("it reaches past the edge of the grid");
    for (const CampCell* covered : footprint) {
        if (covered->Campobject()) return refuse("the cell is taken");
    }
    if (Utils::TryGetEmptyCellWithSize(cell, item.ObjSize(), true).empty()) return refuse("the land is not active");
    const std::optional<Vec3> heldUpAt = item.HeldUpMiddle();
    if (!item.TryAttachToActiveCampCellOnly(&cell, eAttachType::CREATURE_FSM_DROP_ITEM)) return false;
    item.SetMoveTo(cell.DisplayPos());
    if (heldUpAt) item.SetMoveStartInHands(*heldUpAt);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_put_down);
    return true;
}

bool RoruzeBase::PutDownCarriedResultNear(Vec3 worldPosition) {
    const STATE state = CurrentStateID();
    const bool isCarrying =
        state == STATE::HARVEST_MOVE_DROP || state == STATE::A_HARVEST_MOVE_DROP || state == STATE::HARVEST_WAIT_DROP;
    if (!isCarrying || !_harvestResultItem || _harvestResultItem->IsAssignedToCell()) return false;
    if (!CampEngine::TryDropObjectToNearCellNotBubbling(worldPosition, *_harvestResultItem,
                                                        eAttachType::CREATURE_FSM_DROP_ITEM)) {
        return false;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_put_down);
    ResetHarvestResultItem();
    Fire(TRANSITION::RELEASE);
    return true;
}

void RoruzeBase::PutDownCarriedResult(eAttachType attachType) {
    const Handle<CampObjectBase> item = std::exchange(_harvestResultItem, nullptr);
    if (!item) return;
    if (!CampEngine::TryDropObjectToNearCellNotBubbling(Object().Position(), *item, attachType)) {
        WrapAndReleaseObject(*item, GetPosition(), BubbleRadius);
    }
}

void RoruzeBase::WrapAndReleaseObject(CampObjectBase& item, Vec3 position, float radius) {
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(Handle<CampObjectBase>(&item), radius, position);
}

void RoruzeBase::FloatAsFocusedBubble() {
    const Handle<CampObjectBase> item = std::exchange(_harvestResultItem, nullptr);
    if (item) CampEngine::Mod_FloatingObjectMgr().SpawnFocusedHarvestBubble(item, GetPosition());
}

// The creature's own fever.

void RoruzeBase::SetSoloFever(int seconds) {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    const int64_t from = _soloFeverTime >= 1 ? _soloFeverTime : DateTime::UtcNow().Ticks();
    _soloFeverTime = DateTime(from).AddSeconds(seconds).Ticks();
    _soloFever.Stop();
    _soloFever = StartRoutine(SoloFever());
}

Routine RoruzeBase::SoloFever() {
    const DateTime end(_soloFeverTime);
    for (bool first = true;; first = false) {
        if (DateTime::UtcNow() >= end) break;
        if (first) {
            ShowFeverTimeEffect();
            _isSoloFever = true;
        }
        const STATE state = CurrentStateID();
        if (state == STATE::IDLE && GetCurrentStemina() > 0) OrderAutoHarvest();
        if (state == STATE::SLEEP_ING) break;
        co_await Seconds(1);
    }
    _isSoloFever = false;
    _soloFeverTime = 0;
    HideFeverTimeEffect();
}

void RoruzeBase::StopSoloFever() {
    _soloFeverTime = 0;
    _isSoloFever = false;
    HideFeverTimeEffect();
    _soloFever.Stop();
    _soloFever = {};
}
