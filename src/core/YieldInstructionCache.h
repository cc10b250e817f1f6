#pragma once

#include "engine/routines/Routine.h"

/// Shared timed waits for routines that wait again and again: one for each length asked for, made on first demand and
/// kept for the life of the process. Lengths are told apart by exact equality.
class YieldInstructionCache {
public:
    static const Wait& WaitForSeconds(float seconds);
};
