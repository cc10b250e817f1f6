/*
 * Takes a store purchase from the player's tap to goods, saved record and confirmation. A
 * `Purchase...` method keeps the screen's handlers in the slot of its kind and sends the request
 * through `Purchase`; the store answers in `ProcessPurchase` or `OnPurchaseFailed`. A requested
 * purchase goes straight to its grant, while others go to the general callback or into a queue
 * that is claimed one popup at a time. Packs that the board cannot take yet wait in
 * `_packsWaiting` and are tried again. `Finish` ends a grant: the history entry and the save come
 * before the confirmation, so a purchase cut short is handed back by the store.
 */
#include "shop/InAppPurchaser.h"

#include <algorithm>
#include <utility>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/UserEngagementEvent.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "base/Ambient.h"
#include "base/Guard.h"
#include "base/Log.h"
#include "base/codec/Json.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "board/engine/services/DiamondPass.h"
#include "board/engine/services/GachaCurrency.h"
#include "board/engine/services/TemplePackGrant.h"
#include "board/engine/services/WeeklyPass.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/SharedValues.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventOnetimeOfferSpec.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/passes/WeeklyPassSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/shops/StoreProducts.h"
#include "net/NetworkManager.h"
#include "net/cloud/CloudDataManager.h"
#include "save/DataManager.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/SUserData.h"
#include "shop/PurchaseGrants.h"
#include "shop/ShopUtils.h"
#include "shop/popups/PopupItempayment.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

// Null when no store is registered, so each caller checks it.
PurchaseStore* Store() {
    return Ambient<PurchaseStore>::TryGet();
}

// One id serves every storefront: the entry maps all three storefront names to the same text.
StoreProductDefinition Definition(const std::string& id, StoreProductType type) {
    return {.id = id, .type = type, .storeIds = {{"AppleAppStore", id}, {"GooglePlay", id}, {"AmazonApps", id}}};
}

/// "Payment cancelled: nothing was charged."
constexpr int CancelledText = 512065;

}  // namespace

// What the grants share.

float PurchaseGrants::Dollars(std::string_view price) {
    const std::optional<float> value = Text::TryParse<float>(price);
    // "4.99" gives 4.99, while "free" or "-1" gives 0 and an error line, so a bad price in the
    // design data does not stop the caller.
    if (!value || *value < 0) {
        SRLog::LogErrorFormat("[IN-APP] the price \"{}\" is not a number of dollars; 0 is counted", price);
        return 0;
    }
    return *value;
}

Purchases::PurchaseWHERE PurchaseGrants::ShopWhere() {
    // Read at the moment of the call: whatever the shared purchase info holds then is what gets
    // reported.
    return AppEventUtil::purchaseInfo.Get().where;
}

int PurchaseGrants::ShopPosition() {
    return AppEventUtil::purchaseInfo.Get().position;
}

std::string PurchaseGrants::SpecJson(const ProductSpec& spec) {
    return Json(Json::Object{{"IID", spec.IID}, {"Price", spec.Price}, {"PID", spec.PID}}).Dump();
}

int PurchaseGrants::Diamonds() {
    const auto user = Global::DataMgr().CurUserData();
    // Without loaded user data the balance counts as 0.
    return user ? user->Diamond : 0;
}

using PurchaseGrants::Diamonds;
using PurchaseGrants::RunningService;

// The purchase result.

const StoreProduct* IAPSuccessResult::GetProduct() const {
    // Looked up by id on each call, so the answer is null until the store is set up, and for an id
    // the store does not know.
    return Global::IAPMgr().GetProduct(_productId);
}

StoreProductType IAPSuccessResult::GetProductType() const {
    const StoreProduct* product = GetProduct();
    // An unknown product counts as consumable, so code that must tell the two apart has to ask
    // `GetProduct` for null.
    return product ? product->type : StoreProductType::Consumable;
}

// Records, saves and confirms, whether or not goods were handed over; `delivered` only decides if
// an error line is logged.
void IAPSuccessResult::Consume(bool delivered) const {
    // The goods are in the saved state before the store forgets the purchase; a death in between delivers it again,
    // and then the history shows that it was delivered.
    auto& data = Global::DataMgr();
    // A transaction is entered once: a second call for the same id adds nothing but still saves
    // and confirms, which finishes a purchase whose first save failed.
    if (const auto& history = data.InappPurchaseData(); history && !InAppPurchaser::IsRecorded(_transactionId)) {
        history->AddData({.transactionID = _transactionId,
                          .time = DateTime::Now().ToString(),
                          .price = InAppPurchaser::GetProductSpecPrice(_productId),
                          .productID = _productId});
    }
    if (!delivered) SRLog::LogErrorFormat("[IN-APP] {} ({}) is confirmed without goods", _productId, _transactionId);
    // Marked before the save, so that even if the save fails the waiting-pack code does not give
    // this purchase again in this run. An empty id is left out because it would match every other
    // purchase without an id.
    if (!_transactionId.empty()) Global::IAPMgr()._doneThisRun.insert(_transactionId);
    InAppPurchaser::SaveAndConfirm(_productId, _transactionId);
}

void InAppPurchaser::SaveAndConfirm(const std::string& productId, const std::string& transactionId) {
    // Confirmed without a save that holds it, a death before the next good save would lose it: a full disk, a folder
    // that refuses writes, or saving suspended while a cloud copy is on its way. Left open, it comes again at the
    // next start, and is only confirmed then if the saved history has it.
    if (!Global::DataMgr().SaveAll(eSaveOrigin::AFTER_IAP)) {
        SRLog::LogErrorFormat("[IN-APP] {} ({}) is not saved; it stays open at the store until a save holds it",
                              productId, transactionId);
        return;
    }
    if (PurchaseStore* store = Store()) store->ConfirmPendingPurchase(productId, transactionId);
}

// Lifecycle.

InAppPurchaser::InAppPurchaser() = default;

InAppPurchaser::~InAppPurchaser() {
    // `OnAppDestroy` detaches too; this also covers an object destroyed without that call, so the
    // store does not keep a pointer to it.
    if (PurchaseStore* store = Store()) store->Detach(*this);
}

void InAppPurchaser::OnAppAwake() {
    GlobalModuleBase::OnAppAwake();
    EventManager::AddEventListener(this, &InAppPurchaser::OnCampChanged);
    // While the store asks the player to pay, its sheet is what they read: words about the board wait behind it.
    ToastMessage::HoldWordsAboutTheBoardWhile([this] { return _isAwaitingTheStore; });
}

void InAppPurchaser::OnAppDestroy() {
    EventManager::RemoveEventListener(this, &InAppPurchaser::OnCampChanged);
    // An empty function replaces the one set in `OnAppAwake`, which holds `this` and must not be
    // called after the purchaser is gone.
    ToastMessage::HoldWordsAboutTheBoardWhile({});
    if (PurchaseStore* store = Store()) store->Detach(*this);
    _store = nullptr;
    GlobalModuleBase::OnAppDestroy();
}

std::vector<StoreProductDefinition> InAppPurchaser::Catalogue() const {
    const SpecManager& specs = Global::SpecMgr();
    std::vector<StoreProductDefinition> products;
    // A spec without a product id is not sold through the store, so it is left out of the
    // catalogue.
    const auto add = [&products](const std::string& id, StoreProductType type) {
        if (!id.empty()) products.push_back(Definition(id, type));
    };
    // Only this list can hold subscriptions, told by their category. Everything else is registered
    // as consumable, which stays open at the store until it is confirmed and can then be bought
    // again.
    for (const auto& spec : specs.TryGetDiamondShopList()) {
        add(spec->PID, spec->Category == DiamondShopSpec::SubscriptionCategory ? StoreProductType::Subscription
                                                                               : StoreProductType::Consumable);
    }
    for (const auto& spec : specs.TryGetEasterEventList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetStarterPackList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetGachaPackList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetPremiumLandList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetFireflyMagicBoxList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetEventOnetimeOfferSpecs()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetDiamondPassSpecs()) add(spec->pid, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetAncientTempleList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetWeeklyPassShopList()) add(spec->PID, StoreProductType::Consumable);
    return products;
}

void InAppPurchaser::Initialize(Callback<bool> onInitialize, Callback<IAPSuccessResult> onCompletePurchase,
                                Callback<IAPFailResult> onFailPurchase) {
    FirebaseWrapper::Log("InAppPurchaser.Initialize()");
    // The three handlers are replaced on every call, also when the store is already up, so the
    // latest caller gets the answers.
    _handlerInitCompleted = std::move(onInitialize);
    _callbackPurchaseSuccess = std::move(onCompletePurchase);
    _callbackPurchaseFail = std::move(onFailPurchase);
    // A second call does not set the store up again; it answers true at once.
    if (_isInitialized) {
        FinalizeInitialize(true);
        return;
    }
    _store = Store();
    if (!_store) {
        SRLog::LogError("[IN-APP] there is no store on this device");
        OnInitializeFailed(StoreSetupFailure::PurchasingUnavailable, "No store is installed");
        return;
    }
    _store->Initialize(*this, Catalogue());
    // Shown only after half a second, so a quick answer does not flash a cover over the screen.
    CoverManager::Instance().ShowDelay(CoverManager::E_Type::PURCHASE_INITIALIZE, true, 0.5F);
    // Lifts the cover after five seconds even if the store is still silent; the set-up itself goes
    // on. The lambda captures nothing because it is destroyed when this statement ends, while its
    // coroutine lives on.
    StartRoutine(this, []() -> Routine {
        co_await Seconds(5);
        CoverManager::Instance().Hide(CoverManager::E_Type::PURCHASE_INITIALIZE);
    }());
}

void InAppPurchaser::OnInitialized() {
    // Set before the callbacks run: `GetProduct` returns null until then, and a handler that looks
    // up a price would find nothing.
    _isInitialized = true;
    _initializeFailReason.reset();
    CoverManager::Instance().Hide(CoverManager::E_Type::PURCHASE_INITIALIZE);
    FinalizeInitialize(true);
    // Comes last, once products can be looked up, because it asks only for those that the first
    // catalogue did not bring.
    UpdateProducts();
}

void InAppPurchaser::OnInitializeFailed(StoreSetupFailure reason, std::string_view message) {
    SRLog::LogErrorFormat("[IN-APP] OnInitializeFailed -> error : {}\nMessage: {}", reason, message);
    FirebaseWrapper::Log(fmt::format("InAppPurchaser.OnInitializeFailed() / error: {}\nMessage: {}", reason, message));
    // The key is set before the exception is logged, so that the report carries it.
    FirebaseWrapper::SetCustomKey("InAppPurchaser.OnInitializeFailed() / error", EnumName(reason));
    FirebaseWrapper::LogException(AppEventException("InAppPurchaser.OnInitializeFailed()"));
    // With the flag down, a later `Initialize` goes to the store again instead of answering at
    // once. The reason is kept until a set-up succeeds.
    _isInitialized = false;
    _initializeFailReason = reason;
    CoverManager::Instance().Hide(CoverManager::E_Type::PURCHASE_INITIALIZE);
    FinalizeInitialize(false);
}

void InAppPurchaser::FinalizeInitialize(bool success) {
    // The handler is moved out before it runs, so it answers one set-up only, and a new one that
    // it installs by calling `Initialize` again is not wiped.
    std::exchange(_handlerInitCompleted, {})(success);
    NotificationInitialize.Emit();
}

// Asks the store for the design products it does not know yet. It runs after each successful
// set-up and whenever the `StoreProducts` service is told to update; before the store has its
// catalogue it does nothing.
void InAppPurchaser::UpdateProducts() {
    if (!_isInitialized || !_store || !_store->HasCatalogue()) return;
    const SpecManager& specs = Global::SpecMgr();
    std::vector<StoreProductDefinition> products;
    const auto add = [this, &products](const std::string& id, StoreProductType type) {
        // Skips what the store already knows; the loop below skips what this batch already holds,
        // so two specs that share a product id lead to one request.
        if (id.empty() || GetProduct(id)) return;
        for (const auto& known : products) {
            if (known.id == id) return;
        }
        products.push_back(Definition(id, type));
    };
    for (const auto& spec : specs.TryGetDiamondShopList()) {
        add(spec->PID, spec->Category == DiamondShopSpec::SubscriptionCategory ? StoreProductType::Subscription
                                                                               : StoreProductType::Consumable);
    }
    for (const auto& spec : specs.TryGetPremiumLandList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetFireflyMagicBoxList()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetEventOnetimeOfferSpecs()) add(spec->PID, StoreProductType::Consumable);
    for (const auto& spec : specs.TryGetDiamondPassSpecs()) add(spec->pid, StoreProductType::Consumable);
    // Nothing is missing, so the store is not asked.
    if (products.empty()) return;
    // A failed fetch leaves the store as it was: only these products stay unknown.
    _store->FetchAdditionalProducts(std::move(products), {},
                                    {this, [](StoreSetupFailure reason, const std::string& message) {
                                         SRLog::LogErrorFormat(
                                             "[IN-APP] the further products could not be fetched -> error : {}\n"
                                             "Message: {}",
                                             reason, message);
                                     }});
}

// The catalogue.

const StoreProduct* InAppPurchaser::GetProduct(std::string_view productId) const {
    // Null before the set-up has succeeded, as for an unknown id. A non-null answer therefore also
    // proves that `_store` is set, and `ConfirmPendingPurchase` relies on that.
    if (!_isInitialized || !_store) return nullptr;
    return _store->FindProduct(productId);
}

E_ProductType InAppPurchaser::GetProductType(std::string_view productId) {
    return ProductTypeOf(productId);
}

std::string InAppPurchaser::GetProductSpecPrice(const StoreProduct& product) {
    return GetProductSpecPrice(product.id);
}

// Gives the price text of the design data, not the store's price in the player's currency, which
// is `GetProductPriceString`. Kinds without a case here, such as passes and event packs, and ids
// without a spec give "0".
std::string InAppPurchaser::GetProductSpecPrice(std::string_view productId) {
    const SpecManager& specs = Global::SpecMgr();
    switch (GetProductType(productId)) {
        // Diamond packs and subscriptions are sold from the same design list, so one lookup serves
        // both.
        case E_ProductType::DIAMONDPACK:
        case E_ProductType::SUBSCRIPTION:
            if (const auto spec = specs.TryGetDiamonShopSpecByPID(productId)) return spec->Price;
            break;
        case E_ProductType::PREMIUMLAND:
            if (const auto spec = specs.TryGetPremiumSpecByPID(productId)) return spec->Price;
            break;
        case E_ProductType::FIREFLYBOX:
            if (const auto spec = specs.TryGetFireflyMagicBoxSpecByPID(productId)) return spec->Price;
            break;
        default: break;
    }
    return "0";
}

// The category text for a product. A kind without a case, or a diamond pack whose spec is not
// found, falls through to the last line, so the id "pack1" gives "ETC_pack1".
std::string InAppPurchaser::GetProductTypeString(const StoreProduct& product) {
    switch (GetProductType(product.id)) {
        case E_ProductType::DIAMONDPACK:
            if (const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(product.id)) {
                return spec->Category == DiamondShopSpec::OneTimeCategory ? "Bonus Package" : "Base Package";
            }
            break;
        case E_ProductType::PREMIUMLAND: return "Premium Land";
        case E_ProductType::FIREFLYBOX: return "Firefly Chest";
        case E_ProductType::SUBSCRIPTION: return "Subscription";
        default: break;
    }
    return "ETC_" + product.id;
}

std::string InAppPurchaser::GetProductPriceString(std::string_view productId) const {
    const StoreProduct* product = GetProduct(productId);
    // Empty when the store does not know the product, which is also the case before the set-up, so
    // a screen drawn early has to ask again later.
    return product ? product->localizedPriceString : std::string();
}

double InAppPurchaser::GetProductPrice(std::string_view productId) const {
    const StoreProduct* product = GetProduct(productId);
    // 0 here means that the price is unknown, not that the product is free.
    return product ? product->localizedPrice : 0;
}

std::string InAppPurchaser::GetProductCurrencyCode(std::string_view productId) const {
    const StoreProduct* product = GetProduct(productId);
    return product ? product->isoCurrencyCode : std::string();
}

bool InAppPurchaser::CheckIfProductIsConsumable(std::string_view productId) const {
    const StoreProduct* product = GetProduct(productId);
    // False also for an unknown product, so it does not prove that a product is of another type.
    return product && product->type == StoreProductType::Consumable;
}

bool InAppPurchaser::IsRecorded(std::string_view transactionId) {
    // A purchase without an id never counts as recorded; otherwise one entry without an id would
    // make all such purchases look delivered.
    if (transactionId.empty()) return false;
    const auto& history = Global::DataMgr().InappPurchaseData();
    // While no history is loaded nothing can be shown to be delivered, so the answer is no.
    if (!history) return false;
    for (const InAppPurchaseResultData& record : history->listInAppPurchaseResult) {
        if (record.transactionID == transactionId) return true;
    }
    return false;
}

// Starting a purchase.

bool InAppPurchaser::CheckNetworkState() {
    // Offline, the player gets a notice, and the `Purchase...` methods return without storing or
    // calling the handlers they were given.
    if (NetworkManager::Instance().IsNetworkOn()) return true;
    PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::PURCHASE_FAIL);
    return false;
}

// The common path of the `Purchase...` methods. `pair` has to be a member of the purchaser,
// because the callbacks keep a pointer to it until the store answers. `grant` is the method that
// hands over the goods, and `clearsOnFail` decides whether the slot is emptied when the purchase
// fails or kept with its handlers.
void InAppPurchaser::StartKind(Pair& pair, const std::optional<std::string>& productId, Success onSuccess,
                               Failure onFail, void (InAppPurchaser::*grant)(const IAPSuccessResult&),
                               bool clearsOnFail) {
    pair = {std::move(onSuccess), std::move(onFail)};
    // The id may come from a design lookup that found nothing; the screen then hears
    // `ProductUnavailable` and the store is not asked.
    if (!productId || productId->empty()) {
        SRLog::LogError("[IN-APP] the pack has no product id");
        // Copied first, since clearing the slot destroys the stored handler, and clearing it after
        // the call could wipe a purchase that the handler itself started.
        const Failure fail = pair.fail;
        if (clearsOnFail) pair = {};
        fail(PurchaseFailureReason::ProductUnavailable);
        return;
    }
    Pair* const kind = &pair;
    Purchase(*productId,
             {this,
              [this, kind, grant](const IAPSuccessResult& result) {
                  // Tells `Finish` whose success handler to run. It is null again after the grant,
                  // so a purchase given later from the queue does not set off the handler of a
                  // screen.
                  _grantPair = kind;
                  Guard("a purchase's grant", [&] { (this->*grant)(result); });
                  _grantPair = nullptr;
              }},
             {this, [kind, clearsOnFail](const IAPFailResult& failure) {
                  // Read from the slot when the answer comes, not when the purchase starts, and
                  // copied before the slot is cleared, as above.
                  const Failure fail = kind->fail;
                  if (clearsOnFail) *kind = {};
                  fail(failure.GetReason());
              }});
}

void InAppPurchaser::PurchaseDiamond(const std::string& productId, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    // A purchase starting is news, not a fault: it is logged as such, and a refusal as an error.
    Log::Info("PurchaseDiamond : {}", productId);
    StartKind(_diamond, productId, std::move(onSuccess), std::move(onFail), &InAppPurchaser::GrantDiamondPurchase,
              true);
}

void InAppPurchaser::PurchasePremiumLand(const std::string& productId, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    StartKind(_premiumLand, productId, std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantPremiumLandPurchase, true);
}

void InAppPurchaser::PurchaseFireFlyBox(const std::string& productId, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    StartKind(_fireFlyBox, productId, std::move(onSuccess), std::move(onFail), &InAppPurchaser::GrantFireFlyBoxPurchase,
              true);
}

void InAppPurchaser::PurchaseSubscription(const std::string& productId, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    StartKind(_subscription, productId, std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantSubscriptionPurchase, true);
}

void InAppPurchaser::PurchasePeriod(const std::string& productId, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    StartKind(_period, productId, std::move(onSuccess), std::move(onFail), &InAppPurchaser::GrantPeriodPurchase, true);
}

void InAppPurchaser::PurchaseOnetimeOffer(const std::string& productId, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    StartKind(_onetimeOffer, productId, std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantOnetimeOfferPurchase, true);
}

void InAppPurchaser::PurchasePremiumDiamondPass(const std::string& productId, Success onSuccess, Failure onFail) {
    // A pass that is already owned is not sold twice. The call returns without a word: neither
    // handler runs.
    if (const auto* pass = RunningService<DiamondPass>(); pass && pass->HasPremiumPass()) return;
    if (!CheckNetworkState()) return;
    // With `false` the slot keeps its handlers after a failure; `ClearPurchasePremiumDiamondPass`
    // empties it.
    StartKind(_diamondPass, productId, std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantPremiumDiamondPassPurchase, false);
}

void InAppPurchaser::PurchasePremiumWeeklyPass(const std::string& productId, Success onSuccess, Failure onFail) {
    // The same rule as for the diamond pass: with the premium pass held, nothing is started and
    // neither handler runs.
    if (const auto* pass = RunningService<WeeklyPass>(); pass && pass->HasPremiumPass()) return;
    if (!CheckNetworkState()) return;
    StartKind(_weeklyPass, productId, std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantPremiumWeeklyPassPurchase, false);
}

void InAppPurchaser::PurchaseEasterEvent(int id, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    // Set before the purchase starts and only once the network check has passed, so an offline tap
    // does not change the recorded action.
    UserEngagementEvent::ParameterAction = EngagementActionType::IAP_Purchase;
    StartKind(_easterEvent, Global::SpecMgr().GetEasterEventPid(id), std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantEasterEventPurchase, false);
}

void InAppPurchaser::PurchaseStarterPack(int id, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    // The caller passes the number of a pack in the design data, and the store id is looked up
    // from it. A number without a product id ends in `StartKind` as `ProductUnavailable`.
    StartKind(_starterPack, Global::SpecMgr().GetStarterPackPid(id), std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantStarterPackPurchase, false);
}

void InAppPurchaser::PurchaseGachaPack(int id, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    StartKind(_gachaPack, Global::SpecMgr().GetGachaPackPid(id), std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantGachaPackPurchase, false);
}

void InAppPurchaser::PurchaseAncientTemplePack(int id, Success onSuccess, Failure onFail) {
    if (!CheckNetworkState()) return;
    StartKind(_ancientTemple, Global::SpecMgr().GetAncientTemplePid(id), std::move(onSuccess), std::move(onFail),
              &InAppPurchaser::GrantAncientTemplePurchase, false);
}

// Drops the screen's handlers without cancelling anything at the store: the grant is held in
// `_requestedSuccess`, so a purchase under way is still delivered. The other `Clear...` methods do
// the same for their slots.
void InAppPurchaser::ClearPurchaseDiamond() {
    _diamond = {};
}
void InAppPurchaser::ClearPurchasePremiumLand() {
    _premiumLand = {};
}
void InAppPurchaser::ClearPurchaseFireFlyBox() {
    _fireFlyBox = {};
}
void InAppPurchaser::ClearPurchaseSubscription() {
    _subscription = {};
}
void InAppPurchaser::ClearPurchasePeriod() {
    _period = {};
}
void InAppPurchaser::ClearPurchasePremiumDiamondPass() {
    _diamondPass = {};
}
void InAppPurchaser::ClearPurchasePremiumWeeklyPass() {
    _weeklyPass = {};
}

void InAppPurchaser::Purchase(const std::string& productId, Callback<IAPSuccessResult> onCompletePurchase,
                              Callback<IAPFailResult> onFailPurchase) {
    const StoreProduct* product = GetProduct(productId);
    if (!_isInitialized || !product || !product->availableToPurchase) {
        // Before the set-up every product is unknown, so the flag separates the two cases: no
        // store yet gives `PurchasingUnavailable`, and a store that does not sell this product
        // gives `ProductUnavailable`.
        const auto reason =
            _isInitialized ? PurchaseFailureReason::ProductUnavailable : PurchaseFailureReason::PurchasingUnavailable;
        SRLog::LogErrorFormat("[IN-APP] {} cannot be bought: {}", productId, reason);
        onFailPurchase(IAPFailResult({}, reason));
        return;
    }
    // Only this product's completion goes to these handlers, and only once.
    _requestedProductId = productId;
    // Stored before the store is asked, because its answer looks for them here. A new request
    // replaces one still unanswered; if the older product's purchase then arrives, it goes the way
    // of a purchase without a request.
    _requestedSuccess = std::move(onCompletePurchase);
    _requestedFail = std::move(onFailPurchase);
    VelmoraAnalyticsManagerWrapper::Instance().LogPurchaseInitiatedEvent(*product);
    _store->InitiatePurchase(productId);
    CoverManager::Instance().ShowImmediately(CoverManager::E_Type::IN_APP_PURCHASE, true);
    _isAwaitingTheStore = true;
    // A store that never answers would hold the cover, and every input, for good.
    StartRoutine(this, [](InAppPurchaser* self, std::string productId, int purchase) -> Routine {
        co_await Seconds(PurchaseAnswerSeconds);
        // The number tells two purchases of the same product apart. If purchase 1 fails and
        // purchase 2 of the same pack is started, the first timer finds 1 against 2 and leaves the
        // new cover alone.
        if (purchase != self->_purchasesStarted || self->_requestedProductId != productId) co_return;
        SRLog::LogErrorFormat(
            "[IN-APP] the store has not answered the purchase of {} in {} s; play goes on, and its "
            "answer is still taken when it comes",
            productId, PurchaseAnswerSeconds);
        // Only the cover and the waiting flag go. The requested handlers stay, so a late answer
        // still reaches its grant.
        self->StopAwaitingTheStore();
    }(this, productId, ++_purchasesStarted));
}

void InAppPurchaser::StopAwaitingTheStore() {
    CoverManager::Instance().Hide(CoverManager::E_Type::IN_APP_PURCHASE);
    _isAwaitingTheStore = false;
}

void InAppPurchaser::ConfirmPendingPurchase(std::string_view productId) {
    // Ignores an unknown product, and with it the case of a store that is not set up, in which
    // `_store` may be null.
    if (!GetProduct(productId)) return;
    _store->ConfirmPendingPurchase(productId);
}

// The store's answers.

PurchaseProcessing InAppPurchaser::ProcessPurchase(const StorePurchase& purchase) {
    // Comes before every early return below, so that no outcome leaves the cover over the screen.
    StopAwaitingTheStore();
    const StoreProduct* product = GetProduct(purchase.productId);
    if (product) AppEventManager::Instance().SendCompletePurchase(*product);
    // `Pending` keeps the purchase open at the store until `ConfirmPendingPurchase` is called, so
    // it is handed back if the process ends first. An unknown product is kept open as well.
    const PurchaseProcessing answer = product && product->type == StoreProductType::NonConsumable
                                          ? PurchaseProcessing::Complete
                                          : PurchaseProcessing::Pending;
    // While this switch is on, no purchase is delivered or confirmed; each one stays open at the
    // store.
    if (Utils::PendingAllPurchase) return PurchaseProcessing::Pending;

    const IAPSuccessResult result(purchase.productId, purchase.transactionId);
    if (IsRecorded(purchase.transactionId)) {
        // Delivered and saved before the process ended; only the confirmation is missing.
        SRLog::LogErrorFormat("[IN-APP] {} ({}) was delivered already; it is only confirmed", purchase.productId,
                              purchase.transactionId);
        SaveAndConfirm(purchase.productId, purchase.transactionId);
        // `Pending` even though it is recorded: `SaveAndConfirm` confirms it by itself, or leaves
        // it open when the save fails.
        return PurchaseProcessing::Pending;
    }

    // A purchase left open from earlier may arrive while another product is being bought. Its id
    // differs from the requested one, so it does not use up that request's handlers.
    if (_requestedSuccess && _requestedProductId == purchase.productId) {
        // The request is emptied before the grant runs. A repeated answer then finds no request,
        // and a purchase started from inside the grant keeps its own handlers.
        const Callback<IAPSuccessResult> grant = std::exchange(_requestedSuccess, {});
        _requestedFail = {};
        _requestedProductId.clear();
        grant(result);
    } else if (_callbackPurchaseSuccess) {
        _callbackPurchaseSuccess(result);
    } else {
        // Nobody asked and no general handler is set: the purchase is sorted into the queue or
        // left open.
        ProcessPrePendingPurchase(result);
    }
    return answer;
}

void InAppPurchaser::LogPurchaseFailure(PurchaseFailureReason reason, std::string_view line) {
    // A cancel is the player's choice, so it does not count as an error in the log.
    if (reason == PurchaseFailureReason::UserCancelled) {
        Log::Info("{}", line);
    } else {
        SRLog::LogError(line);
    }
}

void InAppPurchaser::OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason,
                                      std::string_view message) {
    StopAwaitingTheStore();
    LogPurchaseFailure(reason, fmt::format("[IN-APP] the purchase of {} failed: {} ({})", productId, reason, message));
    // The screen that asked only sounds its refusal and stays as it was: without a word the player cannot tell a
    // cancel that took nothing from a tap that went astray. The words answer the window that asked, as the shop, and
    // show over it as the sheet closes rather than wait under it until it is closed.
    if (reason == PurchaseFailureReason::UserCancelled) {
        ToastMessage::ShowAnswerOverTheWindow(CancelledText);
    }
    // With an earlier purchase still open the store hands that one back, and it is delivered from the queue.
    const bool isRequested = _requestedFail && (productId.empty() || productId == _requestedProductId);
    if (isRequested) {
        // Emptied before the call, so that the handler can start a new purchase at once.
        const Callback<IAPFailResult> fail = std::exchange(_requestedFail, {});
        _requestedSuccess = {};
        _requestedProductId.clear();
        fail(IAPFailResult(std::string(productId), reason));
    } else if (reason != PurchaseFailureReason::ExistingPurchasePending) {
        std::exchange(_callbackPurchaseFail, {})(IAPFailResult(std::string(productId), reason));
    }
    // With an empty or unknown id there is no product to describe, so no event is sent.
    if (const StoreProduct* product = GetProduct(productId)) {
        VelmoraAnalyticsManagerWrapper::Instance().LogPurchaseFailedEvent(*product, EnumName(reason));
    }
}

// Purchases without a request.

void InAppPurchaser::AddPendingPurchaseListener(Callback<> callback) {
    _pendingPurchaseListener.Add(std::move(callback));
}

IAPSuccessResult InAppPurchaser::GetNextPendingPurchase() {
    // An empty queue gives a default result, not an error, so the caller checks the count first.
    if (_pendingPurchases.empty()) return {};
    // Copied before the erase, which would leave a reference to the front element invalid. The
    // oldest purchase comes first.
    IAPSuccessResult next = _pendingPurchases.front();
    _pendingPurchases.erase(_pendingPurchases.begin());
    return next;
}

void InAppPurchaser::Enqueue(const IAPSuccessResult& result) {
    // The store may hand back a purchase that waits already, or whose claim popup is open.
    if (result.GetTransactionID() == _claimingTransaction) return;
    // Compared by transaction and not by product: two purchases of the same pack are both kept.
    for (const IAPSuccessResult& queued : _pendingPurchases) {
        if (queued.GetTransactionID() == result.GetTransactionID()) return;
    }
    _pendingPurchases.push_back(result);
    // Emitted after the push, because a listener may take the purchase out of the queue right
    // away.
    _pendingPurchaseListener.Emit();
}

namespace {

/// The design list that sells a product that has no kind of its own, or null.
const char* PackListOf(std::string_view productId) {
    const SpecManager& specs = Global::SpecMgr();
    // The first list that holds the id wins. These words are compared in
    // `HandlePrePendingConsumable`, so a new or renamed one has to change in both places.
    if (FindByPID(specs.TryGetStarterPackList(), productId)) return "starter";
    if (FindByPID(specs.TryGetEasterEventList(), productId)) return "chest";
    if (FindByPID(specs.TryGetGachaPackList(), productId)) return "gacha";
    if (FindByPID(specs.TryGetAncientTempleList(), productId)) return "temple";
    if (specs.TryGetventOnetimeOfferSpecByPID(productId)) return "offer";
    return nullptr;
}

}  // namespace

// First half of the way for a purchase that nobody asked for: it decides whether the purchase is
// queued. The goods come in the second half, `HandlePrePendingPurchase`. A product the store does
// not know is neither given nor confirmed.
void InAppPurchaser::ProcessPrePendingPurchase(const IAPSuccessResult& result) {
    const StoreProduct* product = result.GetProduct();
    if (!product) {
        SRLog::LogErrorFormat("[IN-APP] {} ({}) is no product of this game; it stays open at the store",
                              result.GetProductID(), result.GetTransactionID());
        return;
    }
    switch (product->type) {
        case StoreProductType::Subscription: return Enqueue(result);
        case StoreProductType::NonConsumable: return result.Consume(false);
        case StoreProductType::Consumable: return ProcessPrePendingConsumable(result);
    }
}

void InAppPurchaser::ProcessPrePendingConsumable(const IAPSuccessResult& result) {
    // Every kind listed has a grant in `HandlePrePendingConsumable`; a new kind needs a case in
    // both switches.
    switch (GetProductType(result)) {
        case E_ProductType::DIAMONDPACK:
        case E_ProductType::PREMIUMLAND:
        case E_ProductType::FIREFLYBOX:
        case E_ProductType::LIMITEDPERIOD:
        case E_ProductType::PREMIUMDIAMONDPASS:
        case E_ProductType::PREMIUMWEEKLYPASS: return Enqueue(result);
        case E_ProductType::UNKNOWN: {
            // A pack of another list is paid too: it waits in the queue like the others, and the chain gives it
            // through its event, whether or not the event's screen is up.
            if (PackListOf(result.GetProductID())) return Enqueue(result);
            SRLog::LogErrorFormat("[IN-APP] {} ({}) is in no design list; it stays open at the store",
                                  result.GetProductID(), result.GetTransactionID());
            return;
        }
        case E_ProductType::SUBSCRIPTION: return;
    }
}

// Second half of the way for a purchase without a request: it hands over the goods of one taken
// from the queue.
void InAppPurchaser::HandlePrePendingPurchase(const IAPSuccessResult& result) {
    const StoreProduct* product = result.GetProduct();
    if (!product) return;
    // Checked again because the purchase may have been delivered since it was queued; then only
    // the save and the confirmation are repeated.
    if (IsRecorded(result.GetTransactionID())) {
        SaveAndConfirm(result.GetProductID(), result.GetTransactionID());
        return;
    }
    switch (product->type) {
        case StoreProductType::Subscription: return HandlePrePendingSubscription(result);
        case StoreProductType::NonConsumable: return result.Consume(true);
        case StoreProductType::Consumable: return HandlePrePendingConsumable(result);
    }
}

// Picks the same grants as a purchase from a screen, but `StartKind` is not involved, so
// `_grantPair` is not set for it and `Finish` has no screen handler to run.
void InAppPurchaser::HandlePrePendingConsumable(const IAPSuccessResult& result) {
    switch (GetProductType(result)) {
        case E_ProductType::DIAMONDPACK: return GrantDiamondPurchase(result);
        case E_ProductType::PREMIUMLAND: return GrantPremiumLandPurchase(result);
        case E_ProductType::FIREFLYBOX: return GrantFireFlyBoxPurchase(result);
        case E_ProductType::LIMITEDPERIOD: return GrantPeriodPurchase(result);
        case E_ProductType::PREMIUMDIAMONDPASS: return GrantPremiumDiamondPassPurchase(result);
        case E_ProductType::PREMIUMWEEKLYPASS: return GrantPremiumWeeklyPassPurchase(result);
        case E_ProductType::SUBSCRIPTION: return;
        case E_ProductType::UNKNOWN: break;
    }
    const char* list = PackListOf(result.GetProductID());
    // A null pointer must not be turned into a `string_view`, whose constructor would read through
    // it.
    const std::string_view kind = list ? list : "";
    const std::string& transaction = result.GetTransactionID();
    const bool whole = Guard("a pack left open", [&] {
        if (kind == "starter") return GrantStarterPackPurchase(result);
        if (kind == "offer") return GrantOnetimeOfferPurchase(result);
        if (kind == "chest") return GrantEasterEventPurchase(result);
        if (kind == "gacha") return GrantGachaPackPurchase(result);
        if (kind == "temple") return GrantAncientTemplePurchase(result);
        SRLog::LogErrorFormat("[IN-APP] {} ({}) is in no design list; it stays open at the store",
                              result.GetProductID(), transaction);
    });
    // Nothing more to do if the grant ran to its end, or if it broke off after the transaction had
    // entered the history.
    if (whole || IsRecorded(transaction)) return;
    // It may have handed over part of its goods: it is not given again before the next start.
    _doneThisRun.insert(transaction);
    // Taken off the waiting list too, or the next retry would look at it again.
    std::erase_if(_packsWaiting,
                  [&transaction](const IAPSuccessResult& pack) { return pack.GetTransactionID() == transaction; });
    SRLog::LogErrorFormat("[IN-APP] {} ({}) broke off in its grant; it stays open at the store until the next start",
                          result.GetProductID(), transaction);
}

bool InAppPurchaser::CanClaimPackNow(const IAPSuccessResult& result) {
    // Every pack of an event's list is offered in the claim popup once the board can give it: the starter pack, the
    // sale's packages and the chest event's packages once their screens could, the gacha's and the temple's once an
    // event or version of theirs takes it, and the one-time offers at once.
    const SpecManager& specs = Global::SpecMgr();
    const std::string& productId = result.GetProductID();
    if (const auto spec = FindByPID(specs.TryGetStarterPackList(), productId)) return CanDeliverPack(*spec);
    if (const auto spec = FindByPID(specs.TryGetEasterEventList(), productId)) return CanDeliverPack(*spec);
    if (const auto spec = FindByPID(specs.TryGetGachaPackList(), productId)) {
        // No running service means that no event can take the pack now: the answer is no, and the
        // pack waits.
        const auto* gacha = PurchaseGrants::RunningService<GachaCurrency>();
        return gacha && gacha->CanGrantPackPurchase(*spec);
    }
    if (FindByPID(specs.TryGetAncientTempleList(), productId)) {
        const auto* temple = PurchaseGrants::RunningService<TemplePackGrant>();
        return temple && temple->CanGrantPurchasedPack(productId);
    }
    // An id that is in no list at all also ends here and gives false.
    return specs.TryGetventOnetimeOfferSpecByPID(productId) != nullptr;
}

// Works through the queue until a popup is up or nothing is left. Subscriptions are given without
// a popup, packs that the board cannot take yet move to the waiting list, and for anything else
// the claim popup opens and the loop ends.
void InAppPurchaser::OnPendingPurchaseQueued() {
    SRLog::LogErrorFormat("쌓여있는 펜딩 영수증 갯수 = {}", GetPendingPurchaseCount());
    // One popup at a time; the claim of one shows the next, until none is left.
    if (_isClaiming) return;
    while (GetPendingPurchaseCount() > 0) {
        const IAPSuccessResult next = GetNextPendingPurchase();
        if (next.GetProductType() == StoreProductType::Subscription) {
            HandlePrePendingPurchase(next);
            continue;
        }
        // Packs have no kind of their own and come as `UNKNOWN`; only for them does the board's
        // state matter.
        if (GetProductType(next) == E_ProductType::UNKNOWN && !CanClaimPackNow(next)) {
            DeliverPackLeftOpen(next);
            continue;
        }
        const auto popup = PopupManager::Instance().Show<PopupItempayment>(E_Resource::PopupItempayment);
        // The purchase has left the queue by now but is not confirmed, so the store can hand it
        // back.
        if (!popup) {
            SRLog::LogErrorFormat("[IN-APP] no popup to hand over {}; it stays open at the store", next.GetProductID());
            return;
        }
        // Both are set before the popup gets its callback. The id makes `Enqueue` drop the same
        // purchase if the store hands it back while the popup is open.
        _isClaiming = true;
        _claimingTransaction = next.GetTransactionID();
        popup->SetSpec(next, {this, [this] {
                                  _isClaiming = false;
                                  _claimingTransaction.clear();
                                  // Called after the flag is cleared, since it returns at once
                                  // while a claim is marked as open.
                                  OnPendingPurchaseQueued();
                              }});
        return;
    }
}

void InAppPurchaser::DeliverPackLeftOpen(const IAPSuccessResult& result) {
    // An event's pack is given by its event, as the event's screen gives it. The events take their place on the board
    // a moment after a camp starts, or later, once the server's answer or the clock brings them, so the pack waits for
    // that: it is tried again, less and less often, and at once after each change of camp; one that no event takes in
    // this run stays open at the store for the next start.
    const auto waits = [&result](const IAPSuccessResult& waiting) {
        return waiting.GetTransactionID() == result.GetTransactionID();
    };
    // A pack already handled in this run, or already waiting, is not added again, so a repeated
    // hand-back by the store neither doubles it nor resets the retry time.
    if (_doneThisRun.contains(result.GetTransactionID()) || std::ranges::any_of(_packsWaiting, waits)) return;
    _packsWaiting.push_back(result);
    ScheduleWaitingPacks(PackWaitSeconds);
}

void InAppPurchaser::ScheduleWaitingPacks(double seconds) {
    // With nothing waiting no timer is started, which is how the retries come to an end.
    if (_packsWaiting.empty()) return;
    // Only the latest try that is due runs; a sooner one replaces a later one.
    _packRetrySeconds = seconds;
    // Each call makes the earlier timers void. If round 3 is due in a minute and a change of camp
    // starts round 4, round 3 wakes, finds 4 and does nothing.
    const int round = ++_packRetryRound;
    // Parameters instead of captures, as in `Purchase`: the lambda is gone before the wait is
    // over.
    StartRoutine(this, [](InAppPurchaser* purchaser, double wait, int due) -> Routine {
        co_await Seconds(wait);
        if (due == purchaser->_packRetryRound) purchaser->DeliverWaitingPacks();
    }(this, seconds, round));
}

void InAppPurchaser::DeliverWaitingPacks() {
    // `Enqueue` below calls listeners, and one of them could lead back here; the flag turns such a
    // nested call away.
    if (std::exchange(_isDeliveringPacks, true)) return;
    // The loop runs over a copy because packs are erased from the member on the way. `transaction`
    // refers into the copy, so it stays valid after the erase.
    const std::vector<IAPSuccessResult> waiting = _packsWaiting;
    for (const IAPSuccessResult& result : waiting) {
        const std::string& transaction = result.GetTransactionID();
        const auto isDone = [this, &transaction] {
            return IsRecorded(transaction) || _doneThisRun.contains(transaction);
        };
        // Done is asked first, so that a pack already given is not offered a second time.
        if (!isDone() && CanClaimPackNow(result)) {
            // The board can give it now: the claim popup offers it, as it offers every other purchase left open.
            std::erase_if(_packsWaiting, [&transaction](const IAPSuccessResult& pack) {
                return pack.GetTransactionID() == transaction;
            });
            // Follows the erase on purpose: if the pack is sent back to `DeliverPackLeftOpen` from
            // here, that method would ignore it while it still stood in the list.
            Enqueue(result);
            continue;
        }
        if (isDone()) {
            std::erase_if(_packsWaiting, [&transaction](const IAPSuccessResult& pack) {
                return pack.GetTransactionID() == transaction;
            });
            continue;
        }
        TellStaysOpen(result, "has no event to take it now");
    }
    _isDeliveringPacks = false;
    // Doubles the last wait up to the limit: a wait of 5 s would be followed by 10 s, then 20 s.
    ScheduleWaitingPacks(std::min(2 * _packRetrySeconds, PackRetryMostSeconds));
}

void InAppPurchaser::OnCampChanged(const CampChangeEvent& /*event*/) {
    // Starts the doubling over with the short wait and makes a longer one still running void.
    ScheduleWaitingPacks(PackWaitSeconds);
}

// The grants.

void InAppPurchaser::TellStaysOpen(const IAPSuccessResult& result, std::string_view why) {
    // `insert` reports false for an id already in the set, so the retries log each purchase once
    // and not on every round.
    if (!_packsToldOpen.insert(result.GetTransactionID()).second) return;
    SRLog::LogErrorFormat("[IN-APP] {} ({}) {}; it stays open at the store", result.GetProductID(),
                          result.GetTransactionID(), why);
}

// The method and step are set as keys before the exception is logged, so the report shows which
// grant ended without goods and where.
void InAppPurchaser::LogConsumeFailedException(std::string_view method, int step) {
    FirebaseWrapper::SetCustomKey("INAPP_PURCHASE_CONSUME_FAILED_FUNC", method);
    FirebaseWrapper::SetCustomKey("INAPP_PURCHASE_CONSUME_FAILED_STEP", std::to_string(step));
    FirebaseWrapper::LogException(AppEventException("INAPP_PURCHASE_CONSUME_FAILED"));
    SRLog::LogErrorFormat("[IN-APP] {} step {}: confirmed without goods", method, step);
}

// Reports the purchase to the analytics and gives no goods. Call it before `Finish`, which raises
// the purchase count that the test for a first purchase reads.
void InAppPurchaser::Book(const IAPSuccessResult& result, int earnDiamond, std::string_view price,
                          Purchases::PurchaseWHERE where, Purchases::PurchaseWHERE firstWhere, int position,
                          std::string_view innerId, Purchases::TYPE type, std::string_view specJson,
                          int firstEarnDiamond) {
    if (const StoreProduct* product = result.GetProduct()) {
        VelmoraAnalyticsManagerWrapper::Instance().LogPurchaseEvent(*product);
    }
    // The balance at the time of the call: a grant that adds its diamonds before booking would
    // report the new balance as the old one.
    const int before = Diamonds();
    AppEventManager::Instance().Purchases(result.GetProductID(), before, earnDiamond, price, where, position, innerId,
                                          type, specJson);
    // The first purchase is reported twice, as a purchase and as a first one, and the second
    // report may carry its own place and diamond amount.
    if (AppEventUtil::GetPurchaseCount() == 0) {
        AppEventManager::Instance().FirstPurchases(result.GetProductID(), before, firstEarnDiamond, price, firstWhere,
                                                   position, innerId, type);
    }
}

// The last step of a grant, after its goods have been given. `countsDay` also notes the day of the
// purchase, and `uploads` sends the data to the server after the local save.
void InAppPurchaser::Finish(const IAPSuccessResult& result, bool countsDay, bool uploads) {
    // The screen's own goods come before the record: they are part of the delivery.
    if (_grantPair) std::exchange(_grantPair->success, {})();
    result.Consume(true);
    // Raised only now, so that `Book`, called earlier in the grant, still saw 0 for a first
    // purchase.
    AppEventUtil::AddPurchaseCount();
    if (countsDay) AppEventUtil::SetDayLastPurchase();
    if (uploads) Global::CloudDataMgr().ServerDataSaveAfterPurchase();
}

namespace {

/// The store's products, for the whole process; each call reaches the purchaser of the moment.
class PurchaserProducts final : public StoreProducts {
public:
    // Looks the purchaser up on each call and keeps no pointer, so this object can live for the
    // whole process.
    void UpdateProducts() override { Global::IAPMgr().UpdateProducts(); }
};

PurchaserProducts storeProducts;
// Declared after the object it refers to: within a file, statics are built in order and destroyed
// in reverse, so the binding never outlasts `storeProducts`.
const ServiceSlot<StoreProducts>::Binding storeProductsBinding{storeProducts};

}  // namespace
