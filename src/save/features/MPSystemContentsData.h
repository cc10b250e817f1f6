#pragma once

#include <memory>

#include "save/features/LumoraCollectionUserData.h"
#include "save/features/MPAncientTempleData.h"
#include "save/features/MPAttendanceData.h"
#include "save/features/MPChestEventData.h"
#include "save/features/MPGachaData.h"
#include "save/features/MPMiniEventData.h"
#include "save/features/OfferRecords.h"
#include "save/features/PassUserData.h"

struct SystemContentsUserDataContainer;

/// The container of the live features beside the board, with one record for each.
struct MPSystemContentsData : ContainerBase, Cloneable<MPSystemContentsData> {
    MPSystemContentsData();

    /// The archive of mini events stays.
    void Clear() override;
    /// The mini event and the card collection stay. Null is reported, and gives new records.
    void CopyOldToNew(const SystemContentsUserDataContainer* old);

    /// The current record. The first call ever moves the record that it finds into the archive, and starts afresh.
    std::shared_ptr<MPMiniEventData> GetMiniEventData();

    std::shared_ptr<DiamondPassUserData> diamondPass = std::make_shared<DiamondPassUserData>();
    std::shared_ptr<MPMiniEventData> miniEvent = std::make_shared<MPMiniEventData>();
    std::shared_ptr<MPEasterEventData> easterEvent = std::make_shared<MPEasterEventData>();
    std::shared_ptr<MPStarterPackData> starterPack = std::make_shared<MPStarterPackData>();
    std::shared_ptr<MPAttendanceData> attendance = std::make_shared<MPAttendanceData>();
    /// The intro has been started once.
    bool CheckShowCutScene = false;
    OrderedMap<int, std::shared_ptr<MPMiniEventData>> MiniEventDataDic;
    std::shared_ptr<MPGachaData> gacha = std::make_shared<MPGachaData>();
    std::shared_ptr<MPBlackFridayData> blackFriday = std::make_shared<MPBlackFridayData>();
    std::shared_ptr<MPChestEventData> chestEventData = std::make_shared<MPChestEventData>();
    std::shared_ptr<MPAncientTempleData> ancientTempleEventData = std::make_shared<MPAncientTempleData>();
    std::shared_ptr<WeeklyPassUserData> weeklyPass = std::make_shared<WeeklyPassUserData>();
    std::shared_ptr<LumoraCollectionUserData> lumoraCollection = std::make_shared<LumoraCollectionUserData>();

    CODEC_FIELDS(diamondPass, miniEvent, easterEvent, starterPack, attendance, CheckShowCutScene, MiniEventDataDic,
                 gacha, blackFriday, chestEventData, ancientTempleEventData, weeklyPass, lumoraCollection)
};
