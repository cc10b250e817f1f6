// TODO(analytics): the senders, which move to their topics' files.
#pragma clang diagnostic ignored "-Wunused-parameter"
#include "analytics/AppEventManager.h"
#include "base/time/DateTime.h"

void AppEventManager::SendLumoraCollectionEnter(std::string_view from, int seasonID) {}
void AppEventManager::Purchases(std::string_view productId, int beforeDiamond, int earnDiamond,
                                std::string_view priceDollar, Purchases::PurchaseWHERE where, int position,
                                std::string_view innerID, Purchases::TYPE type, std::string_view specJson) {}
void AppEventManager::FirstPurchases(std::string_view productId, int beforeDiamond, int earnDiamond,
                                     std::string_view priceDollar, Purchases::PurchaseWHERE where, int position,
                                     std::string_view innerID, Purchases::TYPE type) {}
void AppEventManager::SendErrorPurchaseParsePriceFailed(std::string_view priceDollar, Purchases::PurchaseWHERE where,
                                                        std::string_view innerID, Purchases::TYPE type,
                                                        std::string_view specJson) {}
void AppEventManager::IsSubscriber(std::string_view productType) {}
void AppEventManager::SubscriptionRewardClaimed(int remainRewardCount) {}
void AppEventManager::SendStarterPackPopupOpen(int kind) {}
void AppEventManager::SendBlackFridayPopupFirstOpen() {}
void AppEventManager::SendBlackFridayClickIcon() {}
void AppEventManager::SendBlackFridayPurchaseComplete(BlackFridayKind kind, int packageOrder) {}
void AppEventManager::SendAttendanceCanClaimReward(int day) {}
void AppEventManager::SendInventoryStore(float capacity, int objectID) {}
void AppEventManager::SendInventoryRetrieve(int count, int objectID) {}
void AppEventManager::SendInventoryExpand(int beforeCapacity, int afterCapacity, bool isDiamond, int price) {}
void AppEventManager::SendMailClickMailButton() {}
void AppEventManager::SendMailReadMail(int mailId, std::string_view title) {}
void AppEventManager::SendMailPostReward(int mailId, std::string_view title) {}
void AppEventManager::SendMailReceived(int mailId, std::string_view title) {}
void AppEventManager::SendMailFailReceivePostReward(int mailId, std::string_view title) {}
void AppEventManager::SendMailTriggerSuccess(bool isSuccess, MailTriggerType type) {}
void AppEventManager::SendMailTriggerOpen(const SerializeMailData& mail) {}
void AppEventManager::EventNoticeObjectCreated() {}
void AppEventManager::EventNoticePopupCVR(bool isInterested) {}
void AppEventManager::EventBalloonObjectCreated() {}
void AppEventManager::EventBalloonPopupCVR(bool isPlayEvent) {}
void AppEventManager::EventStarted(E_EVENTENTER_FROM enterFrom) {}
void AppEventManager::EventEnteredEventMap(E_EVENTENTER_FROM enterFrom) {}
void AppEventManager::EventAreaUnlocked(int areaNumber, std::string_view unlockType, int x, int y, int questID,
                                        int silhouetteID) {}
void AppEventManager::EventObjectSoldOrDiscarded(int priceInCoin, int objectID, int objectChainID,
                                                 std::string_view objectChainName, std::string_view objectType) {}
void AppEventManager::EventVisitShop() {}
void AppEventManager::EventStorePurchasedAnItem(int beforeDiamond, bool isDiamondItem, int itemPriceInDiamond,
                                                int eventStoreItemID, int slotSequence, int objectID, int objectChainID,
                                                std::string_view objectChainName) {}
void AppEventManager::EventDealWithMysterious(EventDealWithMysterious::DEAL deal, int price, int containedID) {}
void AppEventManager::DealWithChestEvent(DealWithChestEvent::DEAL deal, int price, int chestID) {}
void AppEventManager::EventEarnedReward(int pointRequired, int rewardStep) {}
void AppEventManager::EventGetAllRewardVtsDiamond() {}
void AppEventManager::EventEnded() {}
void AppEventManager::EventPopupCloseImpression() {}
void AppEventManager::EventPopupCloseConversion() {}
void AppEventManager::SendDiamondPassPurchases(int beforeDiamond, std::string_view price,
                                               int lastClearedMilestoneIndex) {}
void AppEventManager::SendSeasonQuestStarted() {}
void AppEventManager::SendSeasonQuestCompleteAQuest(int milestoneIndex) {}
void AppEventManager::SendSeasonQuestCompleteAllQuest() {}
void AppEventManager::SendSeasonQuestGotAReward(int milestoneIndex, bool isPremiumPass) {}
void AppEventManager::SendChestNotice() {}
void AppEventManager::SendChestEnter(std::string_view source, int day) {}
void AppEventManager::SendChestAddScore(int amount, int mergeCount) {}
void AppEventManager::SendChestEventLevelUp(int currentLevel, int totalScore) {}
void AppEventManager::SendChestEventEarnReward(int rewardLevel,
                                               const std::vector<Handle<CampObjectBase>>& rewardObjects) {}
void AppEventManager::SendChestEventComplete(double totalSec) {}
void AppEventManager::SendChestEventMerge(std::string_view level, int mergeCount) {}
void AppEventManager::SendChestClickShopButton(std::string_view type, bool isSendParameter, bool isOpen) {}
void AppEventManager::SendChestPackagePurchase(const StoreProduct& product) {}
void AppEventManager::SendChestPurchaseDelayTime(const StoreProduct& product, double totalSec) {}
void AppEventManager::SendMiniEventNewVersionSave(int currentPoint, const std::vector<int>& claimedRewards) {}
void AppEventManager::SendGachaTeaserShow() {}
void AppEventManager::SendGachaEventOpen() {}
void AppEventManager::SendGachaQuestCleared(int day, GachaQuestType type, int gachaCount) {}
void AppEventManager::SendGachaStepCleared(const GachaRewardData& result, int gachaCount) {}
void AppEventManager::SendGachaCurrencyEarned(int amount, int beforeCurrency, std::string_view source, int gachaCount) {
}
void AppEventManager::SendGachaCurrencySpent(int amount, int beforeCurrency, int gachaCount, int index,
                                             bool isCleared) {}
void AppEventManager::SendGachaFinalRewardEarned(int gachaCount, const IGachaBaseData* currentGachaData) {}
void AppEventManager::SendGachaEventEnd(const MPGachaData::GachaUserData* userData) {}
void AppEventManager::SendGachaStep1Trigger(int rewardId, int gachaCount) {}
void AppEventManager::SendGachaAd_Watch(int watchedTime, int dailyADWatchCount) {}
void AppEventManager::SendGachaPurchase(const GachaPackShopSpec& spec, int currentStep, int purchaseCount) {}
void AppEventManager::SendGachaDelay_Time(const GachaPackShopSpec& spec, std::string_view previousPurchaseTime) {}
void AppEventManager::SendAncientTempleShowNotice() {}
void AppEventManager::SendAncientTempleOpenEvent(int version) {}
void AppEventManager::SendAncientTempleAddCurrency(AncientTempleAcquisitionSource acquisition, int totalCurrency) {}
void AppEventManager::SendAncientTempleOpenChest(int chestType, int chestStep, int session, bool isOptional) {}
void AppEventManager::SendAncientTempleClickFinalReward(int session, int playTime) {}
void AppEventManager::SendAncientTempleAddRelic(int relicId, bool isUnlock) {}
void AppEventManager::SendAncientTempleEquipRelic(int relicId, int creatureChainId) {}
void AppEventManager::SendAncientTempleEndEvent(const AncientTempleEventEndData& endData) {}
void AppEventManager::ErrorPendingPurchaseExist(const StoreProduct* product) {}
void AppEventManager::ErrorIOSPurchasingResponse(const StoreProduct* product, bool isError,
                                                 std::string_view failureReason) {}
void AppEventManager::ErrorCompletingPurchase(const StoreProduct* product, std::string_view errorCode) {}
void AppEventManager::RoruzeBuffActivated(int harvestItemID) {}
void AppEventManager::RoruzeBuffFinished(std::string_view totalGatheredCount) {}
