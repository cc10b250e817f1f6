#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/time/DateTime.h"
#include "core/ModuleBase.h"

class CommunityRewardManagerMono : public ModuleMonoBase {};

/// Keeps the chests that open with a code word published on the community page: their codes, which were claimed, and
/// when the last one appeared. Merges never place such a chest any more; the code check still opens those that stand
/// on the board.
class CommunityRewardManager : public GlobalModuleBase<CommunityRewardManagerMono> {
public:
    static constexpr int AppearTimeIntervalHour = 22;
    static constexpr char StatusKey[] = "CommunityChestRewardStatus_{}";
    static constexpr char AppearTimeKey[] = "CommunityChestRewardLatestAppearTime";

    CommunityRewardManager();

    /// Whether a merge may place a chest now. It may not.
    bool IsAbleCommunityRewardChest() const { return false; }
    /// The first chest not yet claimed; 0 before `Initialize`, and when none is left.
    int GetAvailableRewardChestID() const;
    bool CheckRewardChestCodeMatch(int chestID, std::string_view code) const;
    /// The typed text as it is compared: trimmed, in lower case, with only letters, digits, blanks and hyphens.
    static std::string NormalizeCode(std::string_view typed);
    void SetRewardStep(int chestID);
    void Initialize();

    bool IsInitialized() const { return _initialized; }
    DateTime TargetAppearTime() const { return targetAppearTime; }

private:
    std::map<int, std::string> _chestCode;
    std::vector<int> _chestIDList;
    bool _initialized = false;
    std::vector<int> _availableCodes;
    DateTime targetAppearTime = DateTime::MinValue();
};
