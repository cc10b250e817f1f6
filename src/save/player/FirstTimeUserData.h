#pragma once

#include "base/time/DateTime.h"

/// How far a new player has come through the steps of the first session. It is never stored.
struct FirstTimeUserData {
    void SetNewUser();
    /// Begins the step of the player's current level.
    void StartStep();
    /// Begins a step, and answers true, when the player's level has changed.
    bool TryFTUEStarted();

    bool FTUE_STARTED = false;
    int ftue_level = 0;
    bool ftue_levelstarted = false;
    bool ftue_levelcleared = false;
    bool ftue_openchest = false;
    bool ftue_mergeonetime = false;
    bool ftue_nothingtomerge = false;
    bool ftue_nothingtomergeexceptbox = false;
    DateTime ftue_levelstart_time;
    DateTime ftue_levelclear_time;
    bool haspaused = false;
    DateTime previousTime;

private:
    void ResetMilestones();
};
