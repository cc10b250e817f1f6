#pragma once

#include <memory>

#include "data/specs/CurrencyType.h"

struct Raw_ObjectUpgradeSpec;

/// The price of turning an object into a better one.
struct ObjectUpgradeSpec {
    static std::shared_ptr<ObjectUpgradeSpec> Parse(const Raw_ObjectUpgradeSpec& rawData);

    int ObjectID = 0;
    /// In anything but coins, pearls or diamonds the upgrade is free.
    eCurrencyType UpgradeCurrency = eCurrencyType::UNKNOWN;
    int UpgradeCost = 0;
    int UpgradeResult = 0;
};
