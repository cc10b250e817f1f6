/*
 * Carries a merge on the camp board from the search for equal objects to the result.
 * `PreSelectMergeableObjects` finds a group, `ShowMergeGuide` marks it on the land, and
 * `CheckAndMerge` takes it, possibly some time later, so it tests the members again before acting.
 * A valid group becomes a `PendingMerge` that takes over the members' records while the members
 * fly to the merge point. Those pending merges are kept on the registered engine, where
 * `FinishPendingResults` can make them deliver at once.
 */
#include <algorithm>
#include <span>

#include "analytics/AppEventManager.h"
#include "analytics/FunnelSteps.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/merge/MergeGroup.h"
#include "board/engine/merge/MergeGuide.h"
#include "board/engine/merge/PendingMerge.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "board/engine/services/CardCollection.h"
#include "board/engine/services/ChestEventPoints.h"
#include "board/engine/services/MiniEventPoints.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "core/pools/ModulePrefabFactory.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/containers/MPKeyValuePair.h"

namespace {

constexpr int LargeMerge = 5;
constexpr int HugeMerge = 8;
// Combo numbers start here: a merge that no other merge set off has combo 1.
constexpr int FirstMerge = 1;
constexpr int HighestComboEffect = 5;
constexpr float CountEffectSeconds = 2;
constexpr float ComboEffectSeconds = 2.5f;
constexpr Vec3 ComboEffectOffset{0, 0.262f, 0};

/// In stack mode a merge needs a drop right onto an equal object.
bool IsStackMode() {
    // An option that was never saved is written as "0". `value` stays empty on that call, and an
    // empty optional does not equal "1", so the default is off.
    MPKeyValuePair& options = *Global::DataMgr().KeyValuePair();
    const auto value = options.TryGetValue(PlayerPrefsManager::OPTION_MERGE_OVERLAP);
    if (!value) options.SetValue(PlayerPrefsManager::OPTION_MERGE_OVERLAP, "0");
    return value == "1";
}

// An object not assigned to a cell, such as one being dragged, counts as not on dead land; the
// test comes first because `Campcell()` is used after it.
bool StandsOnDeadLand(const Handle<CampObjectBase>& object) {
    return object->IsAssignedToCell() && object->Campcell()->IsRequiredHeal();
}

void ShowMergeEffects(const CampObjectBase& pivot, const CampCell& cell, int count, int combo) {
    ModuleSkillManager& skills = CampEngine::Mod_SkillMgr();
    // The suffix names the effect, not the threshold: 4 objects give no suffix, 6 give "_5", and 8
    // already give "_9".
    const char* suffix = count >= HugeMerge ? "_9" : count >= LargeMerge ? "_5" : "";
    skills.AddCampFX(fmt::format("EffObjectMerge{}", suffix), CountEffectSeconds, Vec3(Vec2(cell.DisplayPos()), 0));

    // A chained merge shows its combo, capped at the highest effect, so combo 7 plays
    // "EffObjectMerge_cb5". A first merge instead asks the chest event, which may have nothing to
    // show.
    const std::optional<std::string> comboEffect =
        combo > FirstMerge
            ? fmt::format("EffObjectMerge_cb{}", std::min(combo, HighestComboEffect))
            : CampModuleRegistry::Running<ChestEventPoints>().CheckMergerEffectTarget(pivot.ObjectID(), count);
    if (comboEffect) skills.AddCampFX(*comboEffect, ComboEffectSeconds, pivot.Pivot().Position() + ComboEffectOffset);
}

void CountMerge(int combo) {
    // Only the first merge of a chain adds to the event's count; its follow-ups, with combo 2 and
    // up, do not.
    if (combo == FirstMerge && CampEngine::CurrentCampType() == eCampType::EVENT) {
        if (const auto event = Global::DataMgr().CurUserEventData()) event->AddMergeCnt(1);
    }
    AppEventManager::Instance().FtueFunnel(FtueFunnelAppEvent::PLAYER_MERGE_FIRSTTIME);
}

/// Heals the land under a member, hands its record to the merge, and sends it flying.
void Absorb(const Handle<CampObjectBase>& member, PendingMerge& merge, Vec3 mergePoint) {
    // The handle is tested again after the event and after the healing, because either may leave
    // the member gone.
    if (member) member->OnObjectEvt(EVT_OBJECT::MERGED);
    if (!member) return;
    // Walks a copy of the cell list, so that a change to the member's own list during healing
    // cannot upset the loop.
    for (CampCell* cell : std::vector(member->Campcells())) cell->ClarifyByMerge();
    if (!member) return;
    merge.HoldRecord(member->TakeData());
    member->DetachFromCampCells();
    member->SetMergeTo(mergePoint, merge.Result().hasLumora);
}

// `merged` is the spec the members shared through the pivot, not that of the result, so quests are
// matched by the chain that was merged. With 5 objects and `levelUps` 2, MERGE is raised by 2,
// MERGE_5 by 1 and MERGE_5_RESULT_COUNTED by 2; with 4 objects only MERGE is raised, plus
// MERGE_EGG for an egg.
void AnnounceMerge(const ObjectSpec& merged, int count, int levelUps, Vec3 mergePoint) {
    const auto raise = [&](QuestType type, int amount) {
        EventManager::TriggerEvent(QuestEvent(type, {.targetId = merged.ChainID, .targetCount = amount}));
    };
    raise(QuestType::MERGE, levelUps);
    if (count >= LargeMerge) {
        raise(QuestType::MERGE_5, 1);
        raise(QuestType::MERGE_5_RESULT_COUNTED, levelUps);
        CampModuleRegistry::Running<MiniEventPoints>().ShowPointEarnEffect(mergePoint, PendingMerge::FlightSeconds);
    }
    if (merged.ChainType == eChainType::EGG) raise(QuestType::MERGE_EGG, levelUps);
    CampModuleRegistry::Running<CardCollection>().OnMergeCompleted(merged.Level, mergePoint);
}

}  // namespace

CampEngine::Objects CampEngine::PreSelectMergeableObjects(CampCell* origin, Handle<CampObjectBase> object,
                                                          const Objects& exclude, bool checkCombo) {
    bool& isOverlapMerge = Registered()->_bOverlapMerge;
    // A chain merge may search in the middle of a drag, whose answer must stay.
    if (!checkCombo) isOverlapMerge = false;
    // Without an object the search is for the one being dragged. The overlap answer was cleared
    // above, so leaving early on a search that is not a combo also leaves it false.
    if (!object) object = HoveringObject();
    if (!origin || !object || !MergeGroup::CanMerge(*object)) return {};

    MergeGroup group = MergeGroup::Find(*object, *origin, exclude);
    if (!checkCombo) isOverlapMerge = group.overlaps;
    // Nothing can be dropped onto dead land, so there a neighbour is enough.
    const bool needsStacking = IsStackMode() && !checkCombo && std::ranges::none_of(group.members, StandsOnDeadLand);
    // The pivot counts towards the smallest merge, so two equals besides it are enough. An empty
    // result means no merge is possible here.
    if (group.members.size() < MergeGroup::SmallestMerge || (needsStacking && !group.isStacked)) return {};
    // `members` is part of a local, which a plain return would copy; hence the explicit move.
    return std::move(group.members);
}

void CampEngine::ShowMergeGuide(CampCell& origin, const Objects& group) {
    CampEngine& engine = *Registered();
    for (const auto& member : group) {
        // The dragged object needs no guide, and a member without a cell has no place to put one.
        if (!member || member == HoveringObject() || !member->IsAssignedToCell()) continue;
        if (const auto item = Mod_PrefabFct().GetItem("MergeGuide")) {
            SceneObject& guide = item->GetItem();
            guide.SetPosition(member->Campcell()->DisplayPos());
            guide.GetComponent<MergeGuide>()->ShowGuide(member->Size());
            engine._listGuide.push_back(item);
        }
        member->PullABit(origin.DisplayPos());
        // Both lists remember what this drag has changed on the board. A member is pulled and
        // listed even when the factory gives no guide for it.
        engine._listPullABit.push_back(member);
    }
}

bool CampEngine::CheckAndMerge(Handle<CampObjectBase> pivot, CampCell* pivotCell, int combo, Objects group) {
    if (!pivot) pivot = HoveringObject();
    // The guides are those of the drag, which a merge elsewhere leaves alone.
    if (pivot == HoveringObject()) CancelGuide();

    // The group was found when the drag reached this cell. Members may have grown, gone or been bubbled since.
    std::erase_if(group, [](const Handle<CampObjectBase>& member) {
        // Erases from this method's own copy of the group; the caller's list is not touched.
        return !member || !member->IsAssignedToCell() || !MergeGroup::CanMerge(*member);
    });
    // A group of 3 that has lost one member fails here, before any effect, count or record is
    // touched. The pivot itself must have survived too, since it supplies the spec and the result.
    if (!pivotCell || group.size() < MergeGroup::SmallestMerge || std::ranges::count(group, pivot) == 0) return false;

    // Count, point and spec are taken before the members are absorbed. The pivot is one of them
    // and must not be read after that loop.
    const int count = static_cast<int>(group.size());
    const Vec3 mergePoint = pivotCell->DisplayPos();
    const std::shared_ptr<ObjectSpec> merged = pivot->Spec();
    CountMerge(combo);
    ShowMergeEffects(*pivot, *pivotCell, count, combo);

    // The result is worked out from the pruned count while the pivot still has its data.
    const auto merge = std::make_shared<PendingMerge>(*pivotCell, merged, count, combo, pivot->GetMergetResult(count));
    auto& pending = Registered()->_pendingMerges;
    // Ended merges are dropped only here, so the list may hold some until the next merge begins.
    std::erase_if(pending, [](const auto& earlier) { return earlier->IsOver(); });
    pending.push_back(merge);
    merge->Start();

    for (const auto& member : group) Absorb(member, *merge, mergePoint);
    AnnounceMerge(*merged, count, merge->Result().cntLvUp, mergePoint);
    return true;
}

bool CampEngine::CheckInstantMerge(CampCell* origin, Handle<CampObjectBase> object) {
    if (!object || !object->IsAssignedToCell()) return false;
    // Searches as a drop does, not as a chain: stack mode applies, and the engine's overlap answer
    // is rewritten.
    return CheckAndMerge(object, origin, FirstMerge, PreSelectMergeableObjects(origin, object, {}, false));
}

void CampEngine::FinishPendingResults() {
    if (!IsConstructed()) return;
    // Walks a copy because a delivery may set off another merge, and `CheckAndMerge` erases from
    // and adds to this same list. The shared pointers in the copy keep each merge alive through
    // its call.
    for (const auto& merge : std::vector(Registered()->_pendingMerges)) merge->DeliverNow();
    // A merged tree of life has just sent its light.
    Mod_SkillMgr().FinishHealing();
}

void CampEngine::PlayLumoraDiscoverEffect(CampObjectBase& object) {
    // Leaves before the interface is switched off, since the callback that switches it on again is
    // handed over only at the end.
    if (!object.IsAssignedToCell()) return;
    const Vec3 middle = GetLumoraMiddlePosition(object.Campcell()->DisplayPos(), object.ObjSize());
    SetCameraFocusOnPoint(ZOOM_DELAY, PAUSE_DELAY, middle.x, middle.y + CAMERA_OFFSET, ZOOM_CAMERA_SIZE);
    DispatchUIEnableEvent(false);
    Mod_CanvasEffectMgr().PlayCanvasEffect(ModuleCanvasEffectManager::eType::LUMORA_CREATED,
                                           {&*Registered(), [] { DispatchUIEnableEvent(true); }});
}
