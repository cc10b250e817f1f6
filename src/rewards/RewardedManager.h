#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "core/ModuleBase.h"
#include "save/player/MPRewardData.h"

struct GachaPackShopRewardSpec;
struct GachaRewardData;
struct SerializeMailData;
struct SubCreatureSilhouetteChestSpec;

class RewardedManagerMono : public ModuleMonoBase {};

/// Queues the objects, creatures and card packs that the player is given while the main camp is not on the board, and
/// hands them out there: objects in bubbles around the camera, creatures hatching at it, card packs opened. Diamonds
/// and event currencies are granted at once instead.
///
/// Every operation adds to the saved queue and, in the main camp, hands it out at once. None saves; the queue goes out
/// with the next save.
class RewardedManager : public GlobalModuleBase<RewardedManagerMono> {
public:
    using IdCounts = std::vector<std::pair<int, int>>;

    void AddEventReward(EventReward reward);
    void AddDiapassReward(bool isPremium, int objectID, int objectCount);
    void AddStarterPackReward(const std::vector<int>& rewardList, const std::vector<int>& rewardCount);
    /// A diamond among them is granted before anything is queued; the player is told all that came.
    void AddStarterPackReward(const IdCounts& rewardList, DiamondEarn::WHERE where, const std::string& source);
    void AddCreatureCampReward(const SubCreatureSilhouetteChestSpec& spec);
    void AddMailReward(const SerializeMailData* mailData);
    /// A gacha draw's prize, or its final one.
    void AddGachaReward(const GachaRewardData& rewardData);
    /// Its gacha currency and diamonds are granted at once.
    void AddGachaRewardFromPurchase(const std::vector<GachaPackShopRewardSpec>& rewardData);
    /// A temple box: every reward is queued.
    void AddAncientTempleReward(const std::vector<int>& rewardIdList, const std::vector<int>& rewardAmountList);
    /// A bought temple pack: its keys and diamonds are granted at once, the rest is queued.
    void AddAncientTempleRewardFromPurchase(const std::vector<int>& rewardList,
                                            const std::vector<int>& rewardAmountList);

    /// Hands out what the main camp's board can take now. An entry that could not be made, for want of its design
    /// data or its module, stays queued with what is left of it.
    void GetHasReward();

private:
    /// Takes the reward when it is paid at once (a currency), else leaves it to the queue.
    using PayAtOnce = std::function<bool(int id, int count)>;

    /// The path beneath the grants of a list of rewards: in order, each reward that `payAtOnce` takes is paid there and
    /// then, every other becomes an entry, of kind `forObjects` for an object and a creature for anything else; then
    /// the entries are queued. Grants that make entries of their own kinds (the diamond pass, the creature camp) queue
    /// them directly; every grant ends in `Queue`.
    void Pay(const IdCounts& rewards, eRewardedType forObjects, const PayAtOnce& payAtOnce = {});
    /// Names what a package bought for money gave.
    static void SayWhatCame(const IdCounts& rewardList);
    void Queue(const std::vector<RewardData>& entries);
};
