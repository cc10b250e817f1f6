#pragma once

#include <string_view>
#include <vector>

#include "analytics/dispatch/AppEventBase.h"
#include "core/ProcessState.h"

// The events that the features make themselves, each send from an empty event:
//
//     AppEventManager::Instance().SendFresh<PetitEarnedReward>(index + 1);
//
// Those of the mini event, the weekly pass and the card collection go out whether or not the social platform is
// ready; the others wait for it.

struct CreatureCampShopSpec;

/// A reward of the mini event has been claimed; its step counts from 1.
struct PetitEarnedReward : AppEvent<PetitEarnedReward, false> {
    static constexpr char APPEVENT_NAME[] = "PETIT_EARNED_REWARD";
    void Fill(int rewardStep);
};

/// The claim took the mini event's last reward.
struct PetitGetAllReward : AppEvent<PetitGetAllReward, false> {
    static constexpr char APPEVENT_NAME[] = "PETIT_GET_ALL_REWARD";
    void Fill();
};

/// An item of the mini event's shop has been paid for: the free one at slot 0 costs no diamonds.
struct PetitStorePurchasedAnItem : AppEvent<PetitStorePurchasedAnItem, false> {
    static constexpr char APPEVENT_NAME[] = "PETIT_STORE_PURCHASED_AN_ITEM";
    void Fill(int currentRewardStep, int beforeDiamond, int priceInDiamonds, int rewardObjectID, int slotSequence);
};

/// The mini event's sale popup is shown.
struct PetitVisitShop : AppEvent<PetitVisitShop, false> {
    static constexpr char APPEVENT_NAME[] = "PETIT_VISIT_SHOP";
    void Fill(int currentRewardStep);
};

/// A milestone reward of the weekly pass has been queued for the player.
struct MileStoneRewardClaim : AppEvent<MileStoneRewardClaim, false> {
    static constexpr char APPEVENT_NAME[] = "Milestone_Reward_Claim";
    void Fill(int milestoneIndex, bool isPremium, int rewardItemID);
};

/// A premium reward of the weekly pass has sped up the creatures that are awake, by their chain ids.
struct CreatureSpeedBuff : AppEvent<CreatureSpeedBuff, false> {
    static constexpr char APPEVENT_NAME[] = "Creature_Speed_Buff";
    void Fill(int milestoneStep, int buffDuration, const std::vector<int>& creatureChainIDs);
};

/// The weekly pass's purchase popup is shown; the count includes this view.
struct PurchasePopupView : AppEvent<PurchasePopupView, false> {
    static constexpr char APPEVENT_NAME[] = "Purchase_Popup_View";
    void Fill(std::string_view entryPoint, int totalViewCount);
};

/// An item of the creature camp's decoration store has been bought.
struct DecorationStorePurchasedAnItem : AppEvent<DecorationStorePurchasedAnItem> {
    static constexpr char APPEVENT_NAME[] = "DECORATION_STORE_PURCHASED";
    void Fill(const CreatureCampShopSpec& spec, int beforeDiamond, int priceInDiamonds, int slotSequence);
};

/// An item of the creature camp's dye store has been bought.
struct DyeStorePurchasedAnItem : AppEvent<DyeStorePurchasedAnItem> {
    static constexpr char APPEVENT_NAME[] = "DYE_STORE_PURCHASED";
    void Fill(const CreatureCampShopSpec& spec, int beforeDiamond, int priceInDiamonds, int slotSequence);
};

/// The boxes left unopened at a level; nothing is sent while the count is 0.
struct ETCUnopendBoxLeftAppEvent : AppEvent<ETCUnopendBoxLeftAppEvent> {
    static constexpr char APPEVENT_NAME[] = "ETC_UNOPENED_BOX_LEFT";
    static inline ProcessValue<int> CURRENT_UNOPENED_BOX;

    void MakeAndFlushEvent(int level) {
        if (CURRENT_UNOPENED_BOX != 0) AppEvent::MakeAndFlushEvent(level);
    }
    void Fill(int level);
};

/// The events of the card collection. None throws.
class LumoraCollectionAppEvent {
public:
    static void LogCardPackOpen(int packGrade, std::string_view acquireSource);
    static void LogCardAcquire(int cardID, int themeID, bool isNew);
    /// `totalStars` includes the stars gained.
    static void LogStarAccumulate(int cardID, int gainedStars, int totalStars);
    static void LogSetComplete(int themeID, int timeToCompleteSeconds);
    static void LogRewardClaim(std::string_view rewardType, int themeID);
    static void LogStarShopOpenBox(int boxID, int consumedStars, int remainingStars);
    /// From the lobby's icon ("icon") or a popup ("popup").
    static void LogEnter(std::string_view enterRoute, int currentSeasonID);
    static void LogSeasonEnd(int completedThemeCount, int totalCardsCollected);
};
