// The events of real-money purchases, subscriptions and the two limited offers.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/BlackFridaySale.h"
#include "base/text/Parse.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/board/PlayedCamp.h"
#include "save/DataManager.h"
#include "save/features/UserMailData.h"

namespace {

/// The three purchase events name a few product kinds differently.
enum class TypeColumn { Purchase, FirstPurchase, Error };

// Turns a product kind into the PRODUCT_TYPE text. The column changes the result for LAND,
// SUBSCRIPTION and AncientTemple; the other cases ignore it. FillPurchase hands in the column of
// its event, and the price error always asks for Error.
const char* ProductTypeLabel(Purchases::TYPE type, TypeColumn column) {
    using enum Purchases::TYPE;
    switch (type) {
        case NORMAL: return "Base Package";
        case BONUS: return "Bonus Package";
        case LAND:
            // The camp being played matters here, but not for the error event. In an EVENT camp a
            // land purchase reads "CC - Premium Land" for Purchase and FirstPurchase and "Premium
            // Land" for Error; in the MAIN camp all three read "Premium Land".
            return column != TypeColumn::Error && PlayedCamp::Type.Get() != eCampType::MAIN ? "CC - Premium Land"
                                                                                            : "Premium Land";
        case FIREFLYCHEST: return "Firefly Chest";
        // The leading space is part of the reported value, so the two texts count as different
        // product types to whoever groups by this key.
        case SUBSCRIPTION: return column == TypeColumn::FirstPurchase ? " Subscription" : "Subscription";
        case Event: return "Event - Creature Pack";
        case DIAMONDPASS: return "Diamond Pass";
        case EASTER: return "Event - Easter Egg";
        case STARTERPACK: return "BOGO";
        case GACHA: return "Gacha";
        // In the error event this kind shares its text with the default case, so PRODUCT_TYPE
        // alone does not tell it apart there; PRODUCT_ID_INTERNAL still does.
        case AncientTemple: return column == TypeColumn::Error ? "ETC" : "AncientTemple";
        case WEEKLYPASS: return "Weekly Pass";
        // A kind without a case of its own ends up here, so a new value of the enum is reported as
        // "ETC" until it gets a case.
        default: return "ETC";
    }
}

/// What the player lacked diamonds for, when the purchase started from a shortage.
const char* NeededFor(Purchases::PurchaseWHERE where) {
    using enum Purchases::PurchaseWHERE;
    switch (where) {
        case EGG: return "Egg Store";
        case MYSTERIOUS: return "Mysterious Seal";
        case CHEST: return "Locked Chest";
        case DAILYSTORE: return "Daily Store";
        case SPECIALGOODS: return "Object Store";
        // Every origin without a case gives "N/A" instead of leaving the key out, so the key is
        // set whatever the purchase started from.
        default: return "N/A";
    }
}

// Names the camp being played for the WHERE key of both purchase events. The price error makes its
// own two-way choice instead: in a SUB_CREATURE camp this gives "Creature Camp", while the error
// event says "Camp".
const char* CampLabel() {
    switch (PlayedCamp::Type.Get()) {
        case eCampType::MAIN: return "Camp";
        case eCampType::EVENT: return "Event";
        case eCampType::SUB_CREATURE: return "Creature Camp";
        default: return "ETC";
    }
}

/// The price in dollars of the product's design record, read the same on every device; 0 when it does not read.
std::optional<float> ReadPrice(std::string_view priceDollar) {
    // The empty optional keeps an unreadable price apart from a price that really is 0.
    // PurchasesEvent needs that difference to decide on the error event; FirstTimePurchase folds
    // both into 0.
    return Text::TryParse<float>(priceDollar);
}

/// The keys that every purchase and the first purchase carry after their common parameters.
template <typename Event>
struct PurchaseEventBase : AppEvent<Event> {
    // Called last by both events, after they have set the value to sum and their own parameters.
    // The column selects the product texts, and withFirstTime adds the first-purchase flag, which
    // FirstTimePurchase leaves out. The setters need "this->" because the base class depends on
    // Event, and a plain name would not be looked up in it.
    void FillPurchase(int beforeDiamond, int earnDiamond, std::string_view priceDollar, Purchases::PurchaseWHERE where,
                      int position, std::string_view innerID, Purchases::TYPE type, TypeColumn column,
                      bool withFirstTime) {
        this->Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeDiamond);
        this->Set("HOW_MANY_DIAMONDS", earnDiamond);
        // This is the text as it came in, not the parsed number, so a price that failed to parse
        // can still be seen in the event although its value to sum is 0.
        this->Set("PRICE_IN_DOLLAR", priceDollar);
        this->Set("NEEDED_CURRENCY_FOR_WHAT", NeededFor(where));
        this->Set("POSITION_IN_THE_LIST", position);
        this->Set("PRODUCT_ID_INTERNAL", innerID);
        this->Set("PRODUCT_TYPE", ProductTypeLabel(type, column));
        if (withFirstTime) this->SetParam(AppEvtParamType::IS_FIRST_TIME_PURCHASE);
        this->Set("WHERE", CampLabel());
    }
};

/// "PURCHASES_10". A price that does not read is reported on its own first; a fault while filling costs only the
/// keys that follow it, and the purchase is still reported.
struct PurchasesEvent : PurchaseEventBase<PurchasesEvent> {
    static constexpr char APPEVENT_NAME[] = "PURCHASES_10";

    void Fill(int beforeDiamond, int earnDiamond, std::string_view priceDollar, Purchases::PurchaseWHERE where,
              int position, std::string_view innerID, Purchases::TYPE type, std::string_view specJson) {
        // Gives the event a defined value before anything in the try block can throw. If parsing
        // or the error report fails, the purchase goes out with 0.
        SetValueToSum(0);
        try {
            const std::optional<float> price = ReadPrice(priceDollar);
            if (!price) {
                // Sends a second, separate event while this one is still being filled, then
                // carries on. With the price "4.99" the value to sum is 4.99 and no error goes
                // out; with "abc" the error event is sent first, and this event follows with 0 and
                // "abc" under PRICE_IN_DOLLAR.
                AppEventManager::Instance().SendErrorPurchaseParsePriceFailed(priceDollar, where, innerID, type,
                                                                              specJson);
            }
            SetValueToSum(price.value_or(0));
            SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
            SetParam(AppEvtParamType::PLAYER_TOTAL_PURCHASE_COUNT);
            SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
            SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE);
            SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
            FillPurchase(beforeDiamond, earnDiamond, priceDollar, where, position, innerID, type, TypeColumn::Purchase,
                         true);
        } catch (const std::exception& error) {
            // The exception ends here, so Fill returns normally with the keys set so far. Only
            // types derived from std::exception are caught; anything else leaves Fill.
            SRLog::LogException(error);
        }
    }
};

// Differs from PurchasesEvent in more than its name: it opens with the player's progress, has no
// catch of its own, so an exception leaves Fill, and turns an unreadable price into 0 without
// sending the error event itself.
struct FirstTimePurchase : PurchaseEventBase<FirstTimePurchase> {
    static constexpr char APPEVENT_NAME[] = "FIRST_TIME_PURCHASE_10";

    void Fill(int beforeDiamond, int earnDiamond, std::string_view priceDollar, Purchases::PurchaseWHERE where,
              int position, std::string_view innerID, Purchases::TYPE type) {
        SetValueToSum(ReadPrice(priceDollar).value_or(0));
        SharedKeys::SetProgress(*this);
        SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        SetParam(AppEvtParamType::PLAYER_TOTAL_PURCHASE_COUNT);
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE);
        FillPurchase(beforeDiamond, earnDiamond, priceDollar, where, position, innerID, type, TypeColumn::FirstPurchase,
                     false);
    }
};

/// Also reaches the crash reporter. A fault while filling costs only the keys that follow it.
struct ErrorPurchaseParsePriceFailed : AppEvent<ErrorPurchaseParsePriceFailed> {
    static constexpr char APPEVENT_NAME[] = "ERROR_PURCHASE_PARSE_PRICE_FAILED";
    static constexpr bool ReportsCrash = true;

    void Fill(std::string_view priceDollar, Purchases::PurchaseWHERE where, std::string_view innerID,
              Purchases::TYPE type, std::string_view specJson) {
        // Each failure weighs 1, so the sum over these events is the number of failures, not an
        // amount of money.
        SetValueToSum(1);
        try {
            Set("PRICE_IN_DOLLAR", priceDollar);
            Set("SPEC_JSON", specJson);
            Set("NEEDED_CURRENCY_FOR_WHAT", NeededFor(where));
            Set("PRODUCT_ID_INTERNAL", innerID);
            Set("PRODUCT_TYPE", ProductTypeLabel(type, TypeColumn::Error));
            // Only two outcomes here: every camp type other than EVENT is reported as "Camp".
            Set("WHERE", PlayedCamp::Type.Get() == eCampType::EVENT ? "Event" : "Camp");
            SetParam(AppEvtParamType::IS_FIRST_TIME_PURCHASE);
        } catch (const std::exception& error) {
            SRLog::LogException(error);
        }
    }
};

/// What the subscription events open with.
template <typename Event>
struct SubscriptionEvent : AppEvent<Event> {
    // Both subscription events call this first, so a key added here appears in each of them, ahead
    // of their own keys.
    void FillSpending() {
        this->SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        this->SetParam(AppEvtParamType::PLAYER_TOTAL_PURCHASE_COUNT);
        this->SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE);
        this->SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
    }
};

struct IsSubscriberAE : SubscriptionEvent<IsSubscriberAE> {
    static constexpr char APPEVENT_NAME[] = "IS_SUBSCRIBER_ALL_TYPE";

    void Fill(std::string_view productType) {
        FillSpending();
        // The text comes straight from the caller and does not pass through ProductTypeLabel, so
        // its spelling is the caller's responsibility.
        Set("PRODUCT_TYPE", productType);
    }
};

struct SubscriptionRewardClaimedAE : SubscriptionEvent<SubscriptionRewardClaimedAE> {
    static constexpr char APPEVENT_NAME[] = "SUBSCRIPTION_REWARD_CLAIMED_10";

    void Fill(int /*remainRewardCount*/) { FillSpending(); }
};

/// The starter pack's and the sale's events. Those of the sale tell how it stands, then the player's progress and
/// country.
template <typename Event>
struct StarterPackAppEvent : AppEvent<Event, false> {
    // Looks the sale up again on every call, so the event objects hold no reference that could
    // outlive it.
    static const BlackFridaySale& Sale() { return ServiceSlot<BlackFridaySale>::Require(); }

    // Adds up the three package flags as 0 or 1. With the first and third set and the second
    // clear, the result is 1 + 0 + 1 = 2.
    static int AvailablePackageCount() {
        return int{Sale().GetPackageProperty1()} + int{Sale().GetPackageProperty2()} +
               int{Sale().GetPackageProperty3()};
    }

    // The three sale events call this after their own keys. StarterPackPopupOpen does not, so that
    // event never asks for the sale service.
    void FillRest() {
        // The end time is measured against the UTC clock, so it has to be in UTC too. After the
        // end of the sale the difference is already negative when it reaches WholeSeconds.
        const double remaining = (Sale().GetBlackFridayEndTime() - DateTime::UtcNow()).TotalSeconds();
        this->Set("REMAINING_TIME_SEC", SharedKeys::WholeSeconds(remaining));
        this->SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        SharedKeys::SetAreaAndCreatures(*this);
        const auto mail = Global::DataMgr().CurMailData();
        // Without mail data the country is sent as an empty text; the key itself is set either
        // way.
        this->Set("COUNTRY", mail ? mail->ISOCode : std::string());
    }
};

struct StarterPackPopupOpen : StarterPackAppEvent<StarterPackPopupOpen> {
    static constexpr char APPEVENT_NAME[] = "BOGO1_PACKAGE_OPEN";

    void Fill(int kind) { Set("type", std::to_string(kind)); }
};

struct BlackFridayPopupFirstOpen : StarterPackAppEvent<BlackFridayPopupFirstOpen> {
    static constexpr char APPEVENT_NAME[] = "BF_POPUP_FIRST_SHOWN";

    void Fill() {
        // Tests the packages from the highest down, so the first flag that is set wins: with the
        // second and third both set the result is BF_3. BF_1 is also the answer when no flag is
        // set.
        const BlackFridayKind highest = Sale().GetPackageProperty3()   ? BlackFridayKind::BF_3
                                        : Sale().GetPackageProperty2() ? BlackFridayKind::BF_2
                                                                       : BlackFridayKind::BF_1;
        Set("PACKAGE_ID", highest);
        FillRest();
    }
};

struct BlackFridayClickIcon : StarterPackAppEvent<BlackFridayClickIcon> {
    static constexpr char APPEVENT_NAME[] = "BF_ICON_CLICKED";

    void Fill() {
        Set("AVAILABLE_PACKAGE_COUNT", AvailablePackageCount());
        Set("LAST_VIEWED_PACKAGE_ID", Sale().GetLastViewedKind());
        FillRest();
    }
};

struct BlackFridayPurchaseComplete : StarterPackAppEvent<BlackFridayPurchaseComplete> {
    static constexpr char APPEVENT_NAME[] = "BF_PURCHASE_COMPLETED";

    void Fill(BlackFridayKind kind, int packageOrder) {
        Set("PACKAGE_ID", kind);
        Set("PACKAGE_ORDER", packageOrder);
        // Takes the bought package off the flags that are set at the moment of sending: three set
        // flags give 2, one gives 0. The figure is right only while the flag of the bought package
        // is still set, so the event has to be sent before that flag is cleared.
        Set("AVAILABLE_PACKAGE_COUNT_AT_PURCHASE", AvailablePackageCount() - 1);
        FillRest();
    }
};

}  // namespace

void AppEventManager::Purchases(std::string_view /*productId*/, int beforeDiamond, int earnDiamond,
                                std::string_view priceDollar, Purchases::PurchaseWHERE where, int position,
                                std::string_view innerID, Purchases::TYPE type, std::string_view specJson) {
    // specJson is passed along for the price error alone; the purchase event sets no key from it.
    SendKept<PurchasesEvent>(beforeDiamond, earnDiamond, priceDollar, where, position, innerID, type, specJson);
}

void AppEventManager::FirstPurchases(std::string_view productId, int beforeDiamond, int earnDiamond,
                                     std::string_view priceDollar, Purchases::PurchaseWHERE where, int position,
                                     std::string_view innerID, Purchases::TYPE type) {
    // The attribution goes out ahead of the event and is the only user of productId here; the
    // event identifies the product by innerID.
    SendFirstPurchaseAttribution(productId);
    SendKept<FirstTimePurchase>(beforeDiamond, earnDiamond, priceDollar, where, position, innerID, type);
}

void AppEventManager::SendErrorPurchaseParsePriceFailed(std::string_view priceDollar, Purchases::PurchaseWHERE where,
                                                        std::string_view innerID, Purchases::TYPE type,
                                                        std::string_view specJson) {
    // Also reached from inside PurchasesEvent::Fill. The error has an event type of its own, so
    // the half-filled purchase event is not touched.
    SendKept<ErrorPurchaseParsePriceFailed>(priceDollar, where, innerID, type, specJson);
}

void AppEventManager::IsSubscriber(std::string_view productType) {
    SendKept<IsSubscriberAE>(productType);
}

void AppEventManager::SubscriptionRewardClaimed(int remainRewardCount) {
    SendKept<SubscriptionRewardClaimedAE>(remainRewardCount);
}

void AppEventManager::SendStarterPackPopupOpen(int kind) {
    SendFresh<StarterPackPopupOpen>(kind);
}

void AppEventManager::SendBlackFridayPopupFirstOpen() {
    SendFresh<BlackFridayPopupFirstOpen>();
}

void AppEventManager::SendBlackFridayClickIcon() {
    SendFresh<BlackFridayClickIcon>();
}

void AppEventManager::SendBlackFridayPurchaseComplete(BlackFridayKind kind, int packageOrder) {
    SendFresh<BlackFridayPurchaseComplete>(kind, packageOrder);
}
