#pragma once

#include "core/ModuleBase.h"

class InAppPurchaserMono : public ModuleMonoBase {};

/// Buys real-money products from the store and hands over their goods.
class InAppPurchaser : public GlobalModuleBase<InAppPurchaserMono> {
    // TODO(shop)
};
