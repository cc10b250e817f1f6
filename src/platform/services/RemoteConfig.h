#pragma once

#include <map>
#include <string>

#include "base/Callback.h"

/// Values that the game's makers can change from afar; installed through `Ambient`.
/// A callback runs on the main loop, perhaps before the call returns.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefault(const std::string& key, std::string value) = 0;
    /// Answers whether the values arrived. They show only after `Activate`.
    virtual void Fetch(Callback<bool> onFetched) = 0;
    virtual void Activate() = 0;
    /// The activated value, else the default, else empty.
    virtual std::string GetString(const std::string& key) const = 0;
};

/// Takes the value of a key from the setting "remote.<key>".
class SettingsRemoteConfig : public RemoteConfig {
public:
    void SetDefault(const std::string& key, std::string value) override { _defaults[key] = std::move(value); }
    void Fetch(Callback<bool> onFetched) override;
    void Activate() override { _isActive = _isFetched; }
    std::string GetString(const std::string& key) const override;

private:
    std::map<std::string, std::string> _defaults;
    bool _isFetched = false;
    bool _isActive = false;
};
