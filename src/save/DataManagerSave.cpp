/*
 * Turns a save request away while saving is suspended or not ready.
 */
#include "save/DataManager.h"

void DataManager::SaveAll(eSaveOrigin /*requestFrom*/) {
    if (_isSaveSuspended || !IsReady()) return;
    // TODO(save)
}
