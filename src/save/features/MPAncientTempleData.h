#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "save/containers/ContainerBase.h"

/// Progress in one version of the ancient temple.
struct AncientTempleUserData {
    int Version = 0;
    int Currency = 0;
    OrderedMap<int, int> ClaimedRewards;
    OrderedMap<int, int> PurchaseList;
    std::optional<std::string> PurchaseTime;
    std::optional<std::string> EarnedFreeCurrencyTime;
    int Session = 1;
    int Step = 1;
    int MissionClear = 0;
    OrderedMap<int, int> TotalEarnedObjects;
    int EarnedFreeCurrencyCount = 0;
    bool IsShowTutorial = false;
    bool IsCloseEvent = false;
    int SessionIncremental = 0;
    /// In UTC.
    DateTime PlayStartTime;
    OrderedMap<int, int> PurchaseCreature;
    bool IsShownEndingWarning = false;

    CODEC_FIELDS(Version, Currency, ClaimedRewards, PurchaseList, PurchaseTime, EarnedFreeCurrencyTime, Session, Step,
                 MissionClear, TotalEarnedObjects, EarnedFreeCurrencyCount, IsShowTutorial, IsCloseEvent,
                 SessionIncremental, PlayStartTime, PurchaseCreature, IsShownEndingWarning)
};

/// Progress in the ancient temple, by version.
struct MPAncientTempleData : Cloneable<MPAncientTempleData> {
    void Clear() { EventUserData.clear(); }

    // TODO(events/temple_gacha): the operations of these records.

    OrderedMap<int, std::shared_ptr<AncientTempleUserData>> EventUserData;

    CODEC_FIELDS(EventUserData)
};
