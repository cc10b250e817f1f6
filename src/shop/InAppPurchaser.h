#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "analytics/sources/StoreProductLookup.h"
#include "base/Callback.h"
#include "base/Signal.h"
#include "core/ModuleBase.h"
#include "core/ServiceSlot.h"
#include "data/specs/SpecTable.h"
#include "platform/services/StoreProduct.h"
#include "platform/store/PurchaseStore.h"
#include "save/player/ProductType.h"

class PurchaseStore;
struct DiamondShopSpec;
struct PremiumLandSpec;
struct FireflyMagicBoxSpec;
struct EventOnetimeOfferSpec;
struct PackShopSpec;
class CampObjectBase;
struct CampChangeEvent;

class InAppPurchaserMono : public ModuleMonoBase {};

/// A purchase that the store has taken payment for. It stays open at the store until `Consume`.
class IAPSuccessResult {
public:
    IAPSuccessResult() = default;
    IAPSuccessResult(std::string productId, std::string transactionId)
        : _productId(std::move(productId)), _transactionId(std::move(transactionId)) {}

    const std::string& GetProductID() const { return _productId; }
    const std::string& GetTransactionID() const { return _transactionId; }
    /// Null when the store's catalogue lacks it.
    const StoreProduct* GetProduct() const;
    /// How the store keeps it; a consumable when the catalogue lacks it.
    StoreProductType GetProductType() const;
    /// Records it in the purchase history (once per transaction), saves, then confirms it at the store; while nothing
    /// can be saved it stays open, to come again at the next start. `delivered` tells whether goods were handed over.
    void Consume(bool delivered) const;

    explicit operator bool() const { return !_productId.empty(); }

private:
    std::string _productId;
    std::string _transactionId;
};

/// Why a purchase failed.
class IAPFailResult {
public:
    IAPFailResult(std::string productId, PurchaseFailureReason reason)
        : _productId(std::move(productId)), _reason(reason) {}

    /// Empty when the purchase never reached the store.
    const std::string& GetProductID() const { return _productId; }
    PurchaseFailureReason GetReason() const { return _reason; }

private:
    std::string _productId;
    PurchaseFailureReason _reason;
};

/// Buys real-money products from the store and hands over their goods: deliver, record, save, then confirm.
class InAppPurchaser : public GlobalModuleBase<InAppPurchaserMono>, public StoreProductLookup, public StoreListener {
    friend class IAPSuccessResult;

public:
    using Success = Callback<>;
    using Failure = Callback<PurchaseFailureReason>;

    InAppPurchaser();
    ~InAppPurchaser() override;

    void OnAppAwake() override;
    void OnAppDestroy() override;

    // NOLINTBEGIN(performance-unnecessary-value-param): the purchaser keeps these callbacks.

    /// Sets the store up once per run. `onCompletePurchase` hears of purchases that arrive without a request of this
    /// run; `onFailPurchase` of failures while no purchase of this run is followed.
    void Initialize(Callback<bool> onInitialize, Callback<IAPSuccessResult> onCompletePurchase,
                    Callback<IAPFailResult> onFailPurchase);
    /// Registers the products that the store does not know yet.
    void UpdateProducts();
    bool IsInitialized() const { return _isInitialized; }
    /// Raised after every set-up attempt, successful or not. Listeners end with their owners.
    Signal<> NotificationInitialize;

    // The catalogue.
    const StoreProduct* GetProduct(std::string_view productId) const override;
    static E_ProductType GetProductType(std::string_view productId);
    static E_ProductType GetProductType(const StoreProduct& product) { return GetProductType(product.id); }
    static E_ProductType GetProductType(const IAPSuccessResult& result) {
        return GetProductType(result.GetProductID());
    }
    /// The price in dollars that the product's design record gives, "0" when it has none.
    static std::string GetProductSpecPrice(const StoreProduct& product);
    static std::string GetProductSpecPrice(std::string_view productId);
    /// The kind of the product, as the purchase events name it.
    static std::string GetProductTypeString(const StoreProduct& product);
    /// The store's price text, in the player's currency; empty when the store lacks the product.
    std::string GetProductPriceString(std::string_view productId) const;
    /// The store's price as a number; 0 when the store lacks the product.
    double GetProductPrice(std::string_view productId) const;
    std::string GetProductCurrencyCode(std::string_view productId) const;
    bool CheckIfProductIsConsumable(std::string_view productId) const;
    std::string ProductSpecPrice(const StoreProduct& product) const override { return GetProductSpecPrice(product); }
    std::string ProductTypeString(const StoreProduct& product) const override { return GetProductTypeString(product); }

    // Purchases. Each answers later with exactly one of its callbacks, except offline (a notice, no callback) and
    // for a pass that is already owned (nothing at all).
    void PurchaseDiamond(const std::string& productId, Success onSuccess, Failure onFail);
    void PurchasePremiumLand(const std::string& productId, Success onSuccess, Failure onFail);
    void PurchaseFireFlyBox(const std::string& productId, Success onSuccess, Failure onFail);
    void PurchaseSubscription(const std::string& productId, Success onSuccess, Failure onFail);
    void PurchasePeriod(const std::string& productId, Success onSuccess, Failure onFail);
    void PurchaseOnetimeOffer(const std::string& productId, Success onSuccess, Failure onFail);
    void PurchasePremiumDiamondPass(const std::string& productId, Success onSuccess, Failure onFail);
    void PurchasePremiumWeeklyPass(const std::string& productId, Success onSuccess, Failure onFail);
    /// These take the pack's design id. Their goods are given by `onSuccess`, before the purchase is recorded.
    void PurchaseEasterEvent(int id, Success onSuccess, Failure onFail);
    void PurchaseStarterPack(int id, Success onSuccess, Failure onFail);
    void PurchaseGachaPack(int id, Success onSuccess, Failure onFail);
    void PurchaseAncientTemplePack(int id, Success onSuccess, Failure onFail);

    void ClearPurchaseDiamond();
    void ClearPurchasePremiumLand();
    void ClearPurchaseFireFlyBox();
    void ClearPurchaseSubscription();
    void ClearPurchasePeriod();
    void ClearPurchasePremiumDiamondPass();
    void ClearPurchasePremiumWeeklyPass();

    /// How long a purchase's cover waits for the store. A store that has not answered by then no longer holds up
    /// play; its answer, whenever it comes, is still taken as the purchase's.
    static constexpr double PurchaseAnswerSeconds = 60;
    /// The product whose purchase waits for the store's answer under its cover; empty while none does.
    std::string_view AwaitedProduct() const { return _isAwaitingTheStore ? _requestedProductId : std::string_view(); }

    /// The common start: fails at once with *purchasing unavailable* or *product unavailable*.
    void Purchase(const std::string& productId, Callback<IAPSuccessResult> onCompletePurchase,
                  Callback<IAPFailResult> onFailPurchase);
    /// False, with a notice, when the game is offline.
    bool CheckNetworkState();
    void ConfirmPendingPurchase(std::string_view productId);
    void ConfirmPendingPurchase(const StoreProduct& product) { ConfirmPendingPurchase(product.id); }

    // Purchases of earlier runs, waiting to be claimed.
    void AddPendingPurchaseListener(Callback<> callback);
    int GetPendingPurchaseCount() const { return static_cast<int>(_pendingPurchases.size()); }
    /// Takes the oldest; an empty result when none waits.
    IAPSuccessResult GetNextPendingPurchase();
    /// Routes a purchase that arrived without a request.
    void ProcessPrePendingPurchase(const IAPSuccessResult& result);
    /// Delivers one waiting purchase.
    void HandlePrePendingPurchase(const IAPSuccessResult& result);
    /// Offers the waiting purchases one at a time until none is left.
    void OnPendingPurchaseQueued();

    // The lobby's names for the same queue.
    void AddValidPendingReciptsListner(Callback<> callback) { AddPendingPurchaseListener(std::move(callback)); }
    int GetValidPendingReciptCount() const { return GetPendingPurchaseCount(); }
    IAPSuccessResult GetNextPendingRecipt() { return GetNextPendingPurchase(); }

    // NOLINTEND(performance-unnecessary-value-param)

    // The grants, one per kind of purchase.
    void GrantDiamondPurchase(const IAPSuccessResult& result);
    void GrantPremiumLandPurchase(const IAPSuccessResult& result);
    void GrantFireFlyBoxPurchase(const IAPSuccessResult& result);
    void GrantSubscriptionPurchase(const IAPSuccessResult& result);
    void GrantPeriodPurchase(const IAPSuccessResult& result);
    void GrantOnetimeOfferPurchase(const IAPSuccessResult& result);
    void GrantPremiumDiamondPassPurchase(const IAPSuccessResult& result);
    void GrantPremiumWeeklyPassPurchase(const IAPSuccessResult& result);
    void GrantEasterEventPurchase(const IAPSuccessResult& result);
    void GrantStarterPackPurchase(const IAPSuccessResult& result);
    void GrantGachaPackPurchase(const IAPSuccessResult& result);
    void GrantAncientTemplePurchase(const IAPSuccessResult& result);

    void GiveDiamondItems(const DiamondShopSpec& spec);
    bool IsSub_CreaturePremiumLand(std::string_view productId) const;
    void OpenPremiumLand(const PremiumLandSpec& spec);
    void OpenSub_CreaturePremiumLand(const PremiumLandSpec& spec);
    bool FindTargetFireFlyBoxAndUnlock(const FireflyMagicBoxSpec& spec, CampObjectBase*& target);
    void GiveOnetimeOfferItems(const EventOnetimeOfferSpec& spec);
    static void LogConsumeFailedException(std::string_view method, int step);
    /// Logs a purchase that ended unpaid: as an error, save for the player's own cancel, which is an answer the store
    /// was asked for and no fault.
    static void LogPurchaseFailure(PurchaseFailureReason reason, std::string_view line);

    /// Whether the purchase history holds this transaction.
    static bool IsRecorded(std::string_view transactionId);
    /// Saves, then confirms the purchase at the store; leaves it open while nothing can be saved.
    static void SaveAndConfirm(const std::string& productId, const std::string& transactionId);

private:
    struct Pair {
        Success success;
        Failure fail;
    };

    // The store's callbacks.
    void OnInitialized() override;
    void OnInitializeFailed(StoreSetupFailure reason, std::string_view message) override;
    PurchaseProcessing ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason, std::string_view message) override;

    void FinalizeInitialize(bool success);
    /// Lets the input through again once the store has answered, or has kept the player waiting too long.
    void StopAwaitingTheStore();
    std::vector<StoreProductDefinition> Catalogue() const;
    void StartKind(Pair& pair, const std::optional<std::string>& productId, Success onSuccess, Failure onFail,
                   void (InAppPurchaser::*grant)(const IAPSuccessResult&), bool clearsOnFail);
    void ProcessPrePendingConsumable(const IAPSuccessResult& result);
    void HandlePrePendingConsumable(const IAPSuccessResult& result);
    /// Keeps a pack of an event's list that an earlier run left open until its event is on the board: then the claim
    /// popup offers it.
    void DeliverPackLeftOpen(const IAPSuccessResult& result);
    /// A pack of an event's list, which the board can give now.
    static bool CanClaimPackNow(const IAPSuccessResult& result);
    /// Tries the waiting packs after so many seconds.
    void ScheduleWaitingPacks(double seconds);
    void DeliverWaitingPacks();
    void OnCampChanged(const CampChangeEvent& event);
    /// How long after a start or a change of camp a waiting pack is tried: the events bind a second after the camp.
    /// One that the server's answer or the clock brings later is met by the tries that follow, each after twice the
    /// wait of the one before, up to the longest wait, so that a pack that waits all run says little in the log.
    static constexpr double PackWaitSeconds = 2;
    static constexpr double PackRetryMostSeconds = 300;
    /// Says, once per purchase and run, why it stays open at the store: the retries of a waiting pack repeat it.
    void TellStaysOpen(const IAPSuccessResult& result, std::string_view why);
    void HandlePrePendingSubscription(const IAPSuccessResult& result) { GrantSubscriptionPurchase(result); }
    /// Books a subscription or period product by its diamond-shop record; null, with a line, when there is none.
    std::shared_ptr<DiamondShopSpec> BookDailyDiamondProduct(const IAPSuccessResult& result);
    void Enqueue(const IAPSuccessResult& result);
    /// The booking's analytics, before the goods.
    void Book(const IAPSuccessResult& result, int earnDiamond, std::string_view price, Purchases::PurchaseWHERE where,
              Purchases::PurchaseWHERE firstWhere, int position, std::string_view innerId, Purchases::TYPE type,
              std::string_view specJson, int firstEarnDiamond);
    /// After the goods: the screen's callback, the record, the save, the confirmation, then the counts.
    void Finish(const IAPSuccessResult& result, bool countsDay, bool uploads);
    void GrantPackPurchase(const IAPSuccessResult& result, const SpecList<PackShopSpec>& list, std::string_view method,
                           Purchases::TYPE type, bool deliversHere, bool delivered = false);
    /// A claimed starter or sale pack, given as its popup gives it.
    static bool CanDeliverPack(const PackShopSpec& spec);
    bool DeliverStarterPack(const PackShopSpec& spec);
    void UnlockFireFlyBox(CampObjectBase& box);

    /// The pair of the purchase being granted; null for a claimed one.
    Pair* _grantPair = nullptr;
    PurchaseStore* _store = nullptr;
    bool _isInitialized = false;
    std::optional<StoreSetupFailure> _initializeFailReason;
    Callback<bool> _handlerInitCompleted;
    /// Hears of purchases that arrive without a request.
    Callback<IAPSuccessResult> _callbackPurchaseSuccess;
    Callback<IAPFailResult> _callbackPurchaseFail;
    /// The purchase that this run started and still follows, and where it completes.
    std::string _requestedProductId;
    /// A purchase asked of the store has had no answer yet, and its cover holds the input.
    bool _isAwaitingTheStore = false;
    Callback<IAPSuccessResult> _requestedSuccess;
    Callback<IAPFailResult> _requestedFail;
    /// Counts the purchases started in this run, so that a late check knows its own.
    int _purchasesStarted = 0;

    std::vector<IAPSuccessResult> _pendingPurchases;
    Signal<> _pendingPurchaseListener;
    /// The claim popup is open; the next waits for it.
    bool _isClaiming = false;
    std::string _claimingTransaction;
    /// The event packs left open that wait for their event to be on the board; they stay open at the store.
    std::vector<IAPSuccessResult> _packsWaiting;
    /// The purchases already said to stay open this run.
    std::set<std::string, std::less<>> _packsToldOpen;
    /// The purchases handed to `Consume` this run, whether or not the history could take them, and the packs whose
    /// grant broke off: none of them is given again before the next start.
    std::set<std::string, std::less<>> _doneThisRun;
    /// The wait before the try that is due, and its number: an earlier one that comes due finds another number.
    double _packRetrySeconds = PackWaitSeconds;
    int _packRetryRound = 0;
    /// The waiting packs are being given; a call from inside a grant waits for the next retry.
    bool _isDeliveringPacks = false;

    Pair _diamond, _premiumLand, _fireFlyBox, _subscription, _period, _onetimeOffer, _diamondPass, _weeklyPass,
        _easterEvent, _starterPack, _gachaPack, _ancientTemple;

    const std::set<std::string, std::less<>> _subCreaturePremiumLandProductIds{
        "quillmara_premiumland_101", "quillmara_premiumland_102", "quillmara_premiumland_103"};

    /// Offers the products to the events for as long as the purchaser lives.
    ServiceSlot<StoreProductLookup>::Binding _products{*this};
};
