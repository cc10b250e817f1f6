/*
 * Hands out the records inside the loaded containers as shared pointers, so a caller shares
 * ownership of the record with its container. A getter gives null while its container is absent,
 * so callers must check first.
 */
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/player/MPUserData.h"

std::shared_ptr<SUserData> DataManager::CurUserData() const {
    return _userData ? _userData->Data : nullptr;
}

std::shared_ptr<UserMailData> DataManager::CurMailData() const {
    return _userData ? _userData->Mail : nullptr;
}

std::shared_ptr<SEventData> DataManager::CurUserEventData() const {
    return _userEventData ? _userEventData->Data : nullptr;
}

std::shared_ptr<SSubCreatureCampData> DataManager::CurSubCreatureCampData() const {
    return _subCreatureCampData ? _subCreatureCampData->Data : nullptr;
}
