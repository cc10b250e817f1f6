#pragma once

#include <string>

#include "base/EnumNames.h"
#include "core/Singleton.h"
#include "platform_sdk/ads/AdScenario.h"

// TODO(analytics)
NAMED_ENUM(CurrencyData, Diamond, Coin, Pearl);

/// The game's way into the platform's analytics client.
class VelmoraAnalyticsManagerWrapper : public Singleton<VelmoraAnalyticsManagerWrapper> {
public:
    // TODO(analytics)
    void InitializeLoadConfig() {}
    void Initialize() {}
    void GameReadyEvent() {}
    void LogCurrencyEarned(CurrencyData /*type*/, const std::string& /*source*/, int /*quantity*/) {}
    void LogCurrencySpend(CurrencyData /*type*/, const std::string& /*purpose*/, int /*quantity*/) {}
    void LogRewardAdsImpression(E_ADMobRewardScenario /*scenario*/) {}
    void LogRewardAdsFinished(E_ADMobRewardScenario /*scenario*/) {}
};
