#pragma once

#include <string>

#include "base/Ambient.h"
#include "platform/Device.h"
#include "platform_sdk/registry/Service.h"

namespace Velmora {

/// The system's language and country, as "en", "US" and "en-US".
class ILanguageCode : public Service {
public:
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetLanguageAndCountryCode() const = 0;
};

/// Reads them from the device's locale.
class DefaultLanguageCode final : public ILanguageCode {
public:
    std::string GetLanguageCode() const override { return Ambient<Device>::Get().locale.language; }
    std::string GetCountryCode() const override { return Ambient<Device>::Get().locale.country; }
    std::string GetLanguageAndCountryCode() const override { return Ambient<Device>::Get().locale.Tag(); }
};

}  // namespace Velmora
