#pragma once

#include "sound/Samples.h"
#include "sound/Score.h"

/// The finished clip: its notes in their room, at its loudness, either dying away or joining its own start.
Samples RenderScore(const Score& score);
