// TODO(analytics): the senders, which move to their topics' files.
#pragma clang diagnostic ignored "-Wunused-parameter"
#include "analytics/AppEventManager.h"
#include "base/time/DateTime.h"

// Gives this group of AppEventManager methods definitions with empty bodies, so callers compile
// and link while a call sends no event, stores nothing and returns at once. No sender here reads
// `_hasInit` or any other member, so a call is accepted before the manager is initialised and
// calls may come in any order. Arguments are still evaluated at the call site, which means a
// costly or throwing argument expression keeps its effect. Text and records arrive as views,
// references or pointers that need to stay valid only for the length of the call.
void AppEventManager::SendLoading(std::string_view loadingType, std::int64_t downloadSize,
                                  std::string_view errorMessage) {}
void AppEventManager::SendIntroSkip(float milliseconds) {}
// The three balances are adjacent ints in the order diamonds, coins, pearls, so the compiler
// accepts swapped arguments without a word. EggPurchased lists its prices in the same order.
void AppEventManager::DailyPlayerStatusAppEvent(bool eligibleForEvents, int diamonds, int coins, int pearls) {}
void AppEventManager::SendCloudSaveObjectCreated() {}
void AppEventManager::SendCloudSaveEnabledAppEvent() {}
void AppEventManager::SendCloudSaveGameLoaded() {}
void AppEventManager::SendCloudSaveConflictFound() {}
// Shares its whole parameter list with MissionCleared, so a change to one signature usually calls
// for the same change to the other. The rotation is an int while the flip is text. The spelling of
// the name is part of the linked symbol, so it has to match the declaration and the callers.
void AppEventManager::MissionAppered(int missionID, bool isBonusMission, bool isAuto, int templateID, int totalHeal,
                                     int templateRotate, std::string_view templateFlip) {}
void AppEventManager::MissionCleared(int missionID, bool isBonusMission, bool isAuto, int templateID, int totalHeal,
                                     int templateRotate, std::string_view templateFlip) {}
// Three ints in a row: the time comes first, then the pearls used, then the earlier pearl balance.
// Nothing but the order tells them apart.
void AppEventManager::SendSummonedMissionIslandNow(int remainTime, int usePearl, int prevPearl) {}
void AppEventManager::AreaUnlock(int areaNumber) {}
// The required power comes before the current power. Both are ints, so a reversed call compiles.
void AppEventManager::AreaLockToastAppEvent(int areaId, int requiredPower, int currentPower) {}
// The place is free text here, where DiamondEarn takes a nested `WHERE` type, so the compiler
// can't catch a misspelt value. The view isn't kept, so a temporary string is fine as the
// argument.
void AppEventManager::RoruzeMerged(int objectID, std::string_view where, int resultCount, int resultLevel,
                                   int mergeCount) {}
void AppEventManager::DiscoverNewObject(int objectID) {}
void AppEventManager::AllCreatureSleep() {}
void AppEventManager::QuestCleared(int questID) {}
void AppEventManager::SendQuestStatueButtonAppEvent(std::string_view buttonStatus) {}
// The double stands between two ints, and all three convert into each other implicitly. Passing
// the hours one place too late would cut 5.75 to 5 instead of failing to compile.
void AppEventManager::EarnChestIslandChest(int chestCycle, double totalHours, int step) {}
void AppEventManager::LumoraCreated(int objectID, bool isFirstDiscover) {}
void AppEventManager::Tier2EggNestCreated(int objectID, bool isFirstDiscover) {}
void AppEventManager::CreationPackEarned(int objectID, bool isLumora) {}
void AppEventManager::SendLumoraCollectionEnter(std::string_view from, int seasonID) {}
// The price comes before the object ID, as in EventObjectSoldOrDiscarded.
// SendCCObjectSoldOrTrashAppEvent takes the same two ints the other way round, so a call can't be
// copied between them unchanged.
void AppEventManager::ObjectSoldOrDiscarded(int priceInCoin, int objectID, int objectChainID,
                                            std::string_view objectChainName, std::string_view objectType) {}
void AppEventManager::SendPlayerBubbleCnt() {}
void AppEventManager::SendFloatingMagnet(int objectID, int overlap, int overlapCount) {}
void AppEventManager::SeasonChanged(int totalChangeCount, bool isSummer) {}
// `DiamondEarn` names both this method and a type. Lookup of a name before `::` skips functions,
// so `DiamondEarn::WHERE` still finds the type inside the method's own parameter list.
void AppEventManager::DiamondEarn(int earnCount, int prevCount, DiamondEarn::WHERE where) {}
// The amount comes first and the balance before it second, the same order as DiamondEarn. The
// place is the `WHERE` nested in DiamondSpent, not the one in DiamondEarn.
void AppEventManager::DiamondSpent(int spentCount, int beforeCount, DiamondSpent::WHERE where, int objectID) {}
void AppEventManager::DealWithChest(DealWithChest::DEAL deal, int price, int objectID) {}
void AppEventManager::DealWithMysterious(DealWithMysterious::DEAL deal, int price, int containedID) {}
// The price is text here, while DealWithChest and DealWithMysterious take it as an int, so a
// figure meant for those two needs converting first. The deal type is also named `DEAL_FIREFLY`
// instead of `DEAL`.
void AppEventManager::DealWithFireFlyChest(DealWithFireFlyChest::DEAL_FIREFLY deal, std::string_view price, int chestID,
                                           std::string_view productID) {}
void AppEventManager::EggPurchased(int objectID, std::string_view where, int priceInDiamond, int priceInCoin,
                                   int priceInPearl) {}
// The spec is bound by const reference, so the call copies none of it and the caller must have a
// real object to pass. The pearl balance leads the list and the price follows the currency it is
// counted in.
void AppEventManager::DailyStorePurchasedAnItem(int pearlBalance, eCurrencyType currencyType, int price, int itemID,
                                                int sequence, const ObjectSpec& spec) {}
void AppEventManager::DailyStorePurchasedAll(int pearlBalance) {}
// The earlier balance comes before the price here, whereas ObjectUpgradedAppEvent and DiamondSpent
// put the amount first. With a price of 30 and a balance of 200, this call ends in 200, 30.
void AppEventManager::ObjectStorePurchasedAnItem(const ObjectShopSpec& spec, int slotSequence, int beforeDiamondCount,
                                                 int priceInDiamond) {}
void AppEventManager::ObjectUpgradedAppEvent(bool isDiamond, int priceInDiamond, int beforeDiamondCount, int objectID,
                                             int objectLevel, int chainID) {}
// The place and kind of purchase use types nested in `Purchases`, which FirstPurchases and
// SendErrorPurchaseParsePriceFailed also use. Changing those types therefore touches three
// signatures. The price is text, and the two diamond figures are ints with the earlier balance
// first.
void AppEventManager::Purchases(std::string_view productId, int beforeDiamond, int earnDiamond,
                                std::string_view priceDollar, Purchases::PurchaseWHERE where, int position,
                                std::string_view innerID, Purchases::TYPE type, std::string_view specJson) {}
// Takes the list of Purchases without the trailing JSON text, so the same leading arguments serve
// both calls.
void AppEventManager::FirstPurchases(std::string_view productId, int beforeDiamond, int earnDiamond,
                                     std::string_view priceDollar, Purchases::PurchaseWHERE where, int position,
                                     std::string_view innerID, Purchases::TYPE type) {}
// Carries the price as raw text together with the place, inner ID, type and JSON, but takes
// neither the product ID nor the diamond figures that Purchases has.
void AppEventManager::SendErrorPurchaseParsePriceFailed(std::string_view priceDollar, Purchases::PurchaseWHERE where,
                                                        std::string_view innerID, Purchases::TYPE type,
                                                        std::string_view specJson) {}
void AppEventManager::IsSubscriber(std::string_view productType) {}
void AppEventManager::SubscriptionRewardClaimed(int remainRewardCount) {}
void AppEventManager::SendStarterPackPopupOpen(int kind) {}
void AppEventManager::SendBlackFridayPopupFirstOpen() {}
void AppEventManager::SendBlackFridayClickIcon() {}
void AppEventManager::SendBlackFridayPurchaseComplete(BlackFridayKind kind, int packageOrder) {}
void AppEventManager::SendFreeSummonIsland() {}
void AppEventManager::SendRoruzeAwakePopup(bool isTutorial) {}
void AppEventManager::SendRoruzeAwakeFree() {}
void AppEventManager::SendRoruzeAwakeDiamond(int price) {}
// The six Rv senders from here to SendRvNoFill each take the placement first. This one and
// SendRvRewardGrant also share the reward ID and level, in that order, so the same arguments fit
// both.
void AppEventManager::SendRvOfferImpression(eAdPlacement placement, int rewardId, int rewardLevel) {}
void AppEventManager::SendRvOfferClick(eAdPlacement placement) {}
void AppEventManager::SendRvStart(eAdPlacement placement) {}
void AppEventManager::SendRvComplete(eAdPlacement placement) {}
void AppEventManager::SendRvRewardGrant(eAdPlacement placement, int rewardId, int rewardLevel) {}
// The second int is an error code, in the position where SendRvOfferImpression and
// SendRvRewardGrant have a reward ID. Passing the wrong one compiles.
void AppEventManager::SendRvNoFill(eAdPlacement placement, int errorCode) {}
void AppEventManager::SendRatingObjectCreated(bool isFirstTimeRequest, REVIEW_STATE state,
                                              eRatingObjectCreatedPlacement placement) {}
void AppEventManager::SendHavingFunPopup(bool isFun, bool isFirstTimeRequest, REVIEW_STATE state) {}
void AppEventManager::SendStarRatingPopup(ePlayerInteraction type, eStarRatingCloseBuy closeType, int star,
                                          bool goToMarket, bool isFirstTimeRequest, REVIEW_STATE state) {}
void AppEventManager::SendFanPageObjectCreated(bool isFirstTimeRequest, LIKE_STATE state,
                                               eRatingObjectCreatedPlacement placement) {}
void AppEventManager::SendFanPagePopup(eFanPagePlayerInteraction type, eStarRatingCloseBuy closeType, bool goToMarket,
                                       bool isFirstTimeRequest, LIKE_STATE state) {}
void AppEventManager::SendFanPageButton() {}
void AppEventManager::SendFanpageCodeChestCreatedAppEvent(int chestObjectID) {}
void AppEventManager::SendFanpageCodeChestLinkClickedAppEvent(int chestObjectID) {}
void AppEventManager::SendFanpageCodeChestOpenedAppEvent(int chestObjectID) {}
void AppEventManager::SendFanpagePopupMoveToFacebookAppEvent() {}
void AppEventManager::SendSoundOptionAppEvent(bool isOn) {}
void AppEventManager::SendMergeOptionTapStackLogicAppEvent(bool isOn) {}
void AppEventManager::SendMergeOptionTapComboAppEvent(bool isOn) {}
void AppEventManager::SendOptionTapObjectConsumeConfirmAppEvent(bool isOn) {}
void AppEventManager::SendScreenLockAppEvent(bool isLock) {}
void AppEventManager::SendTapContactUsButton() {}
void AppEventManager::SendAppleIDFAUserAllowAppEvent(bool isAllowed) {}
void AppEventManager::SendAttendanceCanClaimReward(int day) {}
// The capacity is a float here but an int in SendInventoryExpand. A value of 2.5 arrives whole
// here and would be cut to 2 there.
void AppEventManager::SendInventoryStore(float capacity, int objectID) {}
void AppEventManager::SendInventoryRetrieve(int count, int objectID) {}
// The capacity before the change comes first, then the one after it. The bool stands between ints
// and accepts any of them, so a shifted argument list can still compile.
void AppEventManager::SendInventoryExpand(int beforeCapacity, int afterCapacity, bool isDiamond, int price) {}
void AppEventManager::SendMailClickMailButton() {}
// SendMailPostReward, SendMailReceived and SendMailFailReceivePostReward take the same ID and
// title. The compiler can't tell a call to the wrong one of the four, so the method name alone
// carries the meaning.
void AppEventManager::SendMailReadMail(int mailId, std::string_view title) {}
void AppEventManager::SendMailPostReward(int mailId, std::string_view title) {}
void AppEventManager::SendMailReceived(int mailId, std::string_view title) {}
void AppEventManager::SendMailFailReceivePostReward(int mailId, std::string_view title) {}
void AppEventManager::SendMailTriggerSuccess(bool isSuccess, MailTriggerType type) {}
void AppEventManager::SendMailTriggerOpen(const SerializeMailData& mail) {}
void AppEventManager::SendCCAreaUnlockedAppEvent(int areaID, int containedObjectID) {}
void AppEventManager::SendCCDioramaDonatingAppEvent(int dioramaID, bool isFirstDonating) {}
// The hours are a whole number, while EarnChestIslandChest takes a double. A computed 1.9 hours is
// cut to 1 at the call.
void AppEventManager::SendCCDioramaDoneAppEvent(int dioramaID, int clearHours) {}
void AppEventManager::SendCCVisitShopAppEvent() {}
void AppEventManager::SendCCDecoPurchaseAppEvent(const CreatureCampShopSpec& spec, int price, int sequence) {}
// The object ID comes first and the price second, the reverse of ObjectSoldOrDiscarded and
// EventObjectSoldOrDiscarded.
void AppEventManager::SendCCObjectSoldOrTrashAppEvent(int objectID, int priceInCoin) {}
void AppEventManager::SendCCDoPaintAppEvent(int count) {}
void AppEventManager::SendCCBehaviorRotatingAppEvent(int count) {}
void AppEventManager::EventNoticeObjectCreated() {}
void AppEventManager::EventNoticePopupCVR(bool isInterested) {}
void AppEventManager::EventBalloonObjectCreated() {}
void AppEventManager::EventBalloonPopupCVR(bool isPlayEvent) {}
// Takes the same `E_EVENTENTER_FROM` as EventEnteredEventMap, so one value can be handed to both
// calls.
void AppEventManager::EventStarted(E_EVENTENTER_FROM enterFrom) {}
void AppEventManager::EventEnteredEventMap(E_EVENTENTER_FROM enterFrom) {}
// The text parameter separates the area number from four ints in a row: x, y, quest ID, silhouette
// ID. Mistakes among those four compile silently.
void AppEventManager::EventAreaUnlocked(int areaNumber, std::string_view unlockType, int x, int y, int questID,
                                        int silhouetteID) {}
void AppEventManager::EventObjectSoldOrDiscarded(int priceInCoin, int objectID, int objectChainID,
                                                 std::string_view objectChainName, std::string_view objectType) {}
void AppEventManager::EventVisitShop() {}
// The earlier balance leads here, unlike in ObjectStorePurchasedAnItem, where it comes third. The
// store item's ID and the object's ID are separate arguments with the slot sequence between them.
void AppEventManager::EventStorePurchasedAnItem(int beforeDiamond, bool isDiamondItem, int itemPriceInDiamond,
                                                int eventStoreItemID, int slotSequence, int objectID, int objectChainID,
                                                std::string_view objectChainName) {}
// The deal comes from the type `EventDealWithMysterious`, not from `DealWithMysterious`, which the
// sender without the prefix uses.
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
// The vector is bound by const reference, so the call copies none of its handles, and an empty
// vector is accepted.
void AppEventManager::SendChestEventEarnReward(int rewardLevel,
                                               const std::vector<Handle<CampObjectBase>>& rewardObjects) {}
void AppEventManager::SendChestEventComplete(double totalSec) {}
// The level is text here but an int in SendChestEventLevelUp. An int variable doesn't convert to a
// `string_view`, so the caller has to format it first.
void AppEventManager::SendChestEventMerge(std::string_view level, int mergeCount) {}
void AppEventManager::SendChestClickShopButton(std::string_view type, bool isSendParameter, bool isOpen) {}
// Takes the product by reference, so a caller holding a pointer must check it before
// dereferencing. ErrorPendingPurchaseExist and the two purchase error senders after it take a
// pointer instead.
void AppEventManager::SendChestPackagePurchase(const StoreProduct& product) {}
void AppEventManager::SendChestPurchaseDelayTime(const StoreProduct& product, double totalSec) {}
void AppEventManager::SendMiniEventNewVersionSave(int currentPoint, const std::vector<int>& claimedRewards) {}
void AppEventManager::SendGachaTeaserShow() {}
void AppEventManager::SendGachaEventOpen() {}
void AppEventManager::SendGachaQuestCleared(int day, GachaQuestType type, int gachaCount) {}
void AppEventManager::SendGachaStepCleared(const GachaRewardData& result, int gachaCount) {}
void AppEventManager::SendGachaCurrencyEarned(int amount, int beforeCurrency, std::string_view source, int gachaCount) {
}
// Starts with the amount and the earlier balance like SendGachaCurrencyEarned, but the gacha count
// comes third here and fourth there, after the source.
void AppEventManager::SendGachaCurrencySpent(int amount, int beforeCurrency, int gachaCount, int index,
                                             bool isCleared) {}
// The pointer isn't dereferenced, so null is accepted. The same holds for the user data passed to
// SendGachaEventEnd.
void AppEventManager::SendGachaFinalRewardEarned(int gachaCount, const IGachaBaseData* currentGachaData) {}
void AppEventManager::SendGachaEventEnd(const MPGachaData::GachaUserData* userData) {}
void AppEventManager::SendGachaStep1Trigger(int rewardId, int gachaCount) {}
void AppEventManager::SendGachaAd_Watch(int watchedTime, int dailyADWatchCount) {}
void AppEventManager::SendGachaPurchase(const GachaPackShopSpec& spec, int currentStep, int purchaseCount) {}
void AppEventManager::SendGachaDelay_Time(const GachaPackShopSpec& spec, std::string_view previousPurchaseTime) {}
void AppEventManager::SendAncientTempleShowNotice() {}
void AppEventManager::SendAncientTempleOpenEvent(int version) {}
void AppEventManager::SendAncientTempleAddCurrency(AncientTempleAcquisitionSource acquisition, int totalCurrency) {}
// Three ints are followed by a bool that accepts an int as well, so a call with its arguments in
// the wrong order still compiles.
void AppEventManager::SendAncientTempleOpenChest(int chestType, int chestStep, int session, bool isOptional) {}
void AppEventManager::SendAncientTempleClickFinalReward(int session, int playTime) {}
void AppEventManager::SendAncientTempleAddRelic(int relicId, bool isUnlock) {}
void AppEventManager::SendAncientTempleEquipRelic(int relicId, int creatureChainId) {}
void AppEventManager::SendAncientTempleEndEvent(const AncientTempleEventEndData& endData) {}
void AppEventManager::SendCloudSaveFailed() {}
void AppEventManager::SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason reason, std::string_view debug) {}
// The product pointer isn't read here, nor in ErrorIOSPurchasingResponse or
// ErrorCompletingPurchase, so all three accept null.
void AppEventManager::ErrorPendingPurchaseExist(const StoreProduct* product) {}
void AppEventManager::ErrorIOSPurchasingResponse(const StoreProduct* product, bool isError,
                                                 std::string_view failureReason) {}
void AppEventManager::ErrorCompletingPurchase(const StoreProduct* product, std::string_view errorCode) {}
// Shares its flag and error code types with SendErrorLoadSaveBackupFile. Which file the failure
// belongs to is told by the choice of method, not by an argument.
void AppEventManager::SendErrorLoadSaveFile(DataManager::ReadyFlag flag, eFileLoadCode errorCode) {}
void AppEventManager::SendErrorLoadSaveBackupFile(DataManager::ReadyFlag flag, eFileLoadCode errorCode) {}
void AppEventManager::SendErrorLoadSaveBackupFile_2() {}
void AppEventManager::SendRestoreCloudWhileLoading(std::string_view reasonOfFail, std::string_view fileNames) {}
// Four text views in a row: file name, requester, error code, secondary reason. The error code is
// text here, unlike the `eFileLoadCode` of the load senders.
void AppEventManager::SendErrorWhileSavingFile(std::string_view fileName, std::string_view requestFrom,
                                               std::string_view errorCode, std::string_view secondaryReason) {}
void AppEventManager::SendInfiniteCooldown(int invalidSpawnerCount) {}
void AppEventManager::SendErrorLoadAutoMission(eLoadAutoMission errorCode) {}
// The bool in second place and the ints around it convert into each other, so swapping the level
// and the flag compiles.
void AppEventManager::SendRequreHealLand(int missionLevel, bool isBonus, int posX, int posY, int objectID,
                                         int originID) {}
void AppEventManager::SendErrorNoAdsAvailableAppEvent(std::string_view place) {}
void AppEventManager::SendChangedDeviceTime() {}
void AppEventManager::RoruzeBuffActivated(int harvestItemID) {}
// The gathered count is text, so a caller with a number has to format it first.
void AppEventManager::RoruzeBuffFinished(std::string_view totalGatheredCount) {}
