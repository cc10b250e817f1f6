#pragma once

#include "ui/popups/AbstractPopup.h"

class ShopTodaySlot;
struct DiamondPassMilestoneSpec;

/// What one claim of the diamond pass paid: a free reward, or a premium reward with its diamonds.
class PopupDiamondPassRewardClaimed : public AbstractPopup {
public:
    /// The object whose spec stands for diamonds in a shop slot.
    static constexpr int DiamondObjectID = 1203101;

    void SetDiamondPassMileStone(const DiamondPassMilestoneSpec& milestone, bool isPremium);

private:
    void Bind() override;
    void SetPremiumRewards(const DiamondPassMilestoneSpec& milestone);
    void SetNormalReward(const DiamondPassMilestoneSpec& milestone);

    Handle<SceneObject> _containerNormalReward;
    Handle<ShopTodaySlot> _normalRewardSlot;
    Handle<SceneObject> _containerPremiumReward;
    Handle<ShopTodaySlot> _premiumRewardSlot0;
    Handle<ShopTodaySlot> _premiumRewardSlot1;
};

/// Makes a shop card a picture of a reward: no price, no tap.
void ShowSlotAsReward(ShopTodaySlot& slot);
/// Shows an object or a creature of this id in a shop slot; a missing spec leaves the slot as it was.
void ShowRewardInSlot(ShopTodaySlot& slot, int rewardID, int count);
