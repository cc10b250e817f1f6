#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/EnumNames.h"

/// How the store keeps a product once it is bought: a consumable and a subscription stay open until confirmed.
NAMED_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);

/// Why the store refused or ended a purchase. `PaymentPending`: the payment waits for the player's bank or parent, and
/// the purchase arrives later on its own, as one without a request.
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, PaymentPending, Unknown);

/// Why the store could not be set up.
NAMED_ENUM(StoreSetupFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

/// What the game answers to a completed purchase: `Pending` keeps it open until `ConfirmPendingPurchase`.
NAMED_ENUM(PurchaseProcessing, Complete, Pending);

/// A product that the game registers, with its id at each store.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    /// Store name and the product's id there.
    std::vector<std::pair<std::string, std::string>> storeIds;
};

/// A purchase that the store has taken payment for.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

/// What the store tells the game, on the main loop.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreSetupFailure reason, std::string_view message) = 0;
    /// A paid purchase, requested in this run or left open by an earlier one.
    virtual PurchaseProcessing ProcessPurchase(const StorePurchase& purchase) = 0;
    /// `productId` is empty when the store knows no such product.
    virtual void OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason,
                                  std::string_view message) = 0;
};

struct StoreProduct;

/// The platform's store; installed through `Ambient`. It answers on the main loop on a later frame, never from inside
/// a call of the game.
class PurchaseStore {
public:
    virtual ~PurchaseStore() = default;

    /// Sets the store up with these products; answers `OnInitialized` or `OnInitializeFailed`, perhaps never. Then
    /// every purchase still open is delivered to `ProcessPurchase`. The listener must `Detach` before it dies.
    virtual void Initialize(StoreListener& listener, std::vector<StoreProductDefinition> products) = 0;
    virtual void Detach(const StoreListener& listener) = 0;
    /// Null before set-up and for a product that it does not hold.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
    virtual bool HasCatalogue() const = 0;
    /// Answers `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Closes that purchase, or without a transaction the product's oldest open one; nothing when none is open.
    virtual void ConfirmPendingPurchase(std::string_view productId, std::string_view transactionId = {}) = 0;
    /// Adds products after set-up; a failure leaves the others as they are.
    virtual void FetchAdditionalProducts(std::vector<StoreProductDefinition> products, Callback<> onSuccess,
                                         Callback<StoreSetupFailure, std::string> onFail) = 0;
};
