#pragma once

#include "core/ModuleBase.h"

class SoundManagerMono : public ModuleMonoBase {};

/// Plays the music, the ambience and the sound effects.
class SoundManager : public GlobalModuleBase<SoundManagerMono> {
    // TODO(core)
};
