#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ServiceSlot.h"

/// What the core's managers read and write of the player's save: the saved key-values that travel with it, and the
/// player's profile. Each call throws as the save itself does while it is not there.
class SavedGame {
public:
    /// Whether the key-values have been loaded or made, so that they can be read and written.
    virtual bool HasKeyValues() const = 0;
    /// A saved number, or `defValue` when there is none; only once the key-values exist.
    virtual bool TryGetKeyValue(std::string_view key, int& number, int defValue) const = 0;
    /// Only once the key-values exist.
    virtual void SetKeyValue(std::string_view key, std::string value) = 0;

    /// The mission level that the player has reached.
    virtual int MissionLevel() const = 0;
    /// Whether the player is a subscriber, as the game server said at the login.
    virtual int VIP() const = 0;

    /// What the player's profile holds of the player; none before there is a player.
    struct Profile {
        /// When the game was installed, in local ticks.
        std::int64_t newMemberTime = 0;
        int missionLevel = 0;
        int coin = 0;
        int pearl = 0;
        int diamond = 0;
        /// Empty while unknown.
        std::string countryCode;
    };
    virtual std::optional<Profile> PlayerProfile() const = 0;
    /// Only once there is a player.
    virtual void SetPlayerCountryCode(std::string code) = 0;

protected:
    ~SavedGame() = default;
};
