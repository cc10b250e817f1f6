#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "save/containers/ContainerBase.h"

NAMED_ENUM(ChestEventType, None, Christmas);

/// Progress in one version of a chest event.
struct ChestEventUserData : Cloneable<ChestEventUserData> {
    int Score = 0;
    std::vector<int> ClaimedRewards;
    std::vector<bool> PurchaseList;
    int Version = 0;
    ChestEventType Type = ChestEventType::None;
    /// Empty until a package is bought; older saves may hold none.
    std::optional<std::string> PurchaseTime = std::string();

    CODEC_FIELDS(Score, ClaimedRewards, PurchaseList, Version, Type, PurchaseTime)
};

struct ChestEventList : Cloneable<ChestEventList> {
    /// By version.
    OrderedMap<int, std::shared_ptr<ChestEventUserData>> EventUserData;

    CODEC_FIELDS(EventUserData)
};

/// Progress in the chest events, by kind and version.
struct MPChestEventData : Cloneable<MPChestEventData> {
    /// The record of one version of one kind, made when missing and `isCreate` is set; else null.
    std::shared_ptr<ChestEventUserData> GetChestEventUserData(ChestEventType type, int version, bool isCreate);
    std::shared_ptr<ChestEventUserData> CreateChestEventUserData(ChestEventType type, int version);
    /// Empties every record, and then the whole map.
    void Clear();

    OrderedMap<ChestEventType, std::shared_ptr<ChestEventList>> ChestData;

    CODEC_FIELDS(ChestData)
};
