#pragma once

#include <map>
#include <vector>

#include "base/time/DateTime.h"
#include "data/specs/shops/ProductSpecs.h"
#include "save/features/MPGachaData.h"

/// One prize row of a gacha step, or the final prize.
struct GachaRewardData {
    /// The step the row belongs to; 0 for the final prize.
    int Day = 0;
    /// The row's place in its step, and the place of its counter.
    int Index = 0;
    GachaRewardType RewardType = GachaRewardType::None;
    /// An object id (leading 1) or a creature id (leading 2).
    int RewardId = 0;
    int RewardCount = 0;
    /// How often the row can be drawn in its step; -1 for `Repeat` rows.
    int Max = 0;
    int Weight = 0;
};

/// One daily quest: met when the counter of its type reaches `QuestRequired`, once its day has begun.
struct GachaQuestData {
    int Day = 0;
    GachaQuestType QuestType = GachaQuestType::None;
    int QuestRequired = 0;
    /// Event currency paid on claiming it.
    int QuestReward = 0;
};

/// The design of one gacha event, compiled into the game: its dates, thresholds, steps, quests and packs.
class IGachaBaseData {
public:
    virtual ~IGachaBaseData() = default;

    virtual bool ExistTutorial() const = 0;
    virtual int Version() const = 0;
    /// The notice popup's resource id; 0 for none.
    virtual int NoticePopup() const = 0;
    virtual DateTime UtcIconStartTime() const = 0;
    virtual DateTime UtcNoticeTime() const = 0;
    virtual DateTime UtcStartTime() const = 0;
    /// The first moment after the event.
    virtual DateTime UtcEndTime() const = 0;
    virtual GachaEventType GachaType() const = 0;
    virtual int MinCreaturePower() const = 0;
    virtual int MinMissionLevel() const = 0;
    virtual int RequiredGachaPrice() const = 0;
    virtual int MaxStep() const = 0;
    virtual int MaxDailyAdCount() const = 0;
    virtual int PurchaseCount() const = 0;
    virtual const GachaRewardData& FinalRewardData() const = 0;
    /// Day by day, in order.
    virtual const std::map<int, std::vector<GachaQuestData>>& QuestData() const = 0;
    /// Step by step, the `Limit` rows of a step before its `Repeat` rows.
    virtual const std::map<int, std::vector<GachaRewardData>>& RewardData() const = 0;
    /// The event's own pack contents by product id, in place of the shop's.
    virtual const std::map<int, std::vector<GachaPackShopRewardSpec>>& PackageRewardData() const = 0;

    /// How many of the step's leading limited prizes can be drawn; -1 when the step has no prize table.
    virtual int GetCurrentStepLimitCount(int step) const = 0;
    /// Marks the player's record of this event ended, once.
    virtual void OnEventEnd() const = 0;
};
