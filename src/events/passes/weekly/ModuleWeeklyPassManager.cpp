/*
 * Runs the weekly pass: picks the scheduled pass, lines the player's record up with it, counts
 * quest events towards the current milestone, pays claims, and gives and takes back the premium
 * pass's creature and house. Spec and record are bound first, then the milestone, whose quest type
 * decides which quest events arrive here. A quest event is checked, added to the record's progress
 * and, at the goal, moves the record to the next milestone and its listener. Meanwhile a per-frame
 * watch waits for one date, the start or the end of the period, and rebinds everything once it
 * passes. Screens follow through the emitted signals.
 */
#include "events/passes/weekly/ModuleWeeklyPassManager.h"

#include <algorithm>
#include <vector>

#include "analytics/AppEventManager.h"
#include "analytics/FeatureAppEvents.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/utils/Ids.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "events/passes/weekly/PopupWeeklyPassProgress.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/SCreatureData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/SCampObjectData.h"
#include "ui/lobby/LobbyPassPanels.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleWeeklyPassManager, WeeklyPassManager);

namespace {

using Status = WeeklyPassSpec::StatusType;

// Text ids for the four time units, handed to Utils::GetStringTimeLeft in this order, largest unit
// first.
constexpr int DayWord = 510811;
constexpr int HourWord = 510222;
constexpr int MinuteWord = 510223;
constexpr int SecondWord = 510224;

// Does nothing while no lobby panels are registered, so period changes may call it from any
// screen.
void RefreshLobby() {
    if (auto* panels = ServiceSlot<LobbyPassPanels>::Get()) panels->RefreshWeeklyPass();
}

}  // namespace

// The module's life.

void ModuleWeeklyPassManager::Init() {
    // A second Init before Release returns here, which keeps the quest listener from being added
    // twice. The order below matters: the record is compared with the spec, and the milestone is
    // read from both.
    if (std::exchange(_bInited, true)) return;
    InitSpecData();
    InitUserData();
    if (IsThereOnGoingWeeklyPass()) SetMileStone();
    InitTimer();
}

void ModuleWeeklyPassManager::PostInit() {
    // Makes up for a grant that could not be made earlier, such as a pass bought while another
    // camp was loaded. Rewards already given are skipped by their recorded ids, so running this at
    // each start does not duplicate them.
    if (IsWeeklyPassRunning() && HasPremiumPass()) GrantPremiumRewards();
}

void ModuleWeeklyPassManager::Release() {
    // Only an initialised module is torn down; the cleared flag lets Init run again later.
    if (!std::exchange(_bInited, false)) return;
    ReleaseTimer();
    ReleaseProgress();
    _specData = nullptr;
    _userData = nullptr;
    _weeklyPassStatus = Status::None;
}

void ModuleWeeklyPassManager::InitSpecData() {
    _specData = Global::SpecMgr().TryGetScheduledWeeklyPassSpec();
}

void ModuleWeeklyPassManager::InitUserData() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    _userData = contents ? contents->weeklyPass : nullptr;
    if (!_userData) return;
    // A smaller uid means that the record belongs to an earlier pass. Its granted creature and
    // house are taken back before the record is restarted, while their ids are still in it. For
    // example, record 4 against spec 5 is revoked and restarted, while record 5 against a running
    // spec 5 is left alone.
    if (_specData && _userData->uid < _specData->uid) {
        RevokeGrantedPremiumRewardsFromData();
        _userData->StartNewWeeklyPass(*_specData);
    } else if (!_specData || (_userData->uid == _specData->uid && _specData->GetStatus() != Status::Running)) {
        // The record's pass is over or not running, so its grants go but its progress and claims
        // stay. Ids already revoked are 0, which makes a repeat harmless.
        RevokeGrantedPremiumRewardsFromData();
    }
}

void ModuleWeeklyPassManager::InitTimer() {
    _periodBoundary.reset();
    if (!IsThereOnGoingWeeklyPass()) {
        _weeklyPassStatus = Status::None;
        return;
    }
    FollowBoundPass();
}

void ModuleWeeklyPassManager::FollowBoundPass() {
    // The status is a snapshot, not a live query. OnModuleUpdate needs the old value to tell which
    // bound was crossed, since the spec's own status may have moved on by then. It is set before
    // RefreshRemainedTime, which picks the bound from it. Callers make sure that a pass is bound,
    // as the spec is dereferenced here.
    _weeklyPassStatus = _specData->GetStatus();
    RefreshRemainedTime();
}

void ModuleWeeklyPassManager::RefreshRemainedTime() {
    // Leaves no date to watch unless the pass is waiting or running: a waiting pass is watched for
    // its start, a running one for its end. With no date, OnModuleUpdate returns at once.
    _periodBoundary.reset();
    if (!_specData) return;
    const std::optional<WeeklyPassTime>& period = _specData->CurrentTime;
    if (!period) return;
    if (_weeklyPassStatus == Status::Wait) _periodBoundary = period->dateStart;
    if (_weeklyPassStatus == Status::Running) _periodBoundary = period->dateEnd;
}

// The watch on the period's start and end.

void ModuleWeeklyPassManager::OnModuleUpdate(float /*dt*/) {
    if (!_periodBoundary) return;
    if (!IsThereOnGoingWeeklyPass()) {
        _periodBoundary.reset();
        return;
    }
    // A period runs strictly between its bounds.
    if (DateTime::UtcNow() <= *_periodBoundary) return;
    // Cleared before the handler runs, so one crossing is handled once. The handler sets the next
    // date itself through FollowBoundPass when another pass is bound.
    _periodBoundary.reset();
    if (_weeklyPassStatus == Status::Running) {
        OnPeriodEnded();
    } else if (_weeklyPassStatus == Status::Wait) {
        OnPeriodStarted();
    }
}

void ModuleWeeklyPassManager::OnPeriodEnded() {
    // Must come before InitUserData, which revokes from the saved data only. On the main camp the
    // creature and house are live on the board and have to be removed there, while the record
    // still holds their ids.
    RevokeGrantedPremiumRewardsWhereTheyAre();
    // Listeners still find the ended pass bound here, as the spec is replaced on the next line.
    _periodEnd.Emit();
    InitSpecData();
    // The record moves to the next pass before its milestone is bound, so the new pass's first quest counts.
    InitUserData();
    // Takes the listener off the old pass's quest and binds the milestone that the renewed record
    // points at.
    ReStartMileStone();
    if (!IsThereOnGoingWeeklyPass()) {
        _weeklyPassStatus = Status::None;
        RefreshLobby();
        return;
    }
    // After a long pause the next period may be under way already.
    AnnounceIfRunning();
}

void ModuleWeeklyPassManager::OnPeriodStarted() {
    // The pass is looked up again instead of assuming that the awaited one has begun, since the
    // game may have been suspended past its whole period.
    InitSpecData();
    InitUserData();
    ReStartMileStone();
    if (!IsThereOnGoingWeeklyPass()) {
        _weeklyPassStatus = Status::None;
        return;
    }
    // After a pause longer than the awaited pass, the pass bound now may still be waiting.
    AnnounceIfRunning();
}

void ModuleWeeklyPassManager::AnnounceIfRunning() {
    // Watches the next date even when nothing is announced: a pass that is still waiting gets its
    // start date here, and OnModuleUpdate comes back for it.
    FollowBoundPass();
    if (_weeklyPassStatus != Status::Running) return;
    _periodStart.Emit();
    RefreshLobby();
}

// Queries.

bool ModuleWeeklyPassManager::IsWeeklyPassUnlock() const {
    // Both thresholds must be reached, and reaching one exactly is enough. Quest events that
    // arrive before this holds are dropped, not saved up.
    return CampEngine::Mod_CreatureMgr().TotalpowerOnMain() >= GameConst::WEEKLYPASS_THRESHOLD_CREATUREPOWER &&
           Global::DataMgr().MissionLevel() >= GameConst::WEEKLYPASS_THRESHOLD_PURIFIEDCOUNT;
}

bool ModuleWeeklyPassManager::HasPremiumPass() const {
    return _specData && _userData && _userData->hasPremiumPass;
}

std::shared_ptr<QuestSpec> ModuleWeeklyPassManager::TryGetQuestSpec(int questID) const {
    return _specData ? _specData->TryGetQuestSpec(questID) : nullptr;
}

std::string ModuleWeeklyPassManager::GetStrRemainedTime() const {
    if (!_specData) return {};
    const std::optional<WeeklyPassTime>& period = _specData->CurrentTime;
    if (!period) return {};
    // Counts to the period's end even while the pass is still waiting to start. Without a pass or
    // a period the text is empty.
    return Utils::GetStringTimeLeft(period->dateEnd - DateTime::UtcNow(), DayWord, HourWord, MinuteWord, SecondWord);
}

int ModuleWeeklyPassManager::GetRemainedRewardCount() const {
    if (!_userData) return 0;
    // Each cleared milestone offers one reward, or two with the premium pass. With 3 milestones
    // cleared, the premium pass, 2 basic and 1 premium reward claimed, this gives 2 * 3 - 2 - 1 =
    // 3.
    const int tracks = HasPremiumPass() ? 2 : 1;
    return tracks * _userData->mileStoneIndex - GetCountOfNormalRewardClaimed() - GetCountOfPremiumRewardClaimed();
}

int ModuleWeeklyPassManager::GetCountOfNormalRewardClaimed() const {
    return _userData ? static_cast<int>(_userData->listClaimedBasicRewardIndexs.size()) : 0;
}

int ModuleWeeklyPassManager::GetCountOfPremiumRewardClaimed() const {
    return _userData ? static_cast<int>(_userData->listClaimedDiamondPassRewardIndexs.size()) : 0;
}

float ModuleWeeklyPassManager::GetDaysSinceFirstQuestProgress() const {
    if (!_userData) return 0;
    // Fractional days: 36 hours after the recorded start gives 1.5. Without a record the result is
    // 0.
    return static_cast<float>((DateTime::UtcNow() - DateTime(_userData->startTime)).TotalDays());
}

// The milestones.

void ModuleWeeklyPassManager::SetMileStone() {
    if (!_specData || !_userData) return;
    const int index = _userData->mileStoneIndex;
    // The record's index equals the number of cleared milestones, so one past the last entry means
    // that the whole pass is done. With 10 milestones, index 9 is the last quest and index 10
    // lands here.
    if (index >= static_cast<int>(_specData->Milestones.size())) {
        SetAllClear();
        return;
    }
    _currentMilestoneSpec = _specData->Milestones.at(index);
    _currentMilestoneQuestSpec = _specData->TryGetQuestSpec(_currentMilestoneSpec->qid);
    // A milestone whose quest is missing stays bound for display, but no listener is added and
    // nothing counts towards it.
    if (!_currentMilestoneQuestSpec) return;
    CampEngine::Mod_QuestMgr().AddQuestEventListener(_currentMilestoneQuestSpec->QType, this,
                                                     &ModuleWeeklyPassManager::OnMileStonQuestProgress);
}

// Keeps the last milestone bound with its progress at the goal, so screens have a full gauge to
// show once everything is cleared. No listener is added, so quest events no longer count.
// SetMileStone has already checked spec and record.
void ModuleWeeklyPassManager::SetAllClear() {
    if (_specData->Milestones.empty()) return;
    _currentMilestoneSpec = _specData->Milestones.back();
    _currentMilestoneQuestSpec = _specData->TryGetQuestSpec(_currentMilestoneSpec->qid);
    if (_currentMilestoneQuestSpec) _userData->SetMileStoneProgress(_currentMilestoneQuestSpec->GoalCount);
}

void ModuleWeeklyPassManager::ClearCurrentMilestone() {
    // At the engine's end the quest module may be gone first, and its listeners with it.
    if (const Handle<ModuleQuestManager>& quests = CampModuleRegistry::running<ModuleQuestManager>;
        _currentMilestoneQuestSpec && quests) {
        // The quest type comes from the quest bound now, so this has to run before SetMileStone
        // replaces it; otherwise the old listener would stay registered.
        quests->RemoveQuestEventListner(_currentMilestoneQuestSpec->QType, this,
                                        &ModuleWeeklyPassManager::OnMileStonQuestProgress);
    }
    _currentMilestoneQuestSpec = nullptr;
    _currentMilestoneSpec = nullptr;
}

// The record advances first because SetMileStone reads the new index from it. The signal goes out
// last, when listeners can already read the next milestone.
void ModuleWeeklyPassManager::StartNextMileStone() {
    _userData->StartNextMileStone();
    ClearCurrentMilestone();
    SetMileStone();
    _mileStoneClear.Emit();
}

// Rebinds the milestone without advancing the record. It emits the same signal as a cleared
// milestone, so a listener must not take that signal as proof that a quest was completed.
void ModuleWeeklyPassManager::ReStartMileStone() {
    ClearCurrentMilestone();
    SetMileStone();
    _mileStoneClear.Emit();
}

// Counting.

void ModuleWeeklyPassManager::OnMileStonQuestProgress(QuestEvent::Info info) {
    if (!IsWeeklyPassUnlock()) return;
    // Either match is enough: the quest's main target or one of its event targets.
    if (!CheckMainConditionMet(info) && !CheckEventConditionMet(info)) return;
    if (!_specData || !_userData) return;
    QuestProgress(info.targetCount);
    CheckMileStoneComplete();
}

bool ModuleWeeklyPassManager::CheckMainConditionMet(const QuestEvent::Info& info) const {
    // A TargetID of 0 accepts any target.
    return _currentMilestoneQuestSpec &&
           (_currentMilestoneQuestSpec->TargetID == 0 || _currentMilestoneQuestSpec->TargetID == info.targetId);
}

bool ModuleWeeklyPassManager::CheckEventConditionMet(const QuestEvent::Info& info) const {
    if (!_currentMilestoneQuestSpec || _currentMilestoneQuestSpec->EventTargetIDs.empty()) return false;
    // Event targets are listed by the local part of the chain id, so the event's target is reduced
    // to that part before the search.
    const int chain = Utils::ParseEventChainID(info.targetId).localID;
    return std::ranges::find(_currentMilestoneQuestSpec->EventTargetIDs, chain) !=
           _currentMilestoneQuestSpec->EventTargetIDs.end();
}

void ModuleWeeklyPassManager::QuestProgress(int count) {
    if (!_currentMilestoneQuestSpec || _specData->GetStatus() != Status::Running) return;
    // Still at the first milestone with no progress, so this is the first step of the pass. The
    // start is reported and timed before the count changes, as the condition fails afterwards.
    if (_userData->mileStoneIndex == 0 && _userData->mileStoneProgress == 0) {
        AppEventManager::Instance().SendSeasonQuestStarted();
        _userData->RecordWeeklyPassStartTime();
    }
    const int goal = _currentMilestoneQuestSpec->GoalCount;
    // Stops at the goal, and the surplus is lost instead of passing to the next milestone. With a
    // goal of 10, progress 8 and a count of 5, two steps are taken and three dropped.
    for (int i = 0; i < count && _userData->mileStoneProgress < goal; ++i) _userData->IncMileStoneProgress();
    _questProgress.Emit();
}

void ModuleWeeklyPassManager::CheckMileStoneComplete() {
    if (!_currentMilestoneQuestSpec || !_userData) return;
    if (_userData->mileStoneProgress < _currentMilestoneQuestSpec->GoalCount) return;
    const int count = static_cast<int>(_specData->Milestones.size());
    // After the last milestone SetAllClear leaves a quest bound at its goal, so the check above
    // passes again. This one keeps the index from growing further and the completion from being
    // reported twice.
    if (_userData->mileStoneIndex >= count) return;
    AppEventManager& events = AppEventManager::Instance();
    // Reported before StartNextMileStone, while the index still names the quest just completed. It
    // counts from 0, so with 10 milestones the final quest has index 9, and 9 + 1 matches the
    // count below.
    events.SendSeasonQuestCompleteAQuest(_userData->mileStoneIndex);
    if (count == _userData->mileStoneIndex + 1) events.SendSeasonQuestCompleteAllQuest();
    StartNextMileStone();
}

// Claims.

bool ModuleWeeklyPassManager::ClaimBasicReward(int index) {
    if (!_specData || !_userData) return false;
    // Only cleared milestones can be claimed, once each: with mileStoneIndex 3, indexes 0 to 2 are
    // open. A refused claim changes nothing and emits nothing.
    if (index < 0 || index >= _userData->mileStoneIndex || _userData->IsBasicRewardAlreadyClaimed(index)) return false;
    _userData->BasicRewardClaimed(index);
    // The cleared count comes from the saved record and may exceed the bound pass's list. Such an
    // index is marked as claimed but pays no goods, and the check keeps at() from throwing.
    if (index < static_cast<int>(_specData->Milestones.size())) {
        const WeeklyPassMilestoneSpec& milestone = *_specData->Milestones.at(index);
        Global::RewardedMgr().AddDiapassReward(false, milestone.rewardID, milestone.rewardCount);
        AppEventManager::Instance().SendFresh<MileStoneRewardClaim>(index, false, milestone.rewardID);
    }
    AppEventManager::Instance().SendSeasonQuestGotAReward(index, false);
    // The popup that says what came opens as this returns: the claim and its goods reach the disk first.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    _rewardClaimed.Emit();
    return true;
}

bool ModuleWeeklyPassManager::ClaimPremiumReward(int index) {
    // Also proves that spec and record exist, so both are used below without further checks.
    if (!HasPremiumPass()) return false;
    if (index < 0 || index >= _userData->mileStoneIndex || _userData->IsPremiumRewardAlreadyClaimed(index)) {
        return false;
    }
    _userData->PremiumRewardClaimed(index);
    // On top of its goods, a premium claim starts the timed creature boost, even for an index that
    // has no milestone in the list.
    _userData->SetFeverTime(GameConst::WEEKLY_PASS_FEVER_TIME_SECONDS);
    // Chain ids of the creatures awake at the claim, gathered only for the analytics event. Dead
    // handles and creatures without a spec are left out.
    std::vector<int> awake;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAwakeCreatureList()) {
        if (creature && creature->Spec()) awake.push_back(creature->Spec()->ChainID);
    }
    AppEventManager& events = AppEventManager::Instance();
    events.SendFresh<CreatureSpeedBuff>(index, GameConst::WEEKLY_PASS_FEVER_TIME_SECONDS, awake);
    if (index < static_cast<int>(_specData->Milestones.size())) {
        const WeeklyPassMilestoneSpec& milestone = *_specData->Milestones.at(index);
        Global::RewardedMgr().AddDiapassReward(true, milestone.premiumRewardID, milestone.premiumRewardCount);
        events.SendFresh<MileStoneRewardClaim>(index, true, milestone.premiumRewardID);
    }
    events.SendSeasonQuestGotAReward(index, true);
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    _rewardClaimed.Emit();
    return true;
}

void ModuleWeeklyPassManager::TrackPurchasePopupView(std::string_view entryPoint) {
    if (!_userData) return;
    // Raised before sending, so the count includes this view: after two earlier views the event
    // carries 3.
    ++_userData->purchasePopupViewCount;
    AppEventManager::Instance().SendFresh<PurchasePopupView>(entryPoint, _userData->purchasePopupViewCount);
}

// The premium pass and its grants.

bool ModuleWeeklyPassManager::PurchasePremiumPass() {
    // A pass already owned is refused, so a repeated purchase callback neither grants nor
    // announces again.
    if (!_specData || !_userData || _userData->hasPremiumPass) return false;
    _userData->PremiumPassPurchased();
    // Off the main camp this gives nothing yet; the purchase stands in the record, and PostInit
    // tries again when the module next starts.
    GrantPremiumRewards();
    if (const auto popup = PopupManager::Instance().ForceShow<PopupWeeklyPassProgress>(E_Resource::WeeklyPass_Main)) {
        popup->PlayPurchaseEffect();
    }
    _premiumStateChanged.Emit();
    return true;
}

void ModuleWeeklyPassManager::GrantPremiumRewards() {
    if (!_specData || !_userData) return;
    const std::optional<WeeklyPassTime>& current = _specData->CurrentTime;
    // The revoke takes back the first creature and house of these ids on the main camp, so a grant made on another
    // board would cost the player their own.
    if (!current || CampEngine::CurrentCampType() != eCampType::MAIN) return;
    const WeeklyPassTime& period = *current;
    Handle<RoruzeBase> creature;
    // An id below 1 means that the period offers no creature, and a recorded id that it was
    // already given. The id is recorded only once the creature exists, so a failed attempt is
    // tried again by a later grant.
    if (period.nightRoruzeCreatureID >= 1 && _userData->grantedNightRoruzeCreatureID == 0) {
        creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(period.nightRoruzeCreatureID);
        if (creature) {
            creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
            _userData->grantedNightRoruzeCreatureID = period.nightRoruzeCreatureID;
        } else {
            SRLog::LogErrorFormat("[ModuleWeeklyPassManager] Night Roruze 생성 실패 (CreatureID: {0})",
                                  period.nightRoruzeCreatureID);
        }
    }
    if (period.houseObjectID >= 1 && _userData->grantedHouseObjectID == 0) {
        const CampEngine::DroppedHouse dropped = CampEngine::MakeAndDropHouseWithPriorityDisplacement(
            period.houseObjectID, eAttachType::MAINSHOP_EGG_PURCHASE);
        // A house that was made is the pass's, on the board or floating: it is given once and taken back at the end.
        // One that could not be made is not, or the revoke would find one of the player's own.
        if (dropped.WasMade()) {
            _userData->grantedHouseObjectID = period.houseObjectID;
            // The creature moves to the house only if both came from this call and the house has
            // an object to stand on. A creature granted earlier stays where it is, since the local
            // handle is then empty.
            if (creature && dropped.house) creature->SetPosition(dropped.house->GetCenterPosition());
        } else {
            SRLog::LogErrorFormat("[ModuleWeeklyPassManager] no house could be made (ObjectID: {})",
                                  period.houseObjectID);
        }
    }
}

// For revoking outside a period change: it also tells listeners that the premium state changed,
// which OnPeriodEnded leaves to its own signals.
void ModuleWeeklyPassManager::RevokeGrantedPremiumRewards() {
    RevokeGrantedPremiumRewardsWhereTheyAre();
    _premiumStateChanged.Emit();
}

void ModuleWeeklyPassManager::RevokeGrantedPremiumRewardsWhereTheyAre() {
    // On the main camp the live objects must go. On another camp they are not on the board, so
    // their saved records are removed instead.
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        RevokeGrantedPremiumRewardsFromLive();
    } else {
        RevokeGrantedPremiumRewardsFromData();
    }
}

void ModuleWeeklyPassManager::RevokeGrantedPremiumRewardsFromData() {
    if (!_userData) return;
    DataManager& data = Global::DataMgr();
    // The id is read and zeroed in one step, so a second revoke finds 0 and cannot take another
    // creature with the same id. It is zeroed even if no record is found. Only the first match is
    // removed, and the house below follows the same rule.
    if (const int creatureID = std::exchange(_userData->grantedNightRoruzeCreatureID, 0); creatureID > 0) {
        if (const auto& creatures = data.CreatureData()) {
            const auto found = std::ranges::find_if(creatures->Datas, [creatureID](const auto& record) {
                return record && record->CreatureID == creatureID;
            });
            if (found != creatures->Datas.end()) data.RemoveCampCreatureData(eCampType::MAIN, *found);
        }
    }
    if (const int objectID = std::exchange(_userData->grantedHouseObjectID, 0); objectID > 0) {
        if (const auto& objects = data.CampObjectData()) {
            const auto found = std::ranges::find_if(
                objects->Datas, [objectID](const auto& record) { return record && record->ObjectID == objectID; });
            if (found != objects->Datas.end()) data.RemoveCampObjectData(eCampType::MAIN, *found);
        }
    }
}

void ModuleWeeklyPassManager::RevokeGrantedPremiumRewardsFromLive() {
    if (!_userData) return;
    if (const int objectID = std::exchange(_userData->grantedHouseObjectID, 0); objectID > 0) {
        // Live houses are looked up by chain and level, so the granted id is first turned into its
        // spec. Without a spec the house stays, though its id is already cleared.
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(objectID)) {
            const CampEngine::Objects houses = CampEngine::GetCampObjects(spec->ChainID, spec->Level, false);
            if (!houses.empty() && houses.front()) houses.front()->Terminate();
        }
    }
    if (const int creatureID = std::exchange(_userData->grantedNightRoruzeCreatureID, 0); creatureID > 0) {
        CampEngine::Mod_CreatureMgr().RemoveCreatureByID(creatureID);
    }
}

// Developer tools.

void ModuleWeeklyPassManager::TestProgressQuest() {
    if (!_specData || !_userData) return;
    // Skips the unlock and target checks of a real quest event, but QuestProgress still counts
    // only while the pass is running.
    QuestProgress(1);
    CheckMileStoneComplete();
}

void ModuleWeeklyPassManager::TestClearQuest() {
    if (!_userData || !_currentMilestoneQuestSpec) return;
    // Writes the goal straight into the record, so unlike TestProgressQuest it works even when the
    // pass is not running.
    _userData->SetMileStoneProgress(_currentMilestoneQuestSpec->GoalCount);
    _questProgress.Emit();
    CheckMileStoneComplete();
}
