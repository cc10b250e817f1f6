#pragma once

#include "sound/Samples.h"
#include "sound/Score.h"

/// Adds the room's echoes, lengthening `samples` by the time that they take to die.
void AddReverb(Samples& samples, const Room& room);
