#pragma once

#include "base/EnumNames.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngineModule.h"

/// The sale's packages.
NAMED_ENUM(BlackFridayKind, None, BF_1, BF_2, BF_3);

/// The sale event.
class ModuleBlackFriday final : public CampEngineModule {
public:
    // TODO(shop)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// The end of the sale, in UTC.
    DateTime GetBlackFridayEndTime() const { return {}; }  // TODO(shop)
    // Whether each of the three packages can still be bought.
    bool GetPackageProperty1() const { return false; }  // TODO(shop)
    bool GetPackageProperty2() const { return false; }  // TODO(shop)
    bool GetPackageProperty3() const { return false; }  // TODO(shop)
    /// The package that the popup showed last.
    BlackFridayKind GetLastViewedKind() const { return BlackFridayKind::None; }  // TODO(shop)
};
