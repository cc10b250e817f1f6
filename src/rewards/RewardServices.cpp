// The reward managers' services for the floors below them.
#include <string>
#include <string_view>

#include "board/rewards/CommunityChests.h"
#include "board/rewards/RewardQueue.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "rewards/CommunityRewardManager.h"
#include "rewards/RewardedManager.h"
#include "rewards/support/EventCouponManager.h"
#include "ui/popups/CouponRewards.h"

namespace {

/// The reward manager's queue, as long as the game's managers are there.
class Queue final : public RewardQueue {
public:
    // The manager is looked up on each call and not held, so this object can be built during
    // static initialization without touching it.
    void AddEventReward(EventReward reward) override { Global::RewardedMgr().AddEventReward(reward); }
    void AddCreatureCampReward(const SubCreatureSilhouetteChestSpec& spec) override {
        Global::RewardedMgr().AddCreatureCampReward(spec);
    }
    void GetHasReward() override { Global::RewardedMgr().GetHasReward(); }
};

/// The community reward manager's chests.
class Chests final : public CommunityChests {
public:
    // The manager answers false at present, so callers are told not to place a chest.
    bool IsAbleCommunityRewardChest() const override {
        return Global::CommunityRewardMgr().IsAbleCommunityRewardChest();
    }
    // 0 stands for no chest.
    int GetAvailableRewardChestID() const override { return Global::CommunityRewardMgr().GetAvailableRewardChestID(); }
    // Besides marking the chest claimed, this moves the target time to 22 hours from now.
    void SetRewardStep(int chestID) override { Global::CommunityRewardMgr().SetRewardStep(chestID); }
    // Expects `code` to have been through `NormalizeCode`; nothing is normalized here.
    bool CheckRewardChestCodeMatch(int chestID, std::string_view code) const override {
        return Global::CommunityRewardMgr().CheckRewardChestCodeMatch(chestID, code);
    }
    std::string NormalizeCode(std::string_view typed) const override {
        // A static call, so it needs no manager to exist.
        return CommunityRewardManager::NormalizeCode(typed);
    }
};

/// The coupon manager's rewards.
class Coupons final : public CouponRewards {
public:
    void CheckCouponInfo() override { EventCouponManager::Instance().CheckCouponInfo(); }
    void Redeem(const std::string& coupon, Callback<> onSuccess, Callback<ServerError> onFail) override {
        EventCouponManager::Instance().Redeem(coupon, std::move(onSuccess), std::move(onFail));
    }
};

// Order matters here. Objects in one source file are built from top to bottom and destroyed in
// reverse, so each service exists before its binding is made and outlives it. The names are local
// to this file, which leaves the bindings as the way for other code to reach the services.
Queue queue;
const ServiceSlot<RewardQueue>::Binding queueBinding{queue};
Chests chests;
const ServiceSlot<CommunityChests>::Binding chestsBinding{chests};
Coupons coupons;
const ServiceSlot<CouponRewards>::Binding couponsBinding{coupons};

}  // namespace
