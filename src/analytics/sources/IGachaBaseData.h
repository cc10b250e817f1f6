#pragma once

/// One prize of a gacha draw.
struct GachaRewardData {
    int RewardId = 0;
    int RewardCount = 0;
};

/// The design of one gacha event: its steps and their prizes.
class IGachaBaseData {
public:
    virtual ~IGachaBaseData() = default;
    /// How many of the step's leading limited prizes can be drawn; -1 when the step has no prize table.
    virtual int GetCurrentStepLimitCount(int step) const = 0;
};
