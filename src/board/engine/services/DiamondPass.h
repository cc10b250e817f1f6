#pragma once

#include <optional>

#include "base/Callback.h"
#include "board/engine/CampModuleRegistry.h"

/// What the diamond pass offers the HUD: whether a season runs, and the news of its seasons, milestones and quests.
/// Each handler ends with its owner.
class DiamondPass {
public:
    virtual ~DiamondPass() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::DiamondPassManager;

    virtual bool IsDiamondPassRunning() const = 0;
    virtual bool HasPremiumPass() const = 0;
    /// Gives the running season's premium pass, once it is paid, and shows it off; false, and nothing shown, without a
    /// season or its record, or with the pass owned already.
    virtual bool PurchasePremiumPass() = 0;
    /// Gives the running season's premium pass as a purchase would, without the purchase popup; false as above.
    virtual bool PurchasePremiumPassForMail() = 0;
    /// Brings the pass popup to the front, playing the effect of a purchase.
    virtual void ShowPurchaseEffect() = 0;
    /// Sets up the milestone of the saved position again, after that position was changed from outside.
    virtual void ReStartMileStone() = 0;
    /// The number of milestones of the running season; 0 while none runs.
    virtual int MileStoneCount() const = 0;
    /// The index of the last milestone that the player cleared; none while the season has no player data.
    virtual std::optional<int> LastClearedMilestoneIndex() const = 0;
    /// The rewards of cleared milestones not yet claimed, on the premium track too while the pass is owned.
    virtual int GetRemainedRewardCount() const = 0;
    virtual void AddPeriodStartListner(Callback<> listener) = 0;
    virtual void AddPeriodEndListener(Callback<> listener) = 0;
    virtual void AddMileStoneClearListener(Callback<> listener) = 0;
    virtual void AddQuestProgressListner(Callback<> listener) = 0;
    virtual void AddRewardClaimedListner(Callback<> listener) = 0;
    /// Ends every handler of the owner on the five lists above.
    virtual void RemoveListeners(OwnedBy owner) = 0;
};
