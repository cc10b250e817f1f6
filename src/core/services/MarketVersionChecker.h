#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "core/Singleton.h"

/// Reads the game's version off its page in the store, and compares it with the installed one.
class MarketVersionChecker : public Singleton<MarketVersionChecker> {
public:
    /// `None` also when the installed version is the newer one.
    enum class VersionState { None, OldVersion, EqualMarketVersion };

    /// The check ends with `parent`. The callback runs once, and only if the store has a newer version.
    void VersionCheck(OwnedBy parent, Callback<> oldVersionCallback);
    void UpdateVersionState();

    /// Nothing until a page has given it.
    const std::optional<std::string>& GetStoreVersion() const { return _storeVersion; }
    VersionState CurrentVersionState() const { return _state; }

private:
    void ProcessGettingStoreVersion(const std::string& page);

    std::optional<std::string> _storeVersion;
    Callback<> _oldVersionCallback;
    VersionState _state = VersionState::None;
};
