/*
 * Resets the live-feature records in place and hands out the current mini event, moving the first
 * record it finds into the archive on the way.
 */
#include "save/features/MPSystemContentsData.h"

#include "core/ServiceSlot.h"
#include "save/RecordAnalytics.h"
#include "save/containers/StorageKeys.h"

MPSystemContentsData::MPSystemContentsData() : ContainerBase(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME) {}

void MPSystemContentsData::Clear() {
    diamondPass->Clear();
    miniEvent->Clear();
    easterEvent->Clear();
    starterPack->Clear();
    attendance->Clear();
    CheckShowCutScene = false;
    gacha->Clear();
    blackFriday->Clear();
    chestEventData->Clear();
    ancientTempleEventData->Clear();
    weeklyPass->Clear();
    lumoraCollection->Clear();
}

std::shared_ptr<MPMiniEventData> MPSystemContentsData::GetMiniEventData() {
    constexpr int ArchivedVersion = 1;
    // An entry that exists already makes the insertion fail, which is what limits the archiving to
    // one time.
    if (MiniEventDataDic.try_emplace(ArchivedVersion, miniEvent).second) {
        if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get())
            analytics->MiniEventArchived(miniEvent->currentPoint, miniEvent->claimedRewards);
        // The archive now shares the old object, so a new one is needed; clearing in place would
        // wipe the archived progress too.
        miniEvent = std::make_shared<MPMiniEventData>();
    }
    return miniEvent;
}
