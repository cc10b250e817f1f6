/*
 * Decides whether a creature may be offered an ad-paid fever boost, and applies the boost once the
 * ad has been watched. Three saved values carry its state between calls: the time of the last
 * stamp, the number of ads counted since the last reset, and the mission level at the last boost.
 * The check reads all three and may reset the first two, while a watched ad writes all three. The
 * reward then wakes or recalls a creature that is away, and sends others to wait when the camp is
 * full.
 */
#include "board/creatures/fever/FeverBoostController.h"

#include <algorithm>

#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/utils/RandomPicks.h"
#include "core/utils/Times.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

using STATE = RoruzeBase::STATE;
using namespace PlayerPrefsManager;

std::string Now() {
    return DateTime::Now().ToString(FeverBoostBoostController::TIME_FORMAT);
}

// Covers the walk to bed as well as the sleep itself, since either has to be broken off by waking.
// Waiting states are left out: they end through the camp instead.
bool IsHomeward(STATE state) {
    return state == STATE::SLEEP_MOVE_HOME || state == STATE::SLEEP_ING;
}

bool IsAway(STATE state) {
    return state == STATE::WAIT_MOVE_HOME || state == STATE::WAIT_ING || IsHomeward(state);
}

}  // namespace

void FeverBoostBoostController::Initialize() {
    EventManager::AddSimpleEventListner(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                        &FeverBoostBoostController::RefreshDayAdCondition);
}

// Must name the same object and method as the registration, or the listener would not match.
void FeverBoostBoostController::Release() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                            &FeverBoostBoostController::RefreshDayAdCondition);
}

bool FeverBoostBoostController::CheckFeverCondition() {
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    // Every check runs, even when an earlier one has failed: the day check may start a new day.
    const bool someAwake = !creatures.CheckCreatureAllSleep();
    const bool noEventPeriod = Global::DataMgr().GetEventPeriodStatus() != eEventCheckStatus::PLAYABLE;
    const std::vector<Handle<RoruzeBase>> awake = creatures.TryGetAwakeCreatureList();
    const bool someFit = std::ranges::any_of(awake, [this](const Handle<RoruzeBase>& creature) {
        return creature->Level() >= LevelCondition() && creature->GetCurrentStemina() > 0;
    });
    const bool mainCampCalm = CampEngine::CurrentCampType() == eCampType::MAIN &&
                              CampEngine::Mod_BlackHoleMgr().GetState() == BlackHoleState::Disable;
    const bool dayCountLeft = IsDayCountLeft();
    // One boost per mission level: the level saved by the last boost blocks another until the
    // level changes, even after a daily reset.
    const bool newMissionLevel = Global::DataMgr().MissionLevel() != GetInt(FEVER_ADS_ISLAND);
    return someAwake && noEventPeriod && someFit && mainCampCalm && dayCountLeft && newMissionLevel;
}

// Not a plain query: with no saved time, or one from before the night, it stamps the present time,
// zeroes the count and answers true. Otherwise a count equal to MaxAdsPerDay already answers
// false.
bool FeverBoostBoostController::IsDayCountLeft() {
    if (HasKey(FEVER_ADS_TIME) && !Utils::IsLocalTimeOverNight(GetString(FEVER_ADS_TIME))) {
        return GetInt(FEVER_ADS_COUNT) < MaxAdsPerDay;
    }
    RefreshDayAdCondition();
    return true;
}

void FeverBoostBoostController::RefreshDayAdCondition() {
    SetString(FEVER_ADS_TIME, Now());
    SetInt(FEVER_ADS_COUNT, 0);
}

void FeverBoostBoostController::WatchedRewardAd(const Handle<RoruzeBase>& target) {
    if (!target) {
        SRLog::LogError("Fever target is null");
        return;
    }
    // Refilled before any waking, because a creature whose idling ends while it still needs sleep
    // fires NO_STAMINA and walks home again.
    target->RestoreStamina();
    if (IsAway(target->CurrentStateID())) ActiveCreature(target);
    SetString(FEVER_ADS_TIME, Now());
    SetInt(FEVER_ADS_COUNT, GetInt(FEVER_ADS_COUNT) + 1);
    SetInt(FEVER_ADS_ISLAND, Global::DataMgr().MissionLevel());
    target->SetSoloFever(FeverTime);
}

void FeverBoostBoostController::ActiveCreature(const Handle<RoruzeBase>& target) {
    // Taken before the target is woken, so the count below reflects the camp as it was until then.
    const std::vector<Handle<RoruzeBase>> active = CampEngine::Mod_CreatureMgr().TryGetActivateCreatureList();
    // The video has been watched and the day's boost spent: the target is woken and let out all the same.
    if (active.empty()) SRLog::LogError("Can't Get Activate Creature List!!");
    if (IsHomeward(target->CurrentStateID())) target->AWakeByWatchAd();
    // The main camp keeps its most creatures at work, the woken one among them: the others beyond go to wait.
    constexpr int Most = GameConst::MAXIMUM_ACTIVATE_CREATURE_COUNT;
    const int count = static_cast<int>(active.size());
    if (count >= Most) {
        // Leaves Most - 1 of the listed creatures without the order: a count equal to Most picks
        // one, and Most + 2 picks three. The picks must be distinct, or fewer would be sent off.
        for (const int index : GetRandom(count - (Most - 1), 0, count)) active[index]->OrderWaiting();
    }
    if (CampBase* camp = CampEngine::GetCamp()) camp->StopWaitingCreature(target);
}

std::vector<int> FeverBoostBoostController::GetRandom(int length, int min, int max) {
    return Utils::GetDistinctRandom(length, min, max);
}
