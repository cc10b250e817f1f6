#pragma once

#include "engine/audio/AudioLibrary.h"
#include "platform/AppFolders.h"

/// The clips that the build made.
inline AudioLibrary ShippedAudio() {
    return AudioLibrary(AppFolders::Under("/data").content / "sound");
}
