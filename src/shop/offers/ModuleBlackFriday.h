#pragma once

#include "analytics/sources/BlackFridayKind.h"
#include "analytics/sources/BlackFridaySale.h"
#include "base/time/DateTime.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"

/// The sale event.
class ModuleBlackFriday final : public CampEngineModule, public BlackFridaySale {
public:
    // TODO(shop)
    void Construct() override { _sale = ServiceSlot<BlackFridaySale>::Binding(*this); }
    void Init() override {}
    void Release() override {}
    void Destroy() override { _sale = {}; }

    /// The end of the sale, in UTC.
    DateTime GetBlackFridayEndTime() const override { return {}; }  // TODO(shop)
    // Whether each of the three packages can still be bought.
    bool GetPackageProperty1() const override { return false; }  // TODO(shop)
    bool GetPackageProperty2() const override { return false; }  // TODO(shop)
    bool GetPackageProperty3() const override { return false; }  // TODO(shop)
    /// The package that the popup showed last.
    BlackFridayKind GetLastViewedKind() const override { return BlackFridayKind::None; }  // TODO(shop)

    /// The package whose store record (of the starter-pack list) this is; `None` for any other.
    static BlackFridayKind KindOfStoreRecord(int record);
    /// Gives the package's goods, then marks it bought.
    void PurchaseStarterPackSuccess(BlackFridayKind /*kind*/) {}  // TODO(shop)

private:
    /// Offers the sale to the events from `Construct` to `Destroy`.
    ServiceSlot<BlackFridaySale>::Binding _sale;
};
