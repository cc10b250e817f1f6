#pragma once

#include <string>

#include "base/Callback.h"
#include "platform_sdk/registry/Service.h"

namespace Velmora {

/// Asks for, and knows of, the player's consent to tracking.
class IAppTrackingTransparencyManager : public Service, public ITick {
public:
    virtual void RefreshStatus() = 0;
    virtual void Initialize(Callback<> callback) = 0;
    virtual bool IsDetermined() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsDenied() const = 0;
    /// Whether it is time to ask.
    virtual bool CountUpToRequest() = 0;
    virtual void Request(Callback<> callback) = 0;
};

/// Asks nothing and grants nothing.
class MockUpAppTrackingTransparencyManager final : public IAppTrackingTransparencyManager {
public:
    static constexpr char ATTRequestCountKey[] = "ATTRequestCount";
    static constexpr int ATTRequestCount = 3;

    void Tick() override {}
    void RefreshStatus() override {}
    void Initialize(Callback<> callback) override { callback(); }
    bool IsDetermined() const override { return false; }
    bool IsEnabled() const override { return false; }
    bool IsDenied() const override { return false; }
    bool CountUpToRequest() override { return true; }
    void Request(Callback<> callback) override;
};

namespace AppIndexByBundleName {

/// "1" to "7" for the apps that share a tracking configuration; empty for any other, as this game is.
std::string GetAppIndex();

}  // namespace AppIndexByBundleName

}  // namespace Velmora
