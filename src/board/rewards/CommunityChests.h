#pragma once

#include <string>
#include <string_view>

/// The chests that open with a code word published on the community page, as a merge in the main camp may place one.
/// The community reward manager provides them, through `ServiceSlot<CommunityChests>`, for as long as it lives.
class CommunityChests {
public:
    virtual ~CommunityChests() = default;

    /// Whether a merge may place a chest now.
    virtual bool IsAbleCommunityRewardChest() const = 0;
    /// The first chest not yet claimed; 0 when none is left.
    virtual int GetAvailableRewardChestID() const = 0;
    /// Records that the chest was placed.
    virtual void SetRewardStep(int chestID) = 0;
    /// Whether the code, as `NormalizeCode` gives it, opens the chest.
    virtual bool CheckRewardChestCodeMatch(int chestID, std::string_view code) const = 0;
    /// The typed text as it is compared: trimmed, in lower case, with only letters, digits, blanks and hyphens.
    virtual std::string NormalizeCode(std::string_view typed) const = 0;
};
