/*
 * Answers remote values from the settings: a fetch succeeds at once, but until `Activate` follows
 * it, `GetString` gives only the default.
 */
#include "platform/services/RemoteConfig.h"

#include "base/Ambient.h"
#include "base/OrderedMap.h"
#include "platform/Settings.h"

void SettingsRemoteConfig::Fetch(Callback<bool> onFetched) {
    _isFetched = true;
    onFetched(true);
}

std::string SettingsRemoteConfig::GetString(const std::string& key) const {
    const std::string fallback = ValueOr(_defaults, key);
    return _isActive ? Ambient<Settings>::Get().GetString("remote." + key, fallback) : fallback;
}
