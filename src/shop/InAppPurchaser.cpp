#include "shop/InAppPurchaser.h"

#include <utility>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/shops/StoreProducts.h"

// TODO(shop): the store's connection, the grants and the queue of waiting purchases.

InAppPurchaser::InAppPurchaser() = default;
InAppPurchaser::~InAppPurchaser() = default;

void InAppPurchaser::OnAppAwake() {
    GlobalModuleBase::OnAppAwake();
}

void InAppPurchaser::OnAppDestroy() {
    GlobalModuleBase::OnAppDestroy();
}

E_ProductType InAppPurchaser::GetProductType(std::string_view productId) {
    return ProductTypeOf(productId);
}

const StoreProduct* IAPSuccessResult::GetProduct() const {
    return Global::IAPMgr().GetProduct(_productId);
}
StoreProductType IAPSuccessResult::GetProductType() const {
    const StoreProduct* product = GetProduct();
    return product ? product->type : StoreProductType::Consumable;
}
void IAPSuccessResult::Consume(bool) const {}

void InAppPurchaser::Initialize(Callback<bool>, Callback<IAPSuccessResult>, Callback<IAPFailResult>) {}
void InAppPurchaser::UpdateProducts() {}
const StoreProduct* InAppPurchaser::GetProduct(std::string_view) const {
    return nullptr;
}
std::string InAppPurchaser::GetProductSpecPrice(const StoreProduct& product) {
    return GetProductSpecPrice(product.id);
}
std::string InAppPurchaser::GetProductSpecPrice(std::string_view) {
    return "0";
}
std::string InAppPurchaser::GetProductTypeString(const StoreProduct&) {
    return {};
}
std::string InAppPurchaser::GetProductPriceString(std::string_view) const {
    return {};
}
double InAppPurchaser::GetProductPrice(std::string_view) const {
    return 0;
}
std::string InAppPurchaser::GetProductCurrencyCode(std::string_view) const {
    return {};
}
bool InAppPurchaser::CheckIfProductIsConsumable(std::string_view) const {
    return true;
}
void InAppPurchaser::PurchaseDiamond(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchasePremiumLand(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchaseFireFlyBox(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchaseSubscription(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchasePeriod(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchaseOnetimeOffer(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchasePremiumDiamondPass(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchasePremiumWeeklyPass(const std::string&, Success, Failure) {}
void InAppPurchaser::PurchaseEasterEvent(int, Success, Failure) {}
void InAppPurchaser::PurchaseStarterPack(int, Success, Failure) {}
void InAppPurchaser::PurchaseGachaPack(int, Success, Failure) {}
void InAppPurchaser::PurchaseAncientTemplePack(int, Success, Failure) {}
void InAppPurchaser::ClearPurchaseDiamond() {}
void InAppPurchaser::ClearPurchasePremiumLand() {}
void InAppPurchaser::ClearPurchaseFireFlyBox() {}
void InAppPurchaser::ClearPurchaseSubscription() {}
void InAppPurchaser::ClearPurchasePeriod() {}
void InAppPurchaser::ClearPurchasePremiumDiamondPass() {}
void InAppPurchaser::ClearPurchasePremiumWeeklyPass() {}
void InAppPurchaser::Purchase(const std::string&, Callback<IAPSuccessResult>, Callback<IAPFailResult>) {}
bool InAppPurchaser::CheckNetworkState() {
    return false;
}
void InAppPurchaser::ConfirmPendingPurchase(std::string_view) {}
void InAppPurchaser::AddPendingPurchaseListener(Callback<>) {}
IAPSuccessResult InAppPurchaser::GetNextPendingPurchase() {
    return {};
}
void InAppPurchaser::ProcessPrePendingPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::HandlePrePendingPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::OnPendingPurchaseQueued() {}
void InAppPurchaser::GrantDiamondPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantPremiumLandPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantFireFlyBoxPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantSubscriptionPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantPeriodPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantOnetimeOfferPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantPremiumDiamondPassPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantPremiumWeeklyPassPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantEasterEventPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantStarterPackPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantGachaPackPurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GrantAncientTemplePurchase(const IAPSuccessResult&) {}
void InAppPurchaser::GiveDiamondItems(const DiamondShopSpec&) {}
bool InAppPurchaser::IsSub_CreaturePremiumLand(std::string_view productId) const {
    return _subCreaturePremiumLandProductIds.contains(productId);
}
void InAppPurchaser::OpenPremiumLand(const PremiumLandSpec&) {}
void InAppPurchaser::OpenSub_CreaturePremiumLand(const PremiumLandSpec&) {}
bool InAppPurchaser::FindTargetFireFlyBoxAndUnlock(const FireflyMagicBoxSpec&, CampObjectBase*& target) {
    target = nullptr;
    return true;
}
void InAppPurchaser::GiveOnetimeOfferItems(const EventOnetimeOfferSpec&) {}
void InAppPurchaser::LogConsumeFailedException(std::string_view, int) {}
bool InAppPurchaser::IsRecorded(std::string_view) {
    return false;
}
void InAppPurchaser::OnInitialized() {}
void InAppPurchaser::OnInitializeFailed(StoreSetupFailure, std::string_view) {}
PurchaseProcessing InAppPurchaser::ProcessPurchase(const StorePurchase&) {
    return PurchaseProcessing::Pending;
}
void InAppPurchaser::OnPurchaseFailed(std::string_view, PurchaseFailureReason, std::string_view) {}

namespace {

/// The store's products, for the whole process; each call reaches the purchaser of the moment.
class PurchaserProducts final : public StoreProducts {
public:
    void UpdateProducts() override { Global::IAPMgr().UpdateProducts(); }
};

PurchaserProducts storeProducts;
const ServiceSlot<StoreProducts>::Binding storeProductsBinding{storeProducts};

}  // namespace
