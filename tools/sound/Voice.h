#pragma once

#include "sound/Samples.h"
#include "sound/Score.h"

/// One note, from its attack to the end of its release. It starts and ends in silence.
Samples RenderVoice(const Voicing& voicing);
