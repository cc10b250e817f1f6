#pragma once

#include <memory>

#include "base/EnumNames.h"
#include "save/containers/ContainerBase.h"
#include "save/containers/StorageKeys.h"

struct RewardDataContainer;

/// How a reward is handed out.
NAMED_ENUM(eRewardedType, NONE, CREATURE, BUBBLE, SPECIALBUBBLE, DIAPASS_NORMAL_BUBBLE, DIAPASS_PREMIUM_BUBBLE,
           DIMENSIONCONSUME_BUBBLE, CREATURECAMP_BUBBLE, CREATURECAMP_QUEST_BUBBLE, CARDPACK);

struct EventReward {
    int RewardObjectID = 0;
    int Count = 0;

    CODEC_FIELDS(RewardObjectID, Count)
};

struct RewardData {
    RewardData() = default;
    RewardData(eRewardedType type, EventReward reward) : _rewardedType(type), _reward(reward) {}

    eRewardedType _rewardedType = eRewardedType::NONE;
    EventReward _reward;

    CODEC_FIELDS(_rewardedType, _reward)
};

/// The rewards that are granted but not yet handed out on the board.
struct MPRewardData : ContainerBase, Cloneable<MPRewardData> {
    MPRewardData() : ContainerBase(StorageKeys::REWARD_DATA_FILENAME) {}

    void Clear() override { Datas.clear(); }
    void CopyOldToNew(const RewardDataContainer& old);

    /// The same record is queued only once; an equal one is another reward.
    void Add(const std::shared_ptr<RewardData>& data) {
        if (data) RecordLists::AppendOnce(Datas, data);
    }
    void Remove(const std::shared_ptr<RewardData>& data) { RecordLists::RemoveFirst(Datas, data); }

    RecordList<RewardData> Datas;

    CODEC_FIELDS(Datas)
};
