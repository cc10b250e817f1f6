#pragma once

#include "analytics/sources/BlackFridayKind.h"
#include "base/time/DateTime.h"

/// The sale event, as its events report it. The sale provides it while the board's modules exist.
class BlackFridaySale {
public:
    virtual ~BlackFridaySale() = default;

    /// The end of the sale, in UTC.
    virtual DateTime GetBlackFridayEndTime() const = 0;
    // Whether each of the three packages can still be bought.
    virtual bool GetPackageProperty1() const = 0;
    virtual bool GetPackageProperty2() const = 0;
    virtual bool GetPackageProperty3() const = 0;
    /// The package that the popup showed last.
    virtual BlackFridayKind GetLastViewedKind() const = 0;
};
