/*
 * Tracks which player level the current first-session step began at, so that a step begins once
 * per level change and starts with its milestones unset.
 */
#include "save/player/FirstTimeUserData.h"

#include "core/Global.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

void FirstTimeUserData::SetNewUser() {
    FTUE_STARTED = false;
    ftue_level = 0;
    ResetMilestones();
}

void FirstTimeUserData::StartStep() {
    ftue_level = Global::DataMgr().CurUserData()->Level;
    ftue_levelstarted = false;
    ResetMilestones();
}

bool FirstTimeUserData::TryFTUEStarted() {
    // After SetNewUser this holds 0, so a profile at level 1 begins a step on the first call.
    if (ftue_level == Global::DataMgr().CurUserData()->Level) return false;
    StartStep();
    return true;
}

void FirstTimeUserData::ResetMilestones() {
    ftue_levelcleared = false;
    ftue_openchest = false;
    ftue_mergeonetime = false;
    ftue_nothingtomerge = false;
    ftue_nothingtomergeexceptbox = false;
}
