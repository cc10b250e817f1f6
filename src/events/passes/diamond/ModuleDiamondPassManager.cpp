/*
 * Runs the diamond pass season: it binds the scheduled season's spec to the player's saved record,
 * counts quest events towards the present milestone and hands out the rewards. Init loads the
 * spec, then the record, then the milestone, then the time watch, since each step reads what the
 * one before has set. When the clock passes the season's start or end, the same loading runs again
 * and listeners are told through signals. The record's mileStoneIndex is both the number of
 * cleared milestones and the index of the present one, and the claims, counts and reminders rest
 * on that.
 */
#include "events/passes/diamond/ModuleDiamondPassManager.h"

#include <algorithm>
#include <exception>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/utils/Ids.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/quests/QuestSpec.h"
#include "events/passes/diamond/PopupDiamondPassProgress.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "save/player/MPInAppPurchaseData.h"
#include "ui/lobby/LobbyPassPanels.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleDiamondPassManager, DiamondPassManager);

namespace {

using Spec = DiamondPassSpec;
constexpr int PremiumReminder = 1;
constexpr int ClaimReminder = 2;
constexpr int SeasonOfTheRepairs = 13;
constexpr int SeasonMovedOnTooEarly = 14;
constexpr int MilestonesOfTheReturn = 30;
constexpr const char* PassProductID = "quillmara_diamondpass_usd_10";

ModuleSpeechBubble& Bubbles() {
    return CampEngine::Mod_SpeechBubble();
}

// Only whether the lookup succeeds counts; the value it reads is not looked at.
bool IsFlagSet(MPKeyValuePair& flags, const char* key) {
    int value = 0;
    return flags.TryGetValue(key, value, 0);
}

// Zero is ruled out because 0 % step is 0, which would count as a step reached before anything was
// cleared.
bool IsMultipleOf(int count, int step) {
    return count > 0 && count % step == 0;
}

}  // namespace

// The module's life.

void ModuleDiamondPassManager::Init() {
    // The exchange sets the flag and tells its old value in one go, so a second Init does nothing
    // until Release has lowered it again.
    if (std::exchange(_bInited, true)) return;
    InitSpecData();
    InitUserData();
    InitProgress();
    InitTimer();
    // Comes after InitUserData, because it works on the record bound there.
    PatchSeason13ClaimLists();
}

void ModuleDiamondPassManager::Release() {
    if (!std::exchange(_bInited, false)) return;
    // Comes first, while the spec and the record that the milestone was taken from are still
    // bound.
    ReleaseProgress();
    ReleaseSpecData();
    ReleaseUserData();
    ReleaseTimer();
    _diamondPassStatus = Spec::DIAMOND_PASS_NONE;
}

void ModuleDiamondPassManager::Destroy() {
    Release();
    _state = {};
}

void ModuleDiamondPassManager::InitSpecData() {
    // This repair may rewrite the saved record, so it must run before InitUserData reads it.
    PatchSeason13Return();
    _specData = Global::SpecMgr().TryGetScheduledDiamondPassSpec();
    if (!_specData) SRLog::LogError("[ModuleDiamondPassManager][InitSpecData] 다이아몬드패스 스팩이 없다.");
}

// Binds the saved record to the bound season, or leaves it null if either is missing. The uid only
// moves upwards: a record of season 13 is restarted when 14 is bound, while one with an equal or
// higher uid is kept as it is.
void ModuleDiamondPassManager::InitUserData() {
    _userData = nullptr;
    if (!_specData) return;
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    _userData = contents ? contents->diamondPass : nullptr;
    // The only change of season that a record sees; what the old season left unclaimed lapses with it.
    if (_userData && _userData->uid < _specData->uid) _userData->StartNewDiamondPass(*_specData);
}

void ModuleDiamondPassManager::InitProgress() {
    if (IsThereOnGoingDiamondPass()) SetMileStone();
}

void ModuleDiamondPassManager::InitTimer() {
    // Dropped first, so that without a season no old boundary is left for OnModuleUpdate to act
    // on.
    _periodBoundary.reset();
    if (!IsThereOnGoingDiamondPass()) {
        _diamondPassStatus = Spec::DIAMOND_PASS_NONE;
        return;
    }
    FollowBoundSeason();
}

// The status must be read before the boundary, because NextBoundary chooses by it.
void ModuleDiamondPassManager::FollowBoundSeason() {
    _diamondPassStatus = _specData->GetDiamondPassStatus();
    RefreshRemainedTime();
}

// The next moment at which something changes: the start for a waiting season, the end for a
// running one, and none in any other state, which stops the watch.
std::optional<DateTime> ModuleDiamondPassManager::NextBoundary() const {
    if (!_specData) return std::nullopt;
    switch (_diamondPassStatus) {
        case Spec::DIAMOND_PASS_WAIT: return _specData->CurrentTime.dateStart;
        case Spec::DIAMOND_PASS_ING: return _specData->CurrentTime.dateEnd;
        default: return std::nullopt;
    }
}

void ModuleDiamondPassManager::RefreshRemainedTime() {
    _periodBoundary = NextBoundary();
}

// The watch on the season's start and end.

void ModuleDiamondPassManager::OnModuleUpdate(float /*dt*/) {
    // With no boundary to watch, the update ends here.
    if (!_periodBoundary) return;
    if (!IsThereOnGoingDiamondPass()) {
        _periodBoundary.reset();
        return;
    }
    // A season runs strictly between its bounds: at the very moment of one, nothing changes yet.
    if (DateTime::UtcNow() <= *_periodBoundary) return;
    // Cleared before the handlers run, since they may set the next season's boundary through
    // FollowBoundSeason; clearing it afterwards would wipe that out and the next change would be
    // missed.
    _periodBoundary.reset();
    switch (_diamondPassStatus) {
        case Spec::DIAMOND_PASS_ING: OnPeriodEnded(); break;
        case Spec::DIAMOND_PASS_WAIT: OnPeriodStarted(); break;
        default: break;
    }
}

void ModuleDiamondPassManager::OnPeriodEnded() {
    // Sent while the ended season's spec and record are still bound, so listeners can read them;
    // the reload below replaces both.
    _periodEnd.Emit();
    Bubbles().ReleaseSpeechBubble(SpeechBubbleTriggerType::DiamondPass, PremiumReminder);
    Bubbles().ReleaseSpeechBubble(SpeechBubbleTriggerType::DiamondPass, ClaimReminder);
    InitSpecData();
    // The record is reset for the next season before its milestone is bound, so the new season's first quest is the
    // one that counts.
    InitUserData();
    // Runs even if no season follows, because the old milestone's quest listener has to be removed
    // in either case.
    ReStartMileStone();
    if (!IsThereOnGoingDiamondPass()) {
        _diamondPassStatus = Spec::DIAMOND_PASS_NONE;
        // The lobby panels may not exist at this moment, in which case there is nothing to redraw.
        if (auto* panels = ServiceSlot<LobbyPassPanels>::Get()) panels->RefreshDiamondPass();
        return;
    }
    // After a long pause the next season may be under way already.
    AnnounceIfRunning();
}

void ModuleDiamondPassManager::OnPeriodStarted() {
    // Looked up afresh instead of trusting the awaited spec, for another season may be scheduled
    // by now.
    InitSpecData();
    InitUserData();
    ReStartMileStone();
    if (!IsThereOnGoingDiamondPass()) {
        _diamondPassStatus = Spec::DIAMOND_PASS_NONE;
        return;
    }
    // After a pause longer than the awaited season, the season bound now may still be waiting.
    AnnounceIfRunning();
}

// Takes over the status and the boundary of the season just bound and tells listeners only if it
// is running. For one still waiting, its start becomes the new boundary, and OnModuleUpdate comes
// back here through OnPeriodStarted when it passes.
void ModuleDiamondPassManager::AnnounceIfRunning() {
    FollowBoundSeason();
    if (_diamondPassStatus != Spec::DIAMOND_PASS_ING) return;
    _periodStart.Emit();
    if (auto* panels = ServiceSlot<LobbyPassPanels>::Get()) panels->RefreshDiamondPass();
}

// Queries.

bool ModuleDiamondPassManager::HasPremiumPass() const {
    // True only with a season and a record both bound, so callers may use either one after a true
    // result.
    return _specData && _userData && _userData->hasPremiumPass;
}

std::shared_ptr<QuestSpec> ModuleDiamondPassManager::TryGetQuestSpec(int questID) const {
    return _specData ? _specData->TryGetQuestSpec(questID) : nullptr;
}

std::string ModuleDiamondPassManager::GetStrRemainedTime() const {
    if (!_specData) return {};
    return Utils::GetStringTimeLeft(_specData->CurrentTime.dateEnd - DateTime::UtcNow());
}

// With three milestones cleared this is 2. With none cleared it is -1, which differs from the
// empty result for a missing record.
std::optional<int> ModuleDiamondPassManager::LastClearedMilestoneIndex() const {
    if (!_userData) return std::nullopt;
    return _userData->mileStoneIndex - 1;
}

std::optional<ModuleDiamondPassManager::PeriodState> ModuleDiamondPassManager::CurrentPeriodState() const {
    // A season that has not begun is no current period yet.
    if (!IsThereOnGoingDiamondPass() || _diamondPassStatus == Spec::DIAMOND_PASS_WAIT) return std::nullopt;
    return PeriodState{.end = _specData->CurrentTime.dateEnd, .isPremium = _userData->hasPremiumPass};
}

// Each cleared milestone has one reward, or two with the premium pass. With 5 cleared, the pass
// owned, 3 basic and 1 premium claimed, 5 * 2 - 3 - 1 leaves 6; without the pass and with 3 basic
// claimed, 5 - 3 leaves 2.
int ModuleDiamondPassManager::GetRemainedRewardCount() const {
    if (!_userData) return 0;
    const int tracks = HasPremiumPass() ? 2 : 1;
    return _userData->mileStoneIndex * tracks - GetCountOfNormalRewardClaimed() - GetCountOfPremiumRewardClaimed();
}

int ModuleDiamondPassManager::GetCountOfNormalRewardClaimed() const {
    return _userData ? static_cast<int>(_userData->listClaimedBasicRewardIndexs.size()) : 0;
}

int ModuleDiamondPassManager::GetCountOfPremiumRewardClaimed() const {
    return _userData ? static_cast<int>(_userData->listClaimedDiamondPassRewardIndexs.size()) : 0;
}

// Whole and part days: 36 hours give 1.5. Without a record it is 0.
float ModuleDiamondPassManager::GetDaysSinceFirstQuestProgress() const {
    if (!_userData) return 0;
    return static_cast<float>((DateTime::UtcNow() - DateTime(_userData->startTime)).TotalDays());
}

// The milestone.

void ModuleDiamondPassManager::SetMileStone() {
    if (!_specData || !_userData) return;
    const int count = static_cast<int>(_specData->listMilestones.size());
    if (count == 0) return;
    // Indexes start at 0, so with 30 milestones an index of 30 means that all are cleared and no
    // milestone lies there.
    if (_userData->mileStoneIndex >= count) {
        // All cleared: the last milestone shows as complete and nothing is listened to.
        _currentMilestoneSpec = _specData->listMilestones.back();
        _currentMilestoneQuestSpec = _specData->TryGetQuestSpec(_currentMilestoneSpec->qid);
        // Filled up to the goal, so that the last quest shows as full instead of with the progress
        // the record holds.
        if (_currentMilestoneQuestSpec) _userData->SetMileStoneProgress(_currentMilestoneQuestSpec->GoalCount);
        return;
    }
    _currentMilestoneSpec = _specData->GetMileStoneSpec(_userData->mileStoneIndex);
    if (!_currentMilestoneSpec) return;
    _currentMilestoneQuestSpec = _specData->TryGetQuestSpec(_currentMilestoneSpec->qid);
    if (!_currentMilestoneQuestSpec) return;
    CampEngine::Mod_QuestMgr().AddQuestEventListener(_currentMilestoneQuestSpec->QType, this,
                                                     &ModuleDiamondPassManager::OnMileStoneQuestProgress);
}

void ModuleDiamondPassManager::ClearCurrentMilestone() {
    // At the engine's end the quest module may be gone first, and its listeners with it.
    if (const Handle<ModuleQuestManager>& quests = CampModuleRegistry::running<ModuleQuestManager>;
        _currentMilestoneQuestSpec && quests) {
        // Must name the same quest type that SetMileStone registered, so this comes before the
        // quest spec is let go below.
        quests->RemoveQuestEventListner(_currentMilestoneQuestSpec->QType, this,
                                        &ModuleDiamondPassManager::OnMileStoneQuestProgress);
    }
    _currentMilestoneQuestSpec = nullptr;
    _currentMilestoneSpec = nullptr;
}

// Binds the milestone anew after a change of season. The clear signal is sent although no
// milestone was completed, so that its listeners pick up the new one.
void ModuleDiamondPassManager::ReStartMileStone() {
    ClearCurrentMilestone();
    SetMileStone();
    _mileStoneClear.Emit();
}

// The record moves on first, because both SetMileStone and the reminders read its new index. The
// signal comes last, when the next milestone is bound and can be queried. The caller must have
// made sure of the record.
void ModuleDiamondPassManager::StartNextMileStone() {
    _userData->StartNextMileStone();
    ClearCurrentMilestone();
    SetMileStone();
    CheckSpeechBubbleTrigger();
    _mileStoneClear.Emit();
}

// Counting.

void ModuleDiamondPassManager::OnMileStoneQuestProgress(QuestEvent::Info info) {
    // What happens below the minimum power is not counted, and it is not made up for once the
    // power is reached.
    if (CampEngine::Mod_CreatureMgr().TotalpowerOnMain() < GameConst::DIAMONDPASS_MINCREATUREPOWER) return;
    // One match is enough: either the quest's own target or one of its event chains.
    if (!CheckMainConditionMet(info) && !CheckEventConditionMet(info)) return;
    if (!_specData || !_userData) return;
    QuestProgress(info.targetCount);
    CheckMileStoneComplete();
}

// A TargetID of 0 accepts any target; otherwise the ids must be equal.
bool ModuleDiamondPassManager::CheckMainConditionMet(const QuestEvent::Info& info) const {
    return _currentMilestoneQuestSpec &&
           (_currentMilestoneQuestSpec->TargetID == 0 || _currentMilestoneQuestSpec->TargetID == info.targetId);
}

bool ModuleDiamondPassManager::CheckEventConditionMet(const QuestEvent::Info& info) const {
    if (!_currentMilestoneQuestSpec || _currentMilestoneQuestSpec->EventTargetIDs.empty()) return false;
    // The list holds chain ids, so the chain's local id is taken out of the event's target id
    // before the two are compared.
    const int chain = Utils::ParseEventChainID(info.targetId).localID;
    return std::ranges::find(_currentMilestoneQuestSpec->EventTargetIDs, chain) !=
           _currentMilestoneQuestSpec->EventTargetIDs.end();
}

void ModuleDiamondPassManager::QuestProgress(int count) {
    // Asks the spec for the status directly, as _diamondPassStatus changes only when the update
    // notices a boundary; an event arriving just after the end is therefore not counted. The spec
    // and the record must have been checked by the caller.
    if (!_currentMilestoneQuestSpec || _specData->GetDiamondPassStatus() != Spec::DIAMOND_PASS_ING) return;
    // Nothing cleared and nothing counted marks the first step of the season, so this must come
    // before the progress is raised or it would never hold.
    if (_userData->mileStoneIndex == 0 && _userData->mileStoneProgress == 0) {
        AppEventManager::Instance().SendSeasonQuestStarted();
        _userData->RecordDiapassStartTime();
    }
    const int goal = _currentMilestoneQuestSpec->GoalCount;
    // Stops at the goal: with 8 of 10 done, a count of 5 adds 2, and the other 3 are not carried
    // over to the next milestone.
    for (int i = 0; i < count && _userData->mileStoneProgress < goal; ++i) _userData->IncMileStoneProgress();
    _questProgress.Emit();
}

void ModuleDiamondPassManager::CheckMileStoneComplete() {
    if (!_currentMilestoneQuestSpec || !_userData) return;
    // Reaching the goal is enough, so progress set to exactly the goal by TestClearQuest completes
    // the milestone too.
    if (_userData->mileStoneProgress < _currentMilestoneQuestSpec->GoalCount) return;
    // Past the last milestone the quest is no longer listened to; a leftover call changes nothing.
    const int count = static_cast<int>(_specData->listMilestones.size());
    if (_userData->mileStoneIndex >= count) return;
    AppEventManager& events = AppEventManager::Instance();
    // Reported before StartNextMileStone raises the index, so the number sent is that of the
    // milestone just completed. With 30 milestones, completing index 29 also sends the report for
    // all.
    events.SendSeasonQuestCompleteAQuest(_userData->mileStoneIndex);
    if (_userData->mileStoneIndex + 1 == count) events.SendSeasonQuestCompleteAllQuest();
    StartNextMileStone();
}

// Called after the index has been raised, so it includes the milestone just cleared. At a count
// that is a multiple of both conditions, a player without the premium pass gets both reminders.
void ModuleDiamondPassManager::CheckSpeechBubbleTrigger() {
    const int cleared = _userData->mileStoneIndex;
    if (IsMultipleOf(cleared, SpeechBubbleCondition1)) {
        // A player with the premium pass hears neither reminder at such a milestone.
        if (HasPremiumPass()) return;
        Bubbles().TriggerSpeechBubble(SpeechBubbleTriggerType::DiamondPass, PremiumReminder);
    }
    if (IsMultipleOf(cleared, SpeechBubbleCondition2)) {
        Bubbles().TriggerSpeechBubble(SpeechBubbleTriggerType::DiamondPass, ClaimReminder);
    }
}

// Takes reminders down when the claims they point to have been made. Milestones are numbered from
// 1 here, so index 4 is step 5; a claim at a step that belongs to neither condition cannot settle
// a reminder and ends at once.
void ModuleDiamondPassManager::CheckSpeechBubbleRelease(int claimedIndex) {
    const int step = claimedIndex + 1;
    if (step % SpeechBubbleCondition1 != 0 && step % SpeechBubbleCondition2 != 0) return;
    // Both count as settled until an unclaimed step is found. With fewer than two milestones
    // cleared the loop does not run, and both bubbles are released.
    bool premiumReminderDone = true;
    bool claimReminderDone = true;
    // The latest cleared milestone is left out.
    for (int j = 0; j <= _userData->mileStoneIndex - 2; ++j) {
        const bool basic = _userData->IsBasicRewardAlreadyClaimed(j);
        if ((j + 1) % SpeechBubbleCondition1 == 0 && !basic) premiumReminderDone = false;
        if ((j + 1) % SpeechBubbleCondition2 == 0) {
            // Without the premium pass there is no premium reward to wait for, so that half counts
            // as claimed.
            const bool premium = !HasPremiumPass() || _userData->IsPremiumRewardAlreadyClaimed(j);
            if (!basic || !premium) claimReminderDone = false;
        }
    }
    if (premiumReminderDone) Bubbles().ReleaseSpeechBubble(SpeechBubbleTriggerType::DiamondPass, PremiumReminder);
    if (claimReminderDone) Bubbles().ReleaseSpeechBubble(SpeechBubbleTriggerType::DiamondPass, ClaimReminder);
}

// Claims.

bool ModuleDiamondPassManager::ClaimBasicReward(int milestoneIndex) {
    if (!_specData || !_userData) return false;
    // Only cleared milestones can be claimed: with mileStoneIndex at 3, the indexes 0 to 2 pass,
    // and the milestone in progress is refused.
    if (milestoneIndex < 0 || milestoneIndex >= _userData->mileStoneIndex) return false;
    if (_userData->IsBasicRewardAlreadyClaimed(milestoneIndex)) return false;
    // Entered in the record before the goods are given, so a second claim of the same milestone is
    // turned away by the check above.
    _userData->BasicRewardClaimed(milestoneIndex);
    if (const auto milestone = _specData->GetMileStoneSpec(milestoneIndex)) {
        Global::RewardedMgr().AddDiapassReward(false, milestone->rewardID, milestone->rewardCount);
    }
    AppEventManager::Instance().SendSeasonQuestGotAReward(milestoneIndex, false);
    // The popup that says what came opens as this returns: the claim and its goods reach the disk first.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    // Sent after the save, so listeners that count the remaining rewards find the claim entered.
    _rewardClaimed.Emit();
    CheckSpeechBubbleRelease(milestoneIndex);
    return true;
}

bool ModuleDiamondPassManager::ClaimPremiumReward(int milestoneIndex) {
    // Also covers a missing spec or record, which is why neither is tested again below.
    if (!HasPremiumPass()) return false;
    if (milestoneIndex < 0 || milestoneIndex >= _userData->mileStoneIndex) return false;
    if (_userData->IsPremiumRewardAlreadyClaimed(milestoneIndex)) return false;
    _userData->PremiumRewardClaimed(milestoneIndex);
    if (const auto milestone = _specData->GetMileStoneSpec(milestoneIndex)) {
        Global::RewardedMgr().AddDiapassReward(true, milestone->premiumRewardID, milestone->premiumRewardCount);
        // The diamonds go straight to the wallet, apart from the item or creature handed over
        // above.
        Wallet::EarnDiamonds(milestone->premiumDiamondCount, DiamondEarn::WHERE::DIAMONDPASS, "DiamondPass");
    }
    AppEventManager::Instance().SendSeasonQuestGotAReward(milestoneIndex, true);
    // One save after the claim, the item and the diamonds, so that they are written together.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    _rewardClaimed.Emit();
    return true;
}

// The premium pass.

bool ModuleDiamondPassManager::GivePremiumPass() {
    if (!_specData || !_userData || _userData->hasPremiumPass) return false;
    _userData->PremiumPassPurchased();
    Bubbles().ReleaseSpeechBubble(SpeechBubbleTriggerType::DiamondPass, PremiumReminder);
    return true;
}

bool ModuleDiamondPassManager::PurchasePremiumPass() {
    if (!GivePremiumPass()) return false;
    ShowPurchaseEffect();
    return true;
}

// The same grant without the popup and its effect.
bool ModuleDiamondPassManager::PurchasePremiumPassForMail() {
    return GivePremiumPass();
}

void ModuleDiamondPassManager::ShowPurchaseEffect() {
    // The effect belongs to the progress popup, so that is brought up first; if none comes back,
    // the effect is skipped and the pass stays granted.
    if (const auto popup = PopupManager::Instance().ForceShow<PopupDiamondPassProgress>(E_Resource::DiamondPass_Main)) {
        popup->PlayPurchaseEffect();
    }
}

int ModuleDiamondPassManager::MileStoneCount() const {
    return _specData ? static_cast<int>(_specData->listMilestones.size()) : 0;
}

// Lets one owner leave all five signals at once, without touching the listeners of others.
void ModuleDiamondPassManager::RemoveListeners(OwnedBy owner) {
    _periodStart.RemoveAll(owner);
    _periodEnd.RemoveAll(owner);
    _mileStoneClear.RemoveAll(owner);
    _questProgress.RemoveAll(owner);
    _rewardClaimed.RemoveAll(owner);
}

void ModuleDiamondPassManager::ClearAllEventListeners() {
    _periodStart.Clear();
    _periodEnd.Clear();
    _mileStoneClear.Clear();
    _rewardClaimed.Clear();
}

// Developer tools.

void ModuleDiamondPassManager::TestProgressQuest() {
    if (!_specData || !_userData) return;
    QuestProgress(1);
    CheckMileStoneComplete();
}

void ModuleDiamondPassManager::TestClearQuest() {
    if (!_userData || !_currentMilestoneQuestSpec) return;
    // Sets the record directly instead of going through QuestProgress, so this also works outside
    // the running period and sends no report of a first step.
    _userData->SetMileStoneProgress(_currentMilestoneQuestSpec->GoalCount);
    _questProgress.Emit();
    CheckMileStoneComplete();
}

// Two old repairs of saved records, each run once.

void ModuleDiamondPassManager::PatchSeason13ClaimLists() {
    const auto& flags = Global::DataMgr().KeyValuePair();
    if (!flags || IsFlagSet(*flags, KeyPatchSeason13Claims)) return;
    // Set before the season is checked, so a record of another season is marked as done too and
    // the lists are not cleared at some later start.
    flags->SetValue(KeyPatchSeason13Claims, "1");
    if (!_userData || _userData->uid != SeasonOfTheRepairs) return;
    const bool hadClaims =
        !_userData->listClaimedBasicRewardIndexs.empty() || !_userData->listClaimedDiamondPassRewardIndexs.empty();
    _userData->listClaimedBasicRewardIndexs.clear();
    _userData->listClaimedDiamondPassRewardIndexs.clear();
    // Sent only if there were claims to clear, since otherwise nothing on screen has changed.
    if (hadClaims) _mileStoneClear.Emit();
}

void ModuleDiamondPassManager::PatchSeason13Return() {
    const auto& flags = Global::DataMgr().KeyValuePair();
    if (!flags || IsFlagSet(*flags, KeyPatchSeason13Return)) return;
    // Written before the work begins, so an early return or an exception below does not make the
    // repair run again at the next start.
    flags->SetValue(KeyPatchSeason13Return, "1");
    try {
        const auto season = Global::SpecMgr().TryGetScheduledDiamondPassSpec_WithoutCheckUID();
        if (!season) return;
        const auto& contents = Global::DataMgr().SystemContentsUserData();
        const auto record = contents ? contents->diamondPass : nullptr;
        // Only a record that stands at 14 while season 13 is scheduled is touched. InitUserData
        // would leave it alone, since it moves a record only to a higher uid.
        if (!record || record->uid != SeasonMovedOnTooEarly || season->uid != SeasonOfTheRepairs) return;
        record->StartNewDiamondPass(*season);
        // Set after the record has been started anew, so the restart cannot overwrite it. An index
        // of 30 makes the milestones 0 to 29 count as cleared and their rewards claimable.
        record->mileStoneIndex = MilestonesOfTheReturn;
        record->mileStoneProgress = 0;
        const auto& purchases = Global::DataMgr().InappPurchaseData();
        if (!purchases) return;
        const DateTime from(2022, 2, 15);
        const DateTime until(2022, 3, 15);
        // Looks for a purchase of the pass within the window, which includes its first moment and
        // excludes its last. A purchase whose time cannot be parsed does not count.
        const bool paid = std::ranges::any_of(purchases->listInAppPurchaseResult, [&](const auto& purchase) {
            if (purchase.productID != PassProductID) return false;
            const auto time = DateTime::TryParse(purchase.time);
            return time && from <= *time && *time < until;
        });
        if (paid) {
            record->PremiumPassPurchased();
            Bubbles().ReleaseSpeechBubble(SpeechBubbleTriggerType::DiamondPass, PremiumReminder);
        }
    } catch (const std::exception& error) {
        // The error is logged and goes no further, so Init carries on with the record as it stands
        // at that point.
        SRLog::LogException(error);
    }
}
