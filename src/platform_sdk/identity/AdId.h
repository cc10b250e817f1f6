#pragma once

#include <string>

#include "base/Callback.h"

namespace Velmora {

/// Finds the device's advertising id.
class IAdvertisementIdentifier {
public:
    /// Takes the id, and whether tracking is enabled.
    using Answer = Callback<const std::string&, bool>;

    virtual ~IAdvertisementIdentifier() = default;
    virtual void GetAdId(const Answer& callback) = 0;
};

/// Asks the device, and when that has no id falls back on `AdvertisingId`.
class DeviceAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    void GetAdId(const Answer& callback) override;
};

/// Answers with the device's own id.
class DefaultAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    void GetAdId(const Answer& callback) override;
};

namespace AdId {

void GetAdId(const IAdvertisementIdentifier::Answer& callback);

}  // namespace AdId

namespace AdvertisingId {

/// Answers once, with the id, whether tracking is enabled, and an error that is empty on success.
void RequestAdvertisingId(const Callback<const std::string&, bool, const std::string&>& callback);

}  // namespace AdvertisingId

}  // namespace Velmora
