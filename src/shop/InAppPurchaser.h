#pragma once

#include "core/ModuleBase.h"

class InAppPurchaserMono : public ModuleMonoBase {};

/// Buys real-money products from the store and hands over their goods.
class InAppPurchaser : public GlobalModuleBase<InAppPurchaserMono> {
public:
    /// Registers the products that the store does not know yet.
    void UpdateProducts() {}  // TODO(shop)
};
