// The events of a new player's first session.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/FirstSessionAppEvents.h"
#include "analytics/catalogue/SharedKeys.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/player/FirstTimeUserData.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"

namespace {

// Fills the events that follow a new player through the first session, and decides when a
// first-time behaviour step may be reported. Unlocking a level stores its start time in
// levelstartdict, and the clear event reads it back to work out the time spent. The island,
// healing and harvest events raise their running totals before reporting them, so Fill changes
// state and should run once per occurrence. Behaviour steps enter through MakeAndFlushEvent, which
// checks order and repeats against the flags in FirstTimeUserData, sends, and only then updates
// the flags and times.
float SecondsSinceLaunch() {
    return static_cast<float>(AppEventUtil::GetElapsedSinceLaunchInSecond());
}

// The flags of earlier steps open later ones. The chest and the first merge both need a cleared
// level but not each other, so either may come first; the two nothing-to-merge steps need the
// recorded merge as well.
bool IsAllowed(const FirstTimeUserData& user, E_FTUEBEHAVIORS step) {
    switch (step) {
        case E_FTUEBEHAVIORS::LEVELSTART: return true;
        case E_FTUEBEHAVIORS::LEVELCLEAR: return user.ftue_levelstarted;
        case E_FTUEBEHAVIORS::OPENCHEST:
        case E_FTUEBEHAVIORS::MERGE: return user.ftue_levelcleared;
        case E_FTUEBEHAVIORS::NOTHINGTOMERGEEXCEPTBOX:
        case E_FTUEBEHAVIORS::NOTHINGTOMERGE: return user.ftue_levelcleared && user.ftue_mergeonetime;
        default: return false;
    }
}

/// The flag that records the step; null for a step that has none.
bool* RecordedFlag(FirstTimeUserData& user, E_FTUEBEHAVIORS step) {
    switch (step) {
        case E_FTUEBEHAVIORS::LEVELSTART: return &user.ftue_levelstarted;
        case E_FTUEBEHAVIORS::LEVELCLEAR: return &user.ftue_levelcleared;
        case E_FTUEBEHAVIORS::OPENCHEST: return &user.ftue_openchest;
        case E_FTUEBEHAVIORS::MERGE: return &user.ftue_mergeonetime;
        case E_FTUEBEHAVIORS::NOTHINGTOMERGEEXCEPTBOX: return &user.ftue_nothingtomergeexceptbox;
        case E_FTUEBEHAVIORS::NOTHINGTOMERGE: return &user.ftue_nothingtomerge;
        default: return nullptr;
    }
}

const char* BehaviorText(E_FTUEBEHAVIORS step) {
    switch (step) {
        case E_FTUEBEHAVIORS::LEVELSTART: return "1. Level Start";
        case E_FTUEBEHAVIORS::LEVELCLEAR: return "2. Level Clear";
        case E_FTUEBEHAVIORS::OPENCHEST: return "3. Open Level Reward Chest";
        case E_FTUEBEHAVIORS::MERGE: return "4. Do Merge 1 time";
        case E_FTUEBEHAVIORS::NOTHINGTOMERGEEXCEPTBOX: return "5. Nothing Left to Merge Except Box";
        case E_FTUEBEHAVIORS::NOTHINGTOMERGE: return "6. Nothing Left to Merge";
        default: return "UNKNOWN";
    }
}

}  // namespace

void FirstSessionUnlockLevelAppEvent::Fill(std::string_view level) {
    auto starts = FirstSessionClearLevelAppEvent::levelstartdict.Get();
    // try_emplace leaves an existing entry alone, so a level unlocked twice keeps its first start
    // time. The change is made on a copy, which the next line has to assign back for it to take
    // effect.
    starts.try_emplace(std::string(level), DateTime::Now());
    FirstSessionClearLevelAppEvent::levelstartdict = std::move(starts);
    Set("LEVEL_NUMBER", level);
    SetValueToSum(SecondsSinceLaunch());
}

void FirstSessionClearLevelAppEvent::Fill(std::string_view level) {
    const auto& starts = levelstartdict.Get();
    const auto start = starts.find(level);
    Set("LEVEL_NUMBER", level);
    // A level with no recorded start passes a default DateTime instead of dereferencing the end
    // iterator.
    SetValueToSum(static_cast<float>(
        AppEventUtil::GetElapseSinceSpecificDateInSecondWithPoint(start != starts.end() ? start->second : DateTime())));
}

void FirstSessionGrabIslandAppEvent::Fill(int islandGroupID, int cellCount) {
    // Both totals include this island: with a size of 20 over 2 islands, a grab of 5 cells reports
    // 25 and 3.
    CURRENTSIZE = CURRENTSIZE + cellCount;
    COUNTSOFAR = COUNTSOFAR + 1;
    Set("PLAYER_AREA_WHERE", islandGroupID);
    Set("ISLAND_NUMBER", COUNTSOFAR.Get());
    Set("CELL_COUNT", cellCount);
    Set("TOTAL_SIZE_OF_MY_ISLAND", CURRENTSIZE.Get());
    SetValueToSum(SecondsSinceLaunch());
}

void FirstSessionHealDeadLandAppEvent::Fill(int areaID) {
    const auto& behaviour = Global::DataMgr().UserBehaviourData();
    // Checked before the counter is touched, so a missing record throws with nothing changed.
    if (!behaviour) throw std::runtime_error("no saved behaviour record");
    ++behaviour->heavledLandCount;
    Set("TOTAL_COUNT_HEAL_LAND_SO_FAR", behaviour->heavledLandCount);
    Set("AREA_NUMBER_HEALED_LAND", areaID);
    Set("AREA_NUMBER_NO_CLOUD", AppEventUtil::RequireUserData()->Missionlevel - 1);
    SetValueToSum(SecondsSinceLaunch());
}

void FirstSessionRemoveCloudAppEvent::Fill(int areaID, int playableLevel) {
    Set("CLOUD_NUMBER", areaID);
    Set("LEVEL_NUMBER", playableLevel);
    // The summed value here is the level itself, not a time.
    SetValueToSum(static_cast<float>(playableLevel));
}

void FirstSessionUsePotionAppEvent::Fill(int level, int healPower) {
    Set("MERGE_TIER", level);
    Set("HEAL_POWER", healPower);
    SetValueToSum(static_cast<float>(healPower));
}

void FtueHarvestAppEvent::Fill(int islandID) {
    NUMBER_OF_HARVEST_SOFAR = NUMBER_OF_HARVEST_SOFAR + 1;
    Set("HARVEST_COUNT_IN_TOTAL", NUMBER_OF_HARVEST_SOFAR.Get());
    Set("PLAYER_AREA_WHERE", islandID);
    SetValueToSum(static_cast<float>(NUMBER_OF_HARVEST_SOFAR.Get()));
}

void FtueBehavioursAppEvent::MakeAndFlushEvent(E_FTUEBEHAVIORS step) {
    if (!IsSocialReady()) return;
    const std::shared_ptr<FirstTimeUserData> user = AppEventManager::Instance().FirstTimeUserData();
    if (!user || user->haspaused || !IsAllowed(*user, step)) return;
    bool* recorded = RecordedFlag(*user, step);
    // Stops a step that has no flag as well as one already recorded, so a step is reported once
    // per user record.
    if (!recorded || *recorded) return;
    // Sent before the flag and times change: if this throws, the step stays unrecorded and can be
    // tried again.
    AppEvent::MakeAndFlushEvent(*user, step);
    *recorded = true;
    if (step == E_FTUEBEHAVIORS::LEVELSTART) user->ftue_levelstart_time = DateTime::Now();
    if (step == E_FTUEBEHAVIORS::LEVELCLEAR) user->ftue_levelclear_time = DateTime::Now();
}

void FtueBehavioursAppEvent::Fill(const FirstTimeUserData& user, E_FTUEBEHAVIORS step) {
    Set("LEVEL_NUMBER", user.ftue_level);
    Set("BEHAVIOR", BehaviorText(step));
    // Level start keeps 0, level clear counts from the level start, and the remaining steps count
    // from the level clear. A merge 40 seconds after the clear gives 40, whether or not the chest
    // was opened in between.
    double seconds = 0;
    if (step == E_FTUEBEHAVIORS::LEVELCLEAR) {
        seconds = (DateTime::Now() - user.ftue_levelstart_time).TotalSeconds();
    } else if (step != E_FTUEBEHAVIORS::LEVELSTART) {
        seconds = (DateTime::Now() - user.ftue_levelclear_time).TotalSeconds();
    }
    SetValueToSum(SharedKeys::Hundredths(seconds));
}
