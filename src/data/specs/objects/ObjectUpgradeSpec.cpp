/*
 * Copies a raw upgrade row into a shared `ObjectUpgradeSpec`. The currency is cast without a
 * check, and the result is not looked up.
 */
#include "data/specs/objects/ObjectUpgradeSpec.h"

#include "data/raw/ObjectRows.h"

std::shared_ptr<ObjectUpgradeSpec> ObjectUpgradeSpec::Parse(const Raw_ObjectUpgradeSpec& rawData) {
    auto spec = std::make_shared<ObjectUpgradeSpec>();
    spec->ObjectID = rawData.objectID;
    spec->UpgradeCurrency = static_cast<eCurrencyType>(rawData.upgradeCurrency);
    spec->UpgradeCost = rawData.upgradeCost;
    spec->UpgradeResult = rawData.upgradeResult;
    return spec;
}
