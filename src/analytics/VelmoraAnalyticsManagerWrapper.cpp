/*
 * Builds named parameter lists and hands them to the platform's analytics client.
 * `InitializeLoadConfig` looks the client up and keeps the pointer that `Initialize` and all
 * events use, so it has to run first. Until then, or when the lookup finds no client, events are
 * dropped silently in `LogEvent`, where every log method ends. The user id takes another way,
 * through the user information service, which is looked up at each use.
 */
#include "analytics/VelmoraAnalyticsManagerWrapper.h"

#include "analytics/AppEventUtil.h"
#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/DeviceFacts.h"
#include "platform/services/StoreProduct.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/registry/Manager.h"
#include "platform_sdk/util/TimelineManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

using Velmora::Analytics::EventParam;

namespace {

constexpr char ConfigName[] = "VelmoraAnalyticsConfig";

// Gives the three purchase events the same four keys. The store's own id goes out as "sku" and the
// product's `id` as "internal_sku".
std::vector<EventParam> ProductParameters(const StoreProduct& product) {
    return {{"price", product.localizedPrice},
            {"currency", product.isoCurrencyCode},
            {"sku", product.storeSpecificId},
            {"internal_sku", product.id}};
}

int MissionLevel() {
    return AppEventUtil::RequireUserData()->Missionlevel;
}

}  // namespace

void VelmoraAnalyticsManagerWrapper::InitializeLoadConfig() {
    using namespace Velmora;
    _analyticsManager = Manager::Get<Analytics::IVelmoraAnalyticsManager>();
    if (IUserInformation* user = Manager::Get<IUserInformation>()) user->SetPUserId(::Utility::GetDeviceID());
    if (_analyticsManager) _analyticsManager->LoadConfig(ConfigName, {});
}

void VelmoraAnalyticsManagerWrapper::Initialize() {
    // The id may still be unset here; `SetUserId` then ignores it, and a later call can supply it.
    SetUserId(GameConfig::QX_UID);
    if (_analyticsManager) _analyticsManager->Initialize();
}

void VelmoraAnalyticsManagerWrapper::SetUserId(int uid) {
    // Both values count as "no user", and an id that was set earlier stays in place.
    if (uid == -1 || uid == 0) return;
    if (auto* user = Velmora::Manager::Get<Velmora::IUserInformation>()) user->SetUserId(std::to_string(uid));
}

void VelmoraAnalyticsManagerWrapper::GameReadyEvent() {
    const auto* timelines = Velmora::Manager::Get<Velmora::ITimelineManager>();
    // Without a timeline service the event still goes out, and -1 keeps that case apart from a
    // load time of 0.
    const double elapsed = timelines ? static_cast<double>(timelines->GetElapsedTime("full_loading_time")) : -1;
    LogEvent("game_ready", {{"elapsed_time", static_cast<float>(elapsed)}});
}

void VelmoraAnalyticsManagerWrapper::LogPurchaseEvent(const StoreProduct& product) {
    LogEvent("purchase", ProductParameters(product));
}

void VelmoraAnalyticsManagerWrapper::LogPurchaseInitiatedEvent(const StoreProduct& product) {
    LogEvent("purchase_initiated", ProductParameters(product));
}

void VelmoraAnalyticsManagerWrapper::LogPurchaseFailedEvent(const StoreProduct& product, std::string_view reason) {
    std::vector<EventParam> parameters{{"purchase_failed_reason", std::string(reason)}};
    // Appended after the reason, which makes five parameters in all.
    std::ranges::move(ProductParameters(product), std::back_inserter(parameters));
    LogEvent("purchase_failed", std::move(parameters));
}

void VelmoraAnalyticsManagerWrapper::LogRewardAdsImpression(E_ADMobRewardScenario source) {
    LogEvent("reward_ads_impression", {{"source", std::string(EnumName(source))}});
}

void VelmoraAnalyticsManagerWrapper::LogRewardAdsFinished(E_ADMobRewardScenario source) {
    LogEvent("reward_ads_finished", {{"source", std::string(EnumName(source))}});
}

void VelmoraAnalyticsManagerWrapper::LogCurrencySpend(CurrencyData type, const std::string& purpose, int quantity) {
    LogCurrencyEvent("hard_currency_spent", "soft_currency_spent", type, purpose, "purpose", quantity);
}

void VelmoraAnalyticsManagerWrapper::LogCurrencyEarned(CurrencyData type, const std::string& source, int quantity) {
    LogCurrencyEvent("hard_currency_earned", "soft_currency_earned", type, source, "source", quantity);
}

// Spending and earning differ only in the event names and in the key that holds the reason.
// Spending 50 diamonds sends "hard_currency_spent" with type Diamond, the purpose, quantity 50 and
// the level; 50 coins send the same list as "soft_currency_spent". The level is read while the
// list is built, before `LogEvent` tests for a client, so the user data must be there even when
// nothing can be sent.
void VelmoraAnalyticsManagerWrapper::LogCurrencyEvent(const char* hardName, const char* softName, CurrencyData type,
                                                      const std::string& why, const char* whyKey, int quantity) {
    // Diamonds are the currency that money buys.
    LogEvent(type == CurrencyData::Diamond ? hardName : softName,
             {{"type", std::string(EnumName(type))}, {whyKey, why}, {"quantity", quantity}, {"level", MissionLevel()}});
}

void VelmoraAnalyticsManagerWrapper::LogAppEvent(const std::string& name, std::vector<EventParam> parameters) {
    LogEvent(name, std::move(parameters));
}

void VelmoraAnalyticsManagerWrapper::LogEvent(const std::string& name, std::vector<EventParam> parameters) {
    if (_analyticsManager) _analyticsManager->LogEvent(name, std::move(parameters));
}
