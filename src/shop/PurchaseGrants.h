#pragma once

#include <string>
#include <string_view>

#include "analytics/AppEventTypes.h"
#include "board/engine/CampModuleRegistry.h"

struct ProductSpec;

/// What the purchaser's grants share across its source files.
namespace PurchaseGrants {

/// The price of a design record as dollars; 0 when it does not read as a number.
float Dollars(std::string_view price);
Purchases::PurchaseWHERE ShopWhere();
int ShopPosition();
/// The design record as the purchase event carries it.
std::string SpecJson(const ProductSpec& spec);
int Diamonds();

/// The camp service of that kind, while the board runs one.
template <typename Service>
Service* RunningService() {
    const CampModuleRegistry::Entry entry = CampModuleRegistry::Find(Service::Slot);
    return entry.current ? dynamic_cast<Service*>(entry.current().Get()) : nullptr;
}

}  // namespace PurchaseGrants
