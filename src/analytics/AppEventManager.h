#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "analytics/FunnelSteps.h"
#include "analytics/dispatch/AppEventBase.h"
#include "core/ProcessState.h"
#include "core/SingletonForGameObject.h"
#include "engine/tweens/Tween.h"
#include "save/DataManager.h"
#include "save/features/MPGachaData.h"

enum class AncientTempleAcquisitionSource;
enum class BlackFridayKind;
enum class E_EVENTENTER_FROM;
enum class LIKE_STATE;
enum class MailTriggerType;
enum class REVIEW_STATE;
enum class eAdPlacement;
enum class eCurrencyType;
enum class eFanPagePlayerInteraction;
enum class eFileLoadCode;
enum class ePlayerInteraction;
enum class eRatingObjectCreatedPlacement;
enum class eStarRatingCloseBuy;

class CampObjectBase;
class DateTime;
class IGachaBaseData;
struct AncientTempleEventEndData;
struct CreatureCampShopSpec;
struct FirstTimeUserData;
struct GachaPackShopSpec;
struct GachaRewardData;
struct ObjectShopSpec;
struct ObjectSpec;
struct SerializeMailData;
struct StoreProduct;

/// Has one method for each app event that the game reports, and knows the session that they are reported in. It lives
/// through every scene load, the restart's too, so it is initialised once per process.
///
/// No sender throws: a failure goes to the crash reporter and costs only that event. Each group of senders is defined
/// in the file of `analytics/catalogue/` that its comment names, beside the names and keys that it sends. Most keep
/// one event object per kind (`SendKept`), which sends nothing before `Init`; the others make one per send
/// (`SendFresh`).
class AppEventManager : public SingletonForGameObject<AppEventManager> {
public:
    static constexpr char SESSION_OVER_KEY[] = "sessionoverkey";
    static constexpr char SESSION_OVER_PUBLISHED[] = "sessionoverpublished";

    // The session.

    /// Until this has run, the events that keep their parameters are dropped.
    void Init();
    bool HasInit() const { return _hasInit; }
    /// For a first play: the ticker of the first session's time, and its record.
    void CheckNewMember();
    void GenerateFirstTimeUserData();
    void ResetToNewUser();
    /// Stops the ticker of the first session's time for the rest of the process.
    void DelaydCallReset();
    void RecordSessionOverTime();
    void SetLastSessionTime();
    /// Reports once per player how long they were away after their first session.
    void CheckAndPublishSecondSession();
    /// Null unless this run is a new player's first.
    const std::shared_ptr<::FirstTimeUserData>& FirstTimeUserData() const { return _firstTimeUserData; }
    void SetFirstTimeUserData(std::shared_ptr<::FirstTimeUserData> data) { _firstTimeUserData = std::move(data); }
    /// Whether the player has ever watched a rewarded advertisement to its end.
    bool IsShowRewardAd() const;
    /// Whether an event of this name also goes to our own analytics back end.
    bool AbleLeanplum(std::string_view name) const { return _leanPlumAppEvent.contains(name); }

    /// Sends through an object of its own, also before `Init`. The features that make their own events send them
    /// this way too.
    template <typename Event, typename... Args>
    void SendFresh(Args&&... args) {
        Guarded([&] { Event().MakeAndFlushEvent(std::forward<Args>(args)...); });
    }

    // Attribution.

    void SendMissionClear10(int mission);
    void SendSingularMissionClear10(int mission);
    /// Of every purchase that the store reports.
    void SendCompletePurchase(const StoreProduct& product);
    void SendSingularCompletePurchase(const StoreProduct& product);
    void SendAreaUnlock(int area);
    void SendSingularAreaUnlock(int area);
    void SendSingularAdRevenue(std::string_view adNetwork, double revenue, std::string_view currency);
    /// The attribution service's share of `FirstPurchases`.
    void SendFirstPurchaseAttribution(std::string_view productId);

    // SessionEvents

    /// A size of -1 and an empty message are not reported.
    void SendLoading(std::string_view loadingType, std::int64_t downloadSize = -1, std::string_view errorMessage = {});
    void SendIntroSkip(float milliseconds);
    void SendEngagementGameStart(std::string_view source);
    void SendEngagementGameEnd(double totalSec, std::string_view reason);
    void SessioniTimeAppEventEveryFives();
    void SendSecondSessionStarted(DateTime previousSessionEnd, DateTime now);
    /// Counts five seconds of play. True once the player's first day is over.
    bool PlayTimeDayZero();
    void DailyPlayerStatusAppEvent(bool eligibleForEvents, int diamonds, int coins, int pearls);
    void SendCloudSaveObjectCreated();
    void SendCloudSaveEnabledAppEvent();
    void SendCloudSaveGameLoaded();
    void SendCloudSaveConflictFound();

    // FunnelEvents

    /// `step` is one of the labels of `FtueFunnelAppEvent`.
    void FtueFunnel(std::string_view step);
    void FTueFunnelMissionAppeared(int missionID);
    void FTueFunnelMissionCleared(int missionID);
    void FtueFunnelIslandGroupOpened(int islandGroupUID);
    void FTueFunnelSeasonChanged(int seasonCount);
    void SendTutorialFTUE(FtueType type);
    void SendTutorialCoin(CoinType type);
    void SendTutorialMysteriousSeal(MysteriousSealType type);
    void SendTutorialQuestClear(QuestClearType type);
    void SendTutorialCreatureAwake(RoruzeAwakeType type);
    void SendTutorialManaStone(ManaStoneType type);

    // BoardEvents

    void MissionAppered(int missionID, bool isBonusMission, bool isAuto = false, int templateID = -1,
                        int totalHeal = -1, int templateRotate = 0, std::string_view templateFlip = {});
    void MissionCleared(int missionID, bool isBonusMission, bool isAuto = false, int templateID = -1,
                        int totalHeal = -1, int templateRotate = 0, std::string_view templateFlip = {});
    void SendSummonedMissionIslandNow(int remainTime, int usePearl, int prevPearl);
    void AreaUnlock(int areaNumber);
    /// A tap on the gauge of an area that is still locked.
    void AreaLockToastAppEvent(int areaId, int requiredPower, int currentPower);
    void RoruzeMerged(int objectID, std::string_view where, int resultCount, int resultLevel, int mergeCount);
    /// The visiting friend is pinned to harvest an object: "harvest_item_id".
    void RoruzeBuffActivated(int harvestItemID);
    /// A visit of the friend has ended: "total_gathered_count", the "id:count" pairs of its harvests joined by commas.
    void RoruzeBuffFinished(std::string_view totalGatheredCount);
    void DiscoverNewObject(int objectID);
    void AllCreatureSleep();
    /// Every creature has been asleep at once, at some time in this run.
    static inline ProcessValue<bool> isRoruzeAlseepOnce{false};
    void QuestCleared(int questID);
    void SendQuestStatueButtonAppEvent(std::string_view buttonStatus);
    void EarnChestIslandChest(int chestCycle, double totalHours, int step);
    void LumoraCreated(int objectID, bool isFirstDiscover);
    void Tier2EggNestCreated(int objectID, bool isFirstDiscover);
    void CreationPackEarned(int objectID, bool isLumora);
    void ObjectSoldOrDiscarded(int priceInCoin, int objectID, int objectChainID, std::string_view objectChainName,
                               std::string_view objectType);
    void SendPlayerBubbleCnt();
    void SendFloatingMagnet(int objectID, int overlap, int overlapCount);
    void SeasonChanged(int totalChangeCount, bool isSummer);

    // EconomyEvents

    void DiamondEarn(int earnCount, int prevCount, DiamondEarn::WHERE where);
    void DiamondSpent(int spentCount, int beforeCount, DiamondSpent::WHERE where, int objectID);
    void DealWithChest(DealWithChest::DEAL deal, int price, int objectID);
    void DealWithMysterious(DealWithMysterious::DEAL deal, int price, int containedID);
    void DealWithFireFlyChest(DealWithFireFlyChest::DEAL_FIREFLY deal, std::string_view price, int chestID,
                              std::string_view productID);
    void EggPurchased(int objectID, std::string_view where, int priceInDiamond, int priceInCoin, int priceInPearl);
    void DailyStorePurchasedAnItem(int pearlBalance, eCurrencyType currencyType, int price, int itemID, int sequence,
                                   const ObjectSpec& spec);
    void DailyStorePurchasedAll(int pearlBalance);
    void ObjectStorePurchasedAnItem(const ObjectShopSpec& spec, int slotSequence, int beforeDiamondCount,
                                    int priceInDiamond);
    void ObjectUpgradedAppEvent(bool isDiamond, int priceInDiamond, int beforeDiamondCount, int objectID,
                                int objectLevel, int chainID);

    // PurchaseEvents

    void Purchases(std::string_view productId, int beforeDiamond, int earnDiamond, std::string_view priceDollar,
                   Purchases::PurchaseWHERE where, int position, std::string_view innerID, Purchases::TYPE type,
                   std::string_view specJson);
    void FirstPurchases(std::string_view productId, int beforeDiamond, int earnDiamond, std::string_view priceDollar,
                        Purchases::PurchaseWHERE where, int position, std::string_view innerID, Purchases::TYPE type);
    void SendErrorPurchaseParsePriceFailed(std::string_view priceDollar, Purchases::PurchaseWHERE where,
                                           std::string_view innerID, Purchases::TYPE type, std::string_view specJson);
    void IsSubscriber(std::string_view productType);
    void SubscriptionRewardClaimed(int remainRewardCount);
    void SendStarterPackPopupOpen(int kind);
    void SendBlackFridayPopupFirstOpen();
    void SendBlackFridayClickIcon();
    void SendBlackFridayPurchaseComplete(BlackFridayKind kind, int packageOrder);

    // AdEvents

    /// Also counts the advertisement towards the session.
    void SendRewardAdAppEvent(eAdPlacement placement);
    void SendFreeSummonIsland();
    void SendRoruzeAwakePopup(bool isTutorial);
    void SendRoruzeAwakeFree();
    void SendRoruzeAwakeDiamond(int price);
    void SendRvOfferImpression(eAdPlacement placement, int rewardId, int rewardLevel);
    void SendRvOfferClick(eAdPlacement placement);
    void SendRvStart(eAdPlacement placement);
    void SendRvComplete(eAdPlacement placement);
    void SendRvRewardGrant(eAdPlacement placement, int rewardId, int rewardLevel);
    void SendRvNoFill(eAdPlacement placement, int errorCode);

    // PromptEvents

    void SendRatingObjectCreated(bool isFirstTimeRequest, REVIEW_STATE state, eRatingObjectCreatedPlacement placement);
    void SendHavingFunPopup(bool isFun, bool isFirstTimeRequest, REVIEW_STATE state);
    void SendStarRatingPopup(ePlayerInteraction type, eStarRatingCloseBuy closeType, int star, bool goToMarket,
                             bool isFirstTimeRequest, REVIEW_STATE state);
    void SendFanPageObjectCreated(bool isFirstTimeRequest, LIKE_STATE state, eRatingObjectCreatedPlacement placement);
    void SendFanPagePopup(eFanPagePlayerInteraction type, eStarRatingCloseBuy closeType, bool goToMarket,
                          bool isFirstTimeRequest, LIKE_STATE state);
    void SendFanPageButton();
    void SendFanpageCodeChestCreatedAppEvent(int chestObjectID);
    void SendFanpageCodeChestLinkClickedAppEvent(int chestObjectID);
    void SendFanpageCodeChestOpenedAppEvent(int chestObjectID);
    void SendFanpagePopupMoveToFacebookAppEvent();
    void SendSoundOptionAppEvent(bool isOn);
    void SendMergeOptionTapStackLogicAppEvent(bool isOn);
    void SendMergeOptionTapComboAppEvent(bool isOn);
    void SendOptionTapObjectConsumeConfirmAppEvent(bool isOn);
    void SendScreenLockAppEvent(bool isLock);
    void SendTapContactUsButton();
    void SendAppleIDFAUserAllowAppEvent(bool isAllowed);

    // RewardEvents

    void SendAttendanceCanClaimReward(int day);
    void SendInventoryStore(float capacity, int objectID);
    void SendInventoryRetrieve(int count, int objectID);
    void SendInventoryExpand(int beforeCapacity, int afterCapacity, bool isDiamond, int price);
    void SendMailClickMailButton();
    void SendMailReadMail(int mailId, std::string_view title);
    void SendMailPostReward(int mailId, std::string_view title);
    void SendMailReceived(int mailId, std::string_view title);
    void SendMailFailReceivePostReward(int mailId, std::string_view title);
    void SendMailTriggerSuccess(bool isSuccess, MailTriggerType type);
    /// Reports the mail's id and filters.
    void SendMailTriggerOpen(const SerializeMailData& mail);

    // CreatureCampEvents

    void SendCCEnterAppEvent();
    void SendCCExitAppEvent();
    void SendCCAreaUnlockedAppEvent(int areaID, int containedObjectID);
    void SendCCDioramaDonatingAppEvent(int dioramaID, bool isFirstDonating);
    void SendCCDioramaDoneAppEvent(int dioramaID, int clearHours);
    void SendCCVisitShopAppEvent();
    void SendCCDecoPurchaseAppEvent(const CreatureCampShopSpec& spec, int price, int sequence);
    void SendCCObjectSoldOrTrashAppEvent(int objectID, int priceInCoin);
    void SendCCDoPaintAppEvent(int count);
    void SendCCBehaviorRotatingAppEvent(int count);

    // EventCampEvents

    void EventNoticeObjectCreated();
    void EventNoticePopupCVR(bool isInterested);
    void EventBalloonObjectCreated();
    void EventBalloonPopupCVR(bool isPlayEvent);
    void EventStarted(E_EVENTENTER_FROM enterFrom);
    void EventEnteredEventMap(E_EVENTENTER_FROM enterFrom);
    void EventAreaUnlocked(int areaNumber, std::string_view unlockType, int x, int y, int questID, int silhouetteID);
    void EventObjectSoldOrDiscarded(int priceInCoin, int objectID, int objectChainID, std::string_view objectChainName,
                                    std::string_view objectType);
    void EventVisitShop();
    void EventStorePurchasedAnItem(int beforeDiamond, bool isDiamondItem, int itemPriceInDiamond, int eventStoreItemID,
                                   int slotSequence, int objectID, int objectChainID, std::string_view objectChainName);
    void EventDealWithMysterious(EventDealWithMysterious::DEAL deal, int price, int containedID);
    void DealWithChestEvent(DealWithChestEvent::DEAL deal, int price, int chestID);
    void EventEarnedReward(int pointRequired, int rewardStep);
    void EventGetAllRewardVtsDiamond();
    void EventEnded();
    void EventPopupCloseImpression();
    void EventPopupCloseConversion();

    // PassEvents

    void SendDiamondPassPurchases(int beforeDiamond, std::string_view price, int lastClearedMilestoneIndex);
    void SendSeasonQuestStarted();
    void SendSeasonQuestCompleteAQuest(int milestoneIndex);
    void SendSeasonQuestCompleteAllQuest();
    void SendSeasonQuestGotAReward(int milestoneIndex, bool isPremiumPass);

    // ChestEventEvents

    void SendChestNotice();
    void SendChestEnter(std::string_view source, int day);
    void SendChestAddScore(int amount, int mergeCount);
    void SendChestEventLevelUp(int currentLevel, int totalScore);
    void SendChestEventEarnReward(int rewardLevel, const std::vector<Handle<CampObjectBase>>& rewardObjects);
    void SendChestEventComplete(double totalSec);
    void SendChestEventMerge(std::string_view level, int mergeCount);
    void SendChestClickShopButton(std::string_view type, bool isSendParameter, bool isOpen);
    void SendChestPackagePurchase(const StoreProduct& product);
    void SendChestPurchaseDelayTime(const StoreProduct& product, double totalSec);

    // MiniEventEvents

    void SendMiniEventNewVersionSave(int currentPoint, const std::vector<int>& claimedRewards);

    // GachaEvents

    void SendGachaTeaserShow();
    void SendGachaEventOpen();
    void SendGachaQuestCleared(int day, GachaQuestType type, int gachaCount);
    void SendGachaStepCleared(const GachaRewardData& result, int gachaCount);
    void SendGachaCurrencyEarned(int amount, int beforeCurrency, std::string_view source, int gachaCount);
    void SendGachaCurrencySpent(int amount, int beforeCurrency, int gachaCount, int index, bool isCleared);
    void SendGachaFinalRewardEarned(int gachaCount, const IGachaBaseData* currentGachaData);
    void SendGachaEventEnd(const MPGachaData::GachaUserData* userData);
    void SendGachaStep1Trigger(int rewardId, int gachaCount);
    void SendGachaAd_Watch(int watchedTime, int dailyADWatchCount);
    void SendGachaPurchase(const GachaPackShopSpec& spec, int currentStep, int purchaseCount);
    /// Sends nothing unless `previousPurchaseTime` reads as a time, in UTC.
    void SendGachaDelay_Time(const GachaPackShopSpec& spec, std::string_view previousPurchaseTime);

    // AncientTempleEvents

    /// The card collection was opened, from the named place.
    void SendLumoraCollectionEnter(std::string_view from, int seasonID);

    void SendAncientTempleShowNotice();
    void SendAncientTempleOpenEvent(int version);
    void SendAncientTempleAddCurrency(AncientTempleAcquisitionSource acquisition, int totalCurrency);
    void SendAncientTempleOpenChest(int chestType, int chestStep, int session, bool isOptional);
    void SendAncientTempleClickFinalReward(int session, int playTime);
    void SendAncientTempleAddRelic(int relicId, bool isUnlock);
    void SendAncientTempleEquipRelic(int relicId, int creatureChainId);
    void SendAncientTempleEndEvent(const AncientTempleEventEndData& endData);

    // ErrorEvents

    void SendCloudSaveFailed();
    void SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason reason, std::string_view debug);
    // These two send nothing without a product.
    void ErrorPendingPurchaseExist(const StoreProduct* product);
    void ErrorIOSPurchasingResponse(const StoreProduct* product, bool isError, std::string_view failureReason);
    void ErrorCompletingPurchase(const StoreProduct* product, std::string_view errorCode);
    void SendErrorLoadSaveFile(DataManager::ReadyFlag flag, eFileLoadCode errorCode);
    void SendErrorLoadSaveBackupFile(DataManager::ReadyFlag flag, eFileLoadCode errorCode);
    void SendErrorLoadSaveBackupFile_2();
    void SendRestoreCloudWhileLoading(std::string_view reasonOfFail, std::string_view fileNames);
    void SendErrorWhileSavingFile(std::string_view fileName, std::string_view requestFrom, std::string_view errorCode,
                                  std::string_view secondaryReason);
    void SendInfiniteCooldown(int invalidSpawnerCount);
    void SendErrorLoadAutoMission(eLoadAutoMission errorCode);
    void SendRequreHealLand(int missionLevel, bool isBonus, int posX, int posY, int objectID, int originID);
    void SendErrorNoAdsAvailableAppEvent(std::string_view place);
    void SendChangedDeviceTime();

private:
    void CorvantaAwake() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnResume();
    void ScheduleFiveMinEvent();
    void OnTickForFiveMinEvent();
    void setLeanplumAppevenName();
    bool IsFirstSessionGoingOn() const;

    /// The one event object of its kind, made on first use. A fault that the crash reporter should see as well says
    /// so with `static constexpr bool ReportsCrash = true`.
    template <typename Event>
    Event& Kept() {
        auto& event = _keptEvents[typeid(Event)];
        if (!event) {
            event = std::make_unique<Event>();
            if constexpr (requires { Event::ReportsCrash; }) event->SetLogFirebaseException(Event::ReportsCrash);
        }
        return static_cast<Event&>(*event);
    }

    /// Sends through the kept object, once initialised.
    template <typename Event, typename... Args>
    void SendKept(Args&&... args) {
        if (!_hasInit) return;
        Guarded([&] { Kept<Event>().MakeAndFlushEvent(std::forward<Args>(args)...); });
    }

    /// Runs a part of a sender; a failure goes to the crash reporter and never to the caller.
    template <typename Action>
    void Guarded(Action&& action) {
        try {
            std::forward<Action>(action)();
        } catch (const std::exception& error) {
            ReportFailure(error);
        }
    }
    static void ReportFailure(const std::exception& error);

    bool _hasInit = false;
    std::shared_ptr<::FirstTimeUserData> _firstTimeUserData;
    /// The next tick of the first session's time.
    Tween _tweenFiveMinEvent;
    std::unordered_set<std::string_view> _leanPlumAppEvent;
    /// Real seconds since the start at the last pause; 0 before the first.
    double _fSuspendTime = 0;
    bool _bSuspendedMoreThanFiveMinutes = false;
    /// Set by a long pause, which ends the detailed first-time funnel.
    bool _ftueEventTimeCheck = false;
    int _rewardAdShowCount = 0;
    std::unordered_map<std::type_index, std::unique_ptr<AppEventBase>> _keptEvents;
};
