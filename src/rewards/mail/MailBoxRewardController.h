#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "board/engine/CampInitParam.h"
#include "save/features/UserMailData.h"

namespace Mail {

/// The camps that a mail's items wait in. Their goods are written into the saved state with the claim, where each camp
/// finds them when it is next built; one change of camp follows, after every item is granted, so that no change starts
/// while the rest of the mail is still being paid.
struct PendingCampChanges {
    std::optional<CampInitParam> event;
    bool toEventCamp = false;
    bool toCreatureCamp = false;
    std::optional<CampInitParam> creature;

    CampInitParam& Event();
    CampInitParam& Creature();
    /// Moves the waiting goods into the saved state; what cannot be written there goes with the change of camp.
    void Keep();
};

/// Grants one kind of mail reward.
class MailRewardBase {
public:
    virtual ~MailRewardBase() = default;

    /// Whether it can be granted now; may log and show a toast when not.
    virtual bool IsRewardAvailable(int rewardIndex) = 0;
    /// False when it failed.
    virtual bool EarnReward(int rewardIndex, int count) = 0;

    /// Where a reward that needs another camp waits; null outside a mail's grant.
    PendingCampChanges* changes = nullptr;
};

/// Grants a mail's items all together or not at all: every item is checked first, and only when all can be granted
/// are they granted, in order. A grant that fails then is logged and does not stop the others.
class MailBoxRewardController {
public:
    using MailCallback = std::function<void(const SerializeMailData&)>;
    /// The refused mail and the first of its items that cannot be granted now, which tells the player why.
    using RefusalCallback = std::function<void(const SerializeMailData&, const SerializeMailData::MailItemData&)>;

    /// The largest count an item may give; more is taken for broken data.
    static constexpr int MaxItemCount = 100000;

    void AddMailReward(const SerializeMailData& mail, const MailCallback& onSuccess, const RefusalCallback& onFail);
    /// A new handler of the kind, or null.
    static std::unique_ptr<MailRewardBase> GetRewardInstance(int kind);

private:
    static bool IsAvailable(const SerializeMailData::MailItemData& item);
    static void ChangeCamps(const PendingCampChanges& changes);
};

}  // namespace Mail
