#pragma once

#include "base/EnumNames.h"

/// The place that asks for a rewarded video. Analytics get its name.
NAMED_ENUM(E_ADMobRewardScenario, RORUZE_AWAKE, CHANGE_QUEST, REFRESH_DAILY_STORE, EVENT_FEVERTIME,
           SOMMON_FORGOTTEN_ISLAND, DIAMOND_BALLOON, NORMAL_FEVERTIME, GACHA_SHOP, DIMENSION_CONSUME_ADS,
           SHOP_ADS_SLOT);

NAMED_ENUM(E_ADMobFailureCause, INITIALIZE_FAILED, AD_NOT_LOADED);
